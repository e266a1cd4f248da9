#pragma once

#include "QuorlinMacCore/catalogs/HolidayCatalog.h"

// The stored fields of a catalogue value, shared between its copies.
struct HolidayCatalog::Data {
    Payload payload;
    QHash<QString, QStringList> names;
    qint64 regionsRev = 0;
    qint64 themesRev = 0;
    QList<HolidayRegionOption> orderedRegionList;
    QHash<QString, qint64> regionOrderMap;
    QHash<QString, HolidayRegionOption> regionByCode;
    QList<HolidayRegionGroup> groupList;
    std::optional<ThemesPayload> themes;
};

namespace HolidayDays {
inline constexpr qint64 julianDayOfEpoch = 2440588; // 1970-01-01
inline QDate dateOf(qint64 dn) { return QDate::fromJulianDay(dn + julianDayOfEpoch); }
inline qint64 dayNumber(QDate date) { return date.toJulianDay() - julianDayOfEpoch; }
// A civil day of the catalogue as an instant: its start in the zone.
inline QDateTime startOf(qint64 dn, const QTimeZone &zone) { return dateOf(dn).startOfDay(zone); }
// Month and day of a row's "MMDD": two-character decimal fields, one optional sign each.
bool parseMonthDay(const QString &monthDay, int &month, int &day);
// The row's day in the year, when it is a real Gregorian day of a year from 1 to 9999.
std::optional<QDate> rowDate(const HolidayRow &row, qint64 year);
}
