/*
 * Checks the conversion between Gregorian days and Chinese lunar dates, in both directions,
 * against known dates and against the calendar's own month sequence. Most tests go through the
 * shared calendar, whose table covers lunar years 1900 to 2100; outside that range, or when a
 * table is rejected, ICU answers instead. Months are looked up by year, number and leap flag, then
 * stepped with monthsAfter. The walk over the whole table ties these together: months must join
 * without gap or overlap, including at the seam to ICU.
 */
#include "QuorlinMacCore/model/LunarCalendar.h"

#include <QtTest>

// Lets LunarDate be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(LunarDate)

namespace {
const LunarCalendar &lunar() { return LunarCalendar::shared(); }
}

class TestLunarCalendar : public QObject
{
    Q_OBJECT
private slots:
    void tableIsShipped()
    {
        QVERIFY(lunar().hasTable());
        QCOMPARE(lunar().firstTableYear(), 1900);
        QCOMPARE(lunar().lastTableYear(), 2100);
    }

    // Reference dates, including two on which ICU's Chinese calendar is known to be wrong.
    void referenceDates_data()
    {
        QTest::addColumn<QDate>("gregorian");
        QTest::addColumn<LunarDate>("lunarDate");
        QTest::newRow("new year 2025") << QDate(2025, 1, 29) << LunarDate{2025, 1, false, 1};
        QTest::newRow("new year's eve 2025") << QDate(2025, 1, 28) << LunarDate{2024, 12, false, 29};
        QTest::newRow("new year 2026") << QDate(2026, 2, 17) << LunarDate{2026, 1, false, 1};
        QTest::newRow("2025 leap 6th month starts") << QDate(2025, 7, 25) << LunarDate{2025, 6, true, 1};
        // With the row above, this pins the boundary between two months that share the number 6.
        // 2025-07-24 is day 30 of the ordinary month and the next day is day 1 of the leap one, so
        // the leap flag alone tells them apart.
        QTest::newRow("day before 2025 leap 6th") << QDate(2025, 7, 24) << LunarDate{2025, 6, false, 30};
        QTest::newRow("1987 leap 6th month") << QDate(1987, 7, 26) << LunarDate{1987, 6, true, 1};
        QTest::newRow("2018-11-07") << QDate(2018, 11, 7) << LunarDate{2018, 9, false, 30};
        QTest::newRow("mid-autumn 2026") << QDate(2026, 9, 25) << LunarDate{2026, 8, false, 15};
        QTest::newRow("mid-autumn 2025") << QDate(2025, 10, 6) << LunarDate{2025, 8, false, 15};
        QTest::newRow("first table day") << QDate(1900, 1, 31) << LunarDate{1900, 1, false, 1};
        QTest::newRow("2033 leap 11th month") << QDate(2033, 12, 22) << LunarDate{2033, 11, true, 1};
    }
    void referenceDates()
    {
        QFETCH(QDate, gregorian);
        QFETCH(LunarDate, lunarDate);
        const std::optional<LunarDate> got = lunar().lunarDate(gregorian);
        QVERIFY(got);
        // Comparing field by field makes a failure say which part is wrong. The way back then has
        // to give the same day, leap flag included.
        QCOMPARE(got->year, lunarDate.year);
        QCOMPARE(got->month, lunarDate.month);
        QCOMPARE(got->leap, lunarDate.leap);
        QCOMPARE(got->day, lunarDate.day);
        QCOMPARE(lunar().gregorianDate(lunarDate), gregorian);
    }

