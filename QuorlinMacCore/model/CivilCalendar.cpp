#include "QuorlinMacCore/model/CivilCalendar.h"

CivilCalendar::CivilCalendar() : CivilCalendar(QTimeZone::systemTimeZone()) {}

CivilCalendar::CivilCalendar(const QTimeZone &zone, const QLocale &locale)
    : m_offsets(ZoneOffsets::forZone(zone)), m_locale(locale)
{}

CivilCalendar::CivilCalendar(std::shared_ptr<const ZoneOffsets> offsets, const QLocale &locale)
    : m_offsets(std::move(offsets)), m_locale(locale)
{}

std::optional<CivilCalendar> CivilCalendar::withZone(const QString &ianaId) const
{
    std::shared_ptr<const ZoneOffsets> offsets = ZoneOffsets::forId(ianaId);
    if (!offsets)
        return std::nullopt;
    return CivilCalendar(std::move(offsets), m_locale);
}

CivilCalendar CivilCalendar::system() { return CivilCalendar(QTimeZone::systemTimeZone(), QLocale()); }

CivilCalendar CivilCalendar::withZone(const QTimeZone &zone) const { return CivilCalendar(zone, m_locale); }

GregorianMath::Ymd CivilCalendar::ymd(const QDateTime &instant) const
{
    return GregorianMath::civilFromDays(dayNumber(instant.toMSecsSinceEpoch()));
}

QDate CivilCalendar::date(const QDateTime &instant) const
{
    const GregorianMath::Ymd d = ymd(instant);
    return QDate(d.year, d.month, d.day);
}

QDateTime CivilCalendar::startOfDay(const QDateTime &instant) const
{
    return QDateTime::fromMSecsSinceEpoch(startOfDayMSecs(dayNumber(instant.toMSecsSinceEpoch())), Qt::UTC);
}

QDateTime CivilCalendar::startOfDay(QDate day) const
{
    const qint64 n = GregorianMath::daysFromCivil(day.year(), day.month(), day.day());
    return QDateTime::fromMSecsSinceEpoch(startOfDayMSecs(n), Qt::UTC);
}
