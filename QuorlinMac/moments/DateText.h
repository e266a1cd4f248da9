#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Locale-aware texts of civil days, from ICU skeletons so every locale gets its own order and words.
namespace DateText {

// Starts making a locale's formatters on a thread (reading its data is the slow part), so that the
// first texts of a window find them made.
void prepare(const QLocale &locale);

// Weekday, month, day and year in full ("Friday, December 25, 2026").
QString weekdayLong(QDate day, const QLocale &locale);
// Abbreviated weekday, month in full, day and year ("Fri, December 25, 2026").
QString shortWeekdayLong(QDate day, const QLocale &locale);
// Month in full, day and year ("December 25, 2026").
QString monthDayYear(QDate day, const QLocale &locale);
// Abbreviated month, day and year ("Dec 25, 2026").
QString abbreviated(QDate day, const QLocale &locale);
// Abbreviated month and day ("Dec 25").
QString monthDay(QDate day, const QLocale &locale);

} // namespace DateText
