#pragma once

#include <QByteArray>
#include <QDate>

#include <optional>
#include <vector>

// A day of the Chinese lunisolar calendar. `year` is the Gregorian year in which that lunar year's
// new year falls; `leap` marks the leap month that follows the ordinary month of the same number.
struct LunarDate {
    int year = 0;
    int month = 1; // 1...12
    bool leap = false;
    int day = 1; // 1...30

    friend bool operator==(const LunarDate &, const LunarDate &) = default;
};

// One lunar month: its first Gregorian day (a day number, 0 = 1970-01-01) and its length.
struct LunarMonth {
    int year = 0;
    int month = 1;
    bool leap = false;
    qint64 firstDay = 0;
    int length = 29; // 29 or 30

    friend bool operator==(const LunarMonth &, const LunarMonth &) = default;
};

// The Chinese calendar on civil days of China Standard Time. Lunar years 1900-2100 come from the
// shipped month table; other years from ICU's Chinese calendar (slower, and wrong on some dates).
// Immutable; safe to share between threads.
class LunarCalendar
{
public:
    // The calendar of the shipped table, read once.
    static const LunarCalendar &shared();
    // A calendar of the given table text (see resources/lunar); an unreadable table leaves only
    // the ICU fallback.
    explicit LunarCalendar(const QByteArray &table);

    std::optional<LunarMonth> monthContaining(qint64 dayNumber) const;
    // The month `count` months after (or before) `month`, leap months counted.
    std::optional<LunarMonth> monthsAfter(const LunarMonth &month, qint64 count) const;
    // Month `month` (the leap one when `leap`) of lunar year `year`; nothing when there is none.
    std::optional<LunarMonth> month(int year, int month, bool leap) const;

    std::optional<LunarDate> lunarDate(QDate day) const;
    // The Gregorian day of a lunar date; nothing when that month or day does not exist.
    std::optional<QDate> gregorianDate(const LunarDate &date) const;

    bool hasTable() const { return !m_months.empty(); }
    int firstTableYear() const { return m_firstYear; }
    int lastTableYear() const { return m_firstYear + int(m_yearStart.size()) - 1; }

private:
    struct Month {
        qint64 firstDay;
        qint16 year;
        qint8 month;
        bool leap;
        qint8 length;
    };
    LunarMonth fromTable(size_t index) const;
    bool load(const QByteArray &table);

    int m_firstYear = 0;
    std::vector<Month> m_months;     // every month of the table, in order
    std::vector<size_t> m_yearStart; // index of month 1 of each table year
    qint64 m_endDay = 0;             // first day after the table
};
