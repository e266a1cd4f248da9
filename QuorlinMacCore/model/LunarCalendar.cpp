#include "QuorlinMacCore/model/LunarCalendar.h"

#include "QuorlinMacCore/model/GregorianMath.h"

#include <QFile>
#include <QList>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>

#include <algorithm>
#include <memory>

namespace {
constexpr qint64 msPerDay = GregorianMath::msPerDay;
constexpr int chinaOffsetMs = 8 * 3600 * 1000;
// ICU counts Chinese years from 2637 BCE.
constexpr int icuYearOffset = 2637;

// ICU's Chinese calendar, set to China Standard Time as a fixed offset (no ICU zone data).
// Calendars are not thread-safe, so every call makes its own.
std::unique_ptr<icu::Calendar> icuChinese()
{
    UErrorCode status = U_ZERO_ERROR;
    auto *zone = new icu::SimpleTimeZone(chinaOffsetMs, icu::UnicodeString(u"China"));
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(zone, icu::Locale("zh@calendar=chinese"), status));
    if (U_FAILURE(status))
        return nullptr;
    return cal;
}

// Noon of a civil day in China, as ICU time.
UDate noonOf(qint64 dayNumber) { return UDate(dayNumber * msPerDay + 12 * 3600 * 1000 - chinaOffsetMs); }

