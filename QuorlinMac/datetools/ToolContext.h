#pragma once

#include "QuorlinMacCore/catalogs/HolidayCatalog.h"
#include "QuorlinMacCore/datetools/ToolInputs.h"
#include "QuorlinMacCore/datetools/WorkRules.h"
#include "QuorlinMacCore/model/CivilCalendar.h"

#include <QLocale>
#include <QString>

#include <optional>

class DesktopModel;

// What every calculator of the page reads from the model at one drawing: a copy of the inputs, the
// user's calendar, the language locale and the holiday rules of the region the user follows.
struct ToolContext {
    ToolInputs inputs;
    CivilCalendar calendar;
    QLocale locale;
    DateTools::DayCount dayCount = DateTools::DayCount::after;
    bool chinese = false;
    QString currentZone; // identifier of the calendar's zone
    std::optional<HolidayCatalog> holidays;
    QString country; // primary followed country (upper case)

    static ToolContext of(const DesktopModel &model);

    // Days off and make-up working days of the followed region between two days (none without a
    // catalogue).
    DateTools::WorkRules workRules(const QDateTime &first, const QDateTime &second) const;
    // The converter's source time: its wall clock in the viewer's zone read in the "from" zone.
    std::optional<QDateTime> zoneSourceInstant(const QDateTime &now) const;
};
