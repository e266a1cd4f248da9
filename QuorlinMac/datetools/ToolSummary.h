#pragma once

#include "QuorlinMacCore/datetools/DateCalculator.h"

#include <QDateTime>
#include <QString>

struct ToolContext;

// The live one-liner of a calculator's card on the tools home: a compact badge and a detail line.
struct ToolQuickSummary {
    QString badge;
    QString detail;
    bool operator==(const ToolQuickSummary &) const = default;
};

namespace ToolSummary {

// The calculator run once on the kept inputs at `now`; never fails (impossible inputs give the
// invalid summary, a dash with "Choose a valid date to continue.").
ToolQuickSummary quickSummary(DateCalculator calculator, const QDateTime &now, const ToolContext &context);

}