std::optional<LunarMonth> icuMonthAt(icu::Calendar &cal)
{
    UErrorCode status = U_ZERO_ERROR;
    const UDate t = cal.getTime(status);
    LunarMonth m;
    m.year = cal.get(UCAL_EXTENDED_YEAR, status) - icuYearOffset;
    m.month = cal.get(UCAL_MONTH, status) + 1;
    m.leap = cal.get(UCAL_IS_LEAP_MONTH, status) != 0;
    const int day = cal.get(UCAL_DATE, status);
    m.length = cal.getActualMaximum(UCAL_DATE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    const qint64 civil = GregorianMath::floorDiv(qint64(t) + chinaOffsetMs, msPerDay);
    m.firstDay = civil - (day - 1);
    return m;
}

std::optional<LunarMonth> icuMonthContaining(qint64 dayNumber)
{
    std::unique_ptr<icu::Calendar> cal = icuChinese();
    if (!cal)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(noonOf(dayNumber), status);
    if (U_FAILURE(status))
        return std::nullopt;
    return icuMonthAt(*cal);
}

std::optional<LunarMonth> icuMonthsAfter(qint64 firstDay, qint64 count)
{
    if (count < -1000000 || count > 1000000)
        return std::nullopt;
    std::unique_ptr<icu::Calendar> cal = icuChinese();
    if (!cal)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(noonOf(firstDay), status);
    cal->add(UCAL_MONTH, int32_t(count), status);
    if (U_FAILURE(status))
        return std::nullopt;
    return icuMonthAt(*cal);
}

std::optional<LunarMonth> icuMonth(int year, int month, bool leap)
{
    std::unique_ptr<icu::Calendar> cal = icuChinese();
    if (!cal)
        return std::nullopt;
    cal->clear();
    cal->set(UCAL_EXTENDED_YEAR, year + icuYearOffset);
    cal->set(UCAL_MONTH, month - 1);
    cal->set(UCAL_IS_LEAP_MONTH, leap ? 1 : 0);
    cal->set(UCAL_DATE, 1);
    cal->set(UCAL_HOUR_OF_DAY, 12);
    std::optional<LunarMonth> m = icuMonthAt(*cal);
    if (!m || m->year != year || m->month != month || m->leap != leap)
        return std::nullopt;
    return m;
}

QByteArray shippedTable()
{
    QFile file(QStringLiteral(":/lunar/lunar-months.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
}

const LunarCalendar &LunarCalendar::shared()
{
    static const LunarCalendar calendar(shippedTable());
    return calendar;
}

LunarCalendar::LunarCalendar(const QByteArray &table)
{
    if (!load(table)) {
        m_months.clear();
        m_yearStart.clear();
    }
}

bool LunarCalendar::load(const QByteArray &table)
{
    int previousYear = 0;
    for (const QByteArray &rawLine : table.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 4)
            return false;
        bool ok = false;
        const int year = f[0].toInt(&ok);
        if (!ok || (previousYear && year != previousYear + 1))
            return false;
        const QDate newYear = QDate::fromString(QString::fromLatin1(f[1]), Qt::ISODate);
        const int leap = f[2].toInt(&ok);
        const QByteArray &bits = f[3];
        if (!newYear.isValid() || !ok || leap < 0 || leap > 12 || bits.size() != (leap ? 13 : 12))
            return false;
        const qint64 first = GregorianMath::daysFromCivil(newYear.year(), newYear.month(), newYear.day());
        // Each year must start where the previous one ended.
        if (previousYear && first != m_endDay)
            return false;
        if (!previousYear)
            m_firstYear = year;
        m_yearStart.push_back(m_months.size());
        qint64 day = first;
        int number = 1;
        for (qsizetype i = 0; i < bits.size(); ++i) {
            if (bits[i] != '0' && bits[i] != '1')
                return false;
            const bool isLeap = leap && i == leap;
            if (i > 0 && !isLeap)
                ++number;
            const qint8 length = bits[i] == '1' ? 30 : 29;
            m_months.push_back(Month{day, qint16(year), qint8(number), isLeap, length});
            day += length;
        }
        m_endDay = day;
        previousYear = year;
    }
    return !m_months.empty();
}

LunarMonth LunarCalendar::fromTable(size_t index) const
{
    const Month &m = m_months[index];
    return LunarMonth{m.year, m.month, m.leap, m.firstDay, m.length};
}

std::optional<LunarMonth> LunarCalendar::monthContaining(qint64 dayNumber) const
{
    if (m_months.empty() || dayNumber < m_months.front().firstDay || dayNumber >= m_endDay)
        return icuMonthContaining(dayNumber);
    const auto it = std::upper_bound(m_months.begin(), m_months.end(), dayNumber,
                                     [](qint64 day, const Month &m) { return day < m.firstDay; });
    return fromTable(size_t(it - m_months.begin()) - 1);
}

std::optional<LunarMonth> LunarCalendar::monthsAfter(const LunarMonth &month, qint64 count) const
{
    if (!m_months.empty() && month.firstDay >= m_months.front().firstDay && month.firstDay < m_endDay) {
        const auto it = std::lower_bound(m_months.begin(), m_months.end(), month.firstDay,
                                         [](const Month &m, qint64 day) { return m.firstDay < day; });
        const qint64 index = qint64(it - m_months.begin());
        if (count >= -index && count < qint64(m_months.size()) - index)
            return fromTable(size_t(index + count));
    }
    std::optional<LunarMonth> target = icuMonthsAfter(month.firstDay, count);
    if (!target)
        return std::nullopt;
    // Where the move ends inside the table, the table's month holds.
    return monthContaining(target->firstDay);
}

std::optional<LunarMonth> LunarCalendar::month(int year, int month, bool leap) const
{
    if (month < 1 || month > 12)
        return std::nullopt;
    if (m_months.empty() || year < firstTableYear() || year > lastTableYear())
        return icuMonth(year, month, leap);
    const size_t begin = m_yearStart[size_t(year - m_firstYear)];
    const size_t end = size_t(year - m_firstYear) + 1 < m_yearStart.size() ? m_yearStart[size_t(year - m_firstYear) + 1]
                                                                           : m_months.size();
    for (size_t i = begin; i < end; ++i) {
        if (m_months[i].month == month && m_months[i].leap == leap)
            return fromTable(i);
    }
    return std::nullopt;
}

std::optional<LunarDate> LunarCalendar::lunarDate(QDate day) const
{
    if (!day.isValid())
        return std::nullopt;
    const qint64 n = GregorianMath::daysFromCivil(day.year(), day.month(), day.day());
    const std::optional<LunarMonth> m = monthContaining(n);
    if (!m)
        return std::nullopt;
    return LunarDate{m->year, m->month, m->leap, int(n - m->firstDay) + 1};
}

std::optional<QDate> LunarCalendar::gregorianDate(const LunarDate &date) const
{
    const std::optional<LunarMonth> m = month(date.year, date.month, date.leap);
    if (!m || date.day < 1 || date.day > m->length)
        return std::nullopt;
    const GregorianMath::Ymd d = GregorianMath::civilFromDays(m->firstDay + date.day - 1);
    return QDate(d.year, d.month, d.day);
}