    // Month starts where lunar tables in circulation disagree by a day, as the published tables
    // and the new moon in China Standard Time settle them.
    void disputedMonthStarts_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("firstDay");
        QTest::addColumn<int>("previousLength");
        QTest::addColumn<QDate>("nextMonth");
        QTest::newRow("1933, 6th (new moon 00:03)") << 1933 << 6 << QDate(1933, 7, 23) << 30 << QDate(1933, 8, 21);
        QTest::newRow("1954, 11th (new moon 20:30)") << 1954 << 11 << QDate(1954, 11, 25) << 29 << QDate(1954, 12, 25);
        QTest::newRow("1956, 11th (new moon 16:12)") << 1956 << 11 << QDate(1956, 12, 2) << 29 << QDate(1957, 1, 1);
        QTest::newRow("1978, 8th (new moon 00:09)") << 1978 << 8 << QDate(1978, 9, 3) << 30 << QDate(1978, 10, 2);
        // Eleven seconds before midnight still counts as that day, so the month starts on 28
        // September. It then runs 30 days, to 28 October.
        QTest::newRow("2057, 9th (new moon 23:59:49)") << 2057 << 9 << QDate(2057, 9, 28) << 29 << QDate(2057, 10, 28);
    }
    void disputedMonthStarts()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, firstDay);
        QFETCH(int, previousLength);
        QFETCH(QDate, nextMonth);
        QCOMPARE(lunar().gregorianDate(LunarDate{year, month, false, 1}), firstDay);
        QCOMPARE(lunar().lunarDate(firstDay), (LunarDate{year, month, false, 1}));
        // The day before a month start is the last day of the previous month, so its day number is
        // that month's length: 30 before 1933-07-23, 29 before 1954-11-25.
        const std::optional<LunarDate> eve = lunar().lunarDate(firstDay.addDays(-1));
        QVERIFY(eve);
        QCOMPARE(eve->day, previousLength);
        // The month after starts on its own new moon: a moved boundary shifts no other month.
        const std::optional<LunarDate> last = lunar().lunarDate(nextMonth.addDays(-1));
        QVERIFY(last);
        QCOMPARE(last->month, month);
        QCOMPARE(lunar().lunarDate(nextMonth)->day, 1);
    }

    void monthsAndLeapMonths()
    {
        QVERIFY(lunar().month(2025, 6, true));
        QVERIFY(!lunar().month(2026, 6, true));
        // The leap month of 1987 follows the 6th, so asking for a leap 7th finds nothing, even
        // though the year has a leap month.
        QVERIFY(!lunar().month(1987, 7, true));
        QVERIFY(!lunar().month(2025, 13, false));
        // 12 months of 2025 plus its leap month lead to new year 2026.
        const std::optional<LunarMonth> first = lunar().month(2025, 1, false);
        QVERIFY(first);
        const std::optional<LunarMonth> next = lunar().monthsAfter(*first, 13);
        QVERIFY(next);
        QCOMPARE(next->year, 2026);
        QCOMPARE(next->month, 1);
        QCOMPARE(lunar().monthsAfter(*next, -13), first);
        // Day 30 of a 29-day month does not exist.
        const std::optional<LunarMonth> short2025 = lunar().month(2025, 2, false);
        QCOMPARE(short2025->length, 29);
        // The result is empty instead of rolling over to day 1 of the third month.
        QVERIFY(!lunar().gregorianDate(LunarDate{2025, 2, false, 30}));
    }

    void monthsFollowOneAnotherAcrossTheTable()
    {
        std::optional<LunarMonth> m = lunar().month(1900, 1, false);
        QVERIFY(m);
        int count = 0;
        // The walk ends at the first month of 2101, so its last step leaves the table and relies
        // on the fallback.
        while (m->year <= 2100) {
            const std::optional<LunarMonth> next = lunar().monthsAfter(*m, 1);
            QVERIFY(next);
            QCOMPARE(next->firstDay, m->firstDay + m->length);
            // Looking up the day before the next month must lead back to this one, which checks
            // the search by day against the stepping at each boundary.
            QCOMPARE(lunar().monthContaining(next->firstDay - 1), m);
            m = next;
            ++count;
        }
        // 201 * 12 = 2412 ordinary months, plus 74 leap months, gives 2486.
        QCOMPARE(count, 2486); // 201 years, 74 of them with a leap month
    }

    void outsideTheTableFallsBackToIcu()
    {
        // Lunar new year 1899 fell on 1899-02-10; 2101's on 2101-01-29.
        const std::optional<LunarDate> before = lunar().lunarDate(QDate(1899, 2, 10));
        QVERIFY(before);
        QCOMPARE(*before, (LunarDate{1899, 1, false, 1}));
        QCOMPARE(lunar().gregorianDate(LunarDate{2101, 1, false, 1}), QDate(2101, 1, 29));
        // Stepping from inside the table to beyond it lands on a real month.
        const std::optional<LunarMonth> last = lunar().month(2100, 12, false);
        const std::optional<LunarMonth> after = lunar().monthsAfter(*last, 1);
        QVERIFY(after);
        QCOMPARE(after->firstDay, last->firstDay + last->length);
        QCOMPARE(after->year, 2101);
    }

    void corruptTableLeavesOnlyTheFallback()
    {
        // The last field has 3 digits, where the 2025 row below has 13, as many as that leap year
        // has months. The calendar must reject the table and still answer through the fallback.
        const LunarCalendar broken(QByteArray("2025 2025-01-29 6 101\n"));
        QVERIFY(!broken.hasTable());
        QCOMPARE(broken.lunarDate(QDate(2025, 1, 29)), (LunarDate{2025, 1, false, 1}));
        // New year 2026 is 2026-02-17, so the second row starts a day late and leaves a day that
        // belongs to no month. Rows that read well one by one are still refused if they do not
        // join.
        const LunarCalendar gap(QByteArray("2025 2025-01-29 6 1010010101110\n2026 2026-02-18 0 101010101010\n"));
        QVERIFY(!gap.hasTable());
    }
};

QTEST_GUILESS_MAIN(TestLunarCalendar)
#include "tst_lunarcalendar.moc"
