#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QString>

// A moment opened in the editor sheet; a fresh id per opening so reopening presents a new sheet.
struct MomentDraft {
    QString id;
    Moment value;
    friend bool operator==(const MomentDraft &, const MomentDraft &) = default;
};
