#pragma once

#include "QuorlinMacCore/datetools/DateTools.h"
#include "QuorlinMacCore/datetools/FamilyTools.h"
#include "QuorlinMacCore/model/CivilCalendar.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

// The texts the date tools compose, in the interface language. Counts pick their singular or
// plural English form; Chinese has one form for both.
namespace ToolTexts {

// `one` when |n| is 1, else `other` (both already formatted, so their keys stay literal).
QString plural(qint64 n, const QString &one, const QString &other);

QString days(qint64 n);
QString weeks(qint64 n);
QString months(qint64 n);
QString years(qint64 n);
QString hours(qint64 n);
QString minutes(qint64 n);
QString totalDays(qint64 n);
QString totalMinutes(qint64 n);
QString workdays(qint64 n);
QString weekendDays(qint64 n);

// "3 years, 2 months, 5 days"
QString yearsMonthsDays(qint64 years, qint64 months, qint64 days);

// The display name of a unit of the add calculator (its "unit." key).
QString unitName(DateTools::Unit unit);

QString milestoneName(const DateTools::Milestone &milestone);
// "Same time" for 0, else a signed hours text: +5h 30m, -3h, -0h 30m.
QString formattedZoneOffset(qint64 minutes);
// The last non-empty part of a zone identifier with blanks for "_" (America/New_York: New York).
QString place(const QString &zoneIdentifier);
// The identifier with each "_" shown as a blank.
QString zoneLabel(const QString &zoneIdentifier);

// Dates of an instant's day in `calendar`, worded in `locale`.
QString resultDate(const QDateTime &instant, const CivilCalendar &calendar,
                   const QLocale &locale); // Friday, March 5, 2027
QString longDate(const QDateTime &instant, const CivilCalendar &calendar, const QLocale &locale);   // March 5, 2027
QString mediumDate(const QDateTime &instant, const CivilCalendar &calendar, const QLocale &locale); // Mar 5, 2027
QString shortDate(const QDateTime &instant, const CivilCalendar &calendar, const QLocale &locale);  // Mar 5
// The locale's short time of an instant in a zone (3:45 PM).
QString zoneTime(const QDateTime &instant, const QTimeZone &zone, const QLocale &locale);

QString invalid(); // "Choose a valid date to continue."

}
