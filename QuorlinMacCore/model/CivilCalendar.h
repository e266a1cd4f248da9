#pragma once

#include "QuorlinMacCore/model/GregorianMath.h"
#include "QuorlinMacCore/model/ZoneOffsets.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <memory>
#include <optional>

// A Gregorian calendar in one time zone with one locale: what the day arithmetic of the model takes
// from the user's calendar (only its zone and locale ever matter). Cheap to copy.
class CivilCalendar
{
public:
    // The system zone and locale.
    CivilCalendar();
    explicit CivilCalendar(const QTimeZone &zone, const QLocale &locale = QLocale());
    static CivilCalendar system();
    // The same calendar in another zone.
    CivilCalendar withZone(const QTimeZone &zone) const;
    // The same calendar in the zone of an IANA id; nothing when the id names no known zone.
    std::optional<CivilCalendar> withZone(const QString &ianaId) const;

    const QTimeZone &timeZone() const { return m_offsets->zone(); }
    const QLocale &locale() const { return m_locale; }
    const ZoneOffsets &offsets() const { return *m_offsets; }

    // The civil day of an instant in this zone.
    QDate date(const QDateTime &instant) const;
    GregorianMath::Ymd ymd(const QDateTime &instant) const;
    // First instant of the day that holds `instant` / of a civil day (after the gap when midnight
    // does not exist there).
    QDateTime startOfDay(const QDateTime &instant) const;
    QDateTime startOfDay(QDate day) const;

    // The same operations on milliseconds since 1970 and day numbers (0 = 1970-01-01).
    qint64 dayNumber(qint64 utcMSecs) const
    {
        return GregorianMath::floorDiv(m_offsets->toLocal(utcMSecs), GregorianMath::msPerDay);
    }
    qint64 startOfDayMSecs(qint64 dayNumber) const
    {
        return m_offsets->firstInstantAtOrAfter(dayNumber * GregorianMath::msPerDay);
    }
    // Milliseconds since local midnight of the instant's wall time.
    qint64 msecsOfDay(qint64 utcMSecs) const
    {
        const qint64 local = m_offsets->toLocal(utcMSecs);
        return local - GregorianMath::floorDiv(local, GregorianMath::msPerDay) * GregorianMath::msPerDay;
    }

    friend bool operator==(const CivilCalendar &a, const CivilCalendar &b)
    {
        return a.timeZone() == b.timeZone() && a.m_locale == b.m_locale;
    }

private:
    CivilCalendar(std::shared_ptr<const ZoneOffsets> offsets, const QLocale &locale);
    std::shared_ptr<const ZoneOffsets> m_offsets;
    QLocale m_locale;
};
