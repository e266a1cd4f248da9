#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>

#include <memory>

// Short display dates of civil days in a locale: the locale's own pattern for the skeleton
// "EEEMMMd" (weekday, abbreviated month, day) or, outside the current year, "yEEEMMMd".
// The day is formatted as noon UTC in a UTC Gregorian calendar, so no zone data takes part.
class DateLabelFormatter
{
public:
    explicit DateLabelFormatter(const QLocale &locale);
    ~DateLabelFormatter();
    DateLabelFormatter(const DateLabelFormatter &) = delete;
    DateLabelFormatter &operator=(const DateLabelFormatter &) = delete;

    QString nearLabel(QDate day) const; // without the year
    QString farLabel(QDate day) const;  // with the year
    // The near label when `day` lies in `currentYear`, else the far one. Memoised per formatter.
    QString label(QDate day, int currentYear) const;

    struct Patterns;

private:
    std::shared_ptr<Patterns> m_patterns;
    mutable QHash<qint64, QString> m_memo;
    mutable int m_memoYear = 0;
};
