#pragma once

#include "QuorlinMacCore/model/MomentEnums.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The eight calculators in display order, stored as their case names.
enum class DateCalculator { daysBetween, add, age, pregnancy, baby, milestones, zones, timeDifference };

// The three calculator groups, stored as their case names.
enum class DateToolGroup { dates, family, time };

// Texts are localisation keys whose English text is the key.
struct DateCalculatorInfo {
    QString name;       // full title
    QString shortName;  // chip label
    QString suggestion; // default title of a countdown saved from the calculator
    QString artId;      // "tool-" + artId + "-" + artwork style names its image
    DateToolGroup group;
};

QString rawValue(DateCalculator value);
QString rawValue(DateToolGroup value);
template<> std::optional<DateCalculator> fromRawValue<DateCalculator>(QStringView raw);
template<> std::optional<DateToolGroup> fromRawValue<DateToolGroup>(QStringView raw);
template<> const QList<DateCalculator> &allCases<DateCalculator>();
template<> const QList<DateToolGroup> &allCases<DateToolGroup>();

const DateCalculatorInfo &info(DateCalculator calculator);
QString title(DateToolGroup group);
const QList<DateCalculator> &tools(DateToolGroup group);

namespace DateTools {
// What the zone pickers offer: five curated zones first, then every other known zone and the source
// zone, sorted. No duplicates; the source zone is always listed.
QStringList zoneIdentifiers(const QString &sourceZone);
}
