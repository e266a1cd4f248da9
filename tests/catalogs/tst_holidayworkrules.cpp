/*
 * Takes a small holiday text through the catalogue and HolidayWorkRulesSource into DateTools, and
 * checks the workdays counted over a break with a make-up day. All dates are built with one
 * calendar, since the rules hold starts of days as QDateTime and must match exactly.
 */
#include "QuorlinMacCore/catalogs/HolidayWorkRulesSource.h"
#include "QuorlinMacCore/datetools/DateTools.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "tests/catalogs/CatalogTestData.h"

#include <QtTest>

using namespace CatalogTestData;

// The catalogue's work rules drive the day-span calculator's workday count.
class TestHolidayWorkRules : public QObject
{
    Q_OBJECT
private slots:
    void workdaysAcrossABreakWithAMakeUpDay()
    {
        // 2026-10-01 (Thu) to 10-07 (Wed) off, Saturday 10-10 worked; 2025-12-31 off as well.
        const HolidayCatalog catalog(holidays(R"({"CN": {
            "2025": [["1231", "rest", 2]],
            "2026": [["1001", "national-day", 1], ["1002", "national-day", 2], ["1005", "national-day", 2],
                     ["1006", "national-day", 2], ["1007", "national-day", 2], ["1010", "national-day", 3]]}})"));
        const HolidayWorkRulesSource source(catalog);
        const CivilCalendar calendar(QTimeZone("Asia/Shanghai"), QLocale(QStringLiteral("zh_CN")));
        const QDateTime first = calendar.startOfDay(QDate(2026, 9, 28));
        const QDateTime second = calendar.startOfDay(QDate(2026, 10, 11));
        const DateTools::WorkRules rules =
            DateTools::workRulesBetween(source, QStringLiteral("cn"), first, second, calendar);
        // The entries marked 1 or 2 come out as days off, the one marked 3 as a worked day.
        // 2025-12-31 lies outside the span and is not among the five.
        QCOMPARE(rules.holidays.size(), 5);
        QCOMPARE(rules.workingDays, QList<QDateTime>{calendar.startOfDay(QDate(2026, 10, 10))});
        // The two midnights are 13 days apart; with true the last day counts too, which makes 14.
        const DateTools::DaySpan span =
            DateTools::daysBetween(first, second, true, DateTools::defaultWeekend(), rules, calendar);
        // 14 days: Mon 28 Sep to Sun 11 Oct; weekdays 10, of which 5 off; plus the worked Saturday.
        QCOMPARE(span.totalDays, 14);
        QCOMPARE(span.workdays, 6);

        // Asked directly, the source answers for a single year, and a country without entries gets
        // no holidays.
        const DateTools::WorkRules previous = source.workRules(QStringLiteral("CN"), 2025, calendar);
        QCOMPARE(previous.holidays, QList<QDateTime>{calendar.startOfDay(QDate(2025, 12, 31))});
        QVERIFY(source.workRules(QStringLiteral("US"), 2026, calendar).holidays.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHolidayWorkRules)
#include "tst_holidayworkrules.moc"
