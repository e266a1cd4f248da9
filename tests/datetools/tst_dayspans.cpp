#include "QuorlinMacCore/datetools/DateTools.h"
#include "tests/support/BerlinCalendar.h"

#include <QtTest>

using namespace DateTools;

namespace {

using TestSupport::berlin;
using TestSupport::berlinZone;

QDateTime at(int y, int m, int d, int h = 0, int min = 0, const QTimeZone &zone = berlinZone)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), zone);
}

using Span = QList<qint64>; // years, months, days, totalDays, workdays, weekendDays

Span fields(const DaySpan &s) { return {s.years, s.months, s.days, s.totalDays, s.workdays, s.weekendDays}; }

// Work rules kept by (year → rules) for the catalogue interface.
class FixedRules : public WorkRulesSource
{
public:
    QMap<int, WorkRules> byYear;
    mutable QList<int> askedYears;
    WorkRules workRules(const QString &countryCode, int year, const CivilCalendar &) const override
    {
        askedYears << year;
        return countryCode == QLatin1String("CN") ? byYear.value(year) : WorkRules{};
    }
};

} // namespace

class TestDaySpans : public QObject
{
    Q_OBJECT
private slots:
    void daysBetween_data()
    {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("second");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<QList<int>>("weekend");
        QTest::addColumn<QList<QDateTime>>("holidays");
        QTest::addColumn<QList<QDateTime>>("workingDays");
        QTest::addColumn<Span>("expected");

        const QList<int> satSun{1, 7};
        const QList<QDateTime> none;
        const QDateTime mon = at(2025, 3, 3, 9); // Monday
        const QDateTime nextMon = at(2025, 3, 10, 18);
        const QDateTime sat = at(2025, 3, 8);

        QTest::newRow("same day, exclusive") << mon << mon << false << satSun << none << none << Span{0, 0, 0, 0, 0, 0};
        QTest::newRow("same weekday, inclusive")
            << mon << mon << true << satSun << none << none << Span{0, 0, 1, 1, 1, 0};
        QTest::newRow("same Saturday, inclusive")
            << sat << sat << true << satSun << none << none << Span{0, 0, 1, 1, 0, 1};
        QTest::newRow("times of day ignored") << at(2025, 3, 3, 23, 59) << at(2025, 3, 4, 0, 1) << false << satSun
                                              << none << none << Span{0, 0, 1, 1, 1, 0};
        QTest::newRow("week, exclusive") << mon << nextMon << false << satSun << none << none << Span{0, 0, 7, 7, 5, 2};
        QTest::newRow("week, inclusive") << mon << nextMon << true << satSun << none << none << Span{0, 0, 8, 8, 6, 2};
        QTest::newRow("week, reversed") << nextMon << mon << false << satSun << none << none
                                        << Span{0, 0, 7, -7, -5, -2};
        QTest::newRow("week, reversed, inclusive")
            << nextMon << mon << true << satSun << none << none << Span{0, 0, 8, -8, -6, -2};
        QTest::newRow("weekend numbers out of range")
            << mon << nextMon << false << QList<int>{0, 8} << none << none << Span{0, 0, 7, 7, 7, 0};
        QTest::newRow("Friday-only weekend, duplicates")
            << mon << nextMon << false << QList<int>{6, 6} << none << none << Span{0, 0, 7, 7, 6, 1};
        QTest::newRow("remainder starts mid-week")
            << at(2025, 3, 6) << at(2025, 3, 16) << false << satSun << none << none << Span{0, 0, 10, 10, 7, 3};

        QTest::newRow("holiday on Saturday") << mon << nextMon << false << satSun
                                             << QList<QDateTime>{at(2025, 3, 8, 12)} << none << Span{0, 0, 7, 7, 5, 2};
        QTest::newRow("holiday on Wednesday") << mon << nextMon << false << satSun
                                              << QList<QDateTime>{at(2025, 3, 5, 12)} << none << Span{0, 0, 7, 7, 4, 2};
        QTest::newRow("holiday twice on one day")
            << mon << nextMon << false << satSun << QList<QDateTime>{at(2025, 3, 5, 1), at(2025, 3, 5, 22)} << none
            << Span{0, 0, 7, 7, 4, 2};
        QTest::newRow("holiday normalised in the calendar's zone")
            << mon << nextMon << false << satSun
            << QList<QDateTime>{QDateTime(QDate(2025, 3, 4), QTime(23, 30), QTimeZone::utc())} // Wed in Berlin
            << none << Span{0, 0, 7, 7, 4, 2};
        QTest::newRow("holiday on end day, exclusive")
            << mon << nextMon << false << satSun << QList<QDateTime>{at(2025, 3, 10)} << none << Span{0, 0, 7, 7, 5, 2};
        QTest::newRow("holiday on end day, inclusive")
            << mon << nextMon << true << satSun << QList<QDateTime>{at(2025, 3, 10)} << none << Span{0, 0, 8, 8, 5, 2};
        QTest::newRow("holiday outside the span")
            << mon << nextMon << true << satSun << QList<QDateTime>{at(2025, 3, 2), at(2025, 3, 11)} << none
            << Span{0, 0, 8, 8, 6, 2};
        QTest::newRow("holiday, reversed span") << nextMon << mon << false << satSun << QList<QDateTime>{at(2025, 3, 5)}
                                                << none << Span{0, 0, 7, -7, -4, -2};
        QTest::newRow("empty weekend counts every holiday, no make-up day")
            << mon << nextMon << false << QList<int>{} << QList<QDateTime>{at(2025, 3, 8)}
            << QList<QDateTime>{at(2025, 3, 9)} << Span{0, 0, 7, 7, 6, 0};
        QTest::newRow("make-up day on Sunday") << mon << nextMon << false << satSun << none
                                               << QList<QDateTime>{at(2025, 3, 9, 8)} << Span{0, 0, 7, 7, 6, 2};
        QTest::newRow("make-up day on Tuesday")
            << mon << nextMon << false << satSun << none << QList<QDateTime>{at(2025, 3, 4)} << Span{0, 0, 7, 7, 5, 2};
        QTest::newRow("make-up day on end day, exclusive")
            << at(2025, 3, 3) << at(2025, 3, 9) << false << satSun << none << QList<QDateTime>{at(2025, 3, 9)}
            << Span{0, 0, 6, 6, 5, 1};
        QTest::newRow("both sets on a Sunday: holiday only")
            << mon << nextMon << false << satSun << QList<QDateTime>{at(2025, 3, 9)} << QList<QDateTime>{at(2025, 3, 9)}
            << Span{0, 0, 7, 7, 5, 2};
        QTest::newRow("both sets on a Wednesday: holiday only")
            << mon << nextMon << false << satSun << QList<QDateTime>{at(2025, 3, 5)} << QList<QDateTime>{at(2025, 3, 5)}
            << Span{0, 0, 7, 7, 4, 2};

        QTest::newRow("January inclusive: no month carried")
            << at(2025, 1, 1) << at(2025, 1, 31) << true << satSun << none << none << Span{0, 0, 31, 31, 23, 8};
        QTest::newRow("1 Jan to 1 Feb inclusive")
            << at(2025, 1, 1) << at(2025, 2, 1) << true << satSun << none << none << Span{0, 1, 1, 32, 23, 9};
        QTest::newRow("month span from 31 January")
            << at(2023, 1, 31) << at(2023, 3, 1) << false << satSun << none << none << Span{0, 1, 1, 29, 21, 8};
        QTest::newRow("a millennium") << at(2000, 1, 1) << at(2999, 12, 31) << false << satSun << none << none
                                      << Span{999, 11, 30, 365242, 260886, 104356};
        QTest::newRow("across the spring-forward day")
            << at(2025, 3, 29) << at(2025, 3, 31) << false << satSun << none << none << Span{0, 0, 2, 2, 0, 2};
    }
    void daysBetween()
    {
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, second);
        QFETCH(bool, inclusive);
        QFETCH(QList<int>, weekend);
        QFETCH(QList<QDateTime>, holidays);
        QFETCH(QList<QDateTime>, workingDays);
        QFETCH(Span, expected);
        const QSet<int> weekendSet(weekend.begin(), weekend.end());
        QCOMPARE(fields(DateTools::daysBetween(first, second, inclusive, weekendSet, holidays, workingDays, berlin())),
                 expected);
    }

    void daysBetweenUsesCalendarZoneForDays()
    {
        // 23:30 UTC on Sunday is already Monday in Tokyo: the same instants span different days.
        const QDateTime a(QDate(2025, 3, 2), QTime(23, 30), QTimeZone::utc());
        const QDateTime b(QDate(2025, 3, 3), QTime(12, 0), QTimeZone::utc());
        QCOMPARE(
            DateTools::daysBetween(a, b, false, defaultWeekend(), {}, {}, CivilCalendar(QTimeZone::utc())).totalDays,
            1);
        QCOMPARE(DateTools::daysBetween(a, b, false, defaultWeekend(), {}, {}, CivilCalendar(QTimeZone("Asia/Tokyo")))
                     .totalDays,
                 0);
    }

    void workRulesFromASource()
    {
        FixedRules source;
        source.byYear[2024] = {{at(2024, 12, 31)}, {at(2024, 12, 29)}}; // Tue off, Sun worked
        source.byYear[2025] = {{at(2025, 1, 1)}, {}};                   // Wed off
        const WorkRules rules =
            workRulesBetween(source, QStringLiteral("CN"), at(2025, 1, 5), at(2024, 12, 28), berlin());
        QCOMPARE(source.askedYears, (QList<int>{2024, 2025}));
        // Sat 28 Dec .. Sun 5 Jan inclusive: 9 days, 4 weekend days, 2 holidays, 1 make-up day.
        const DaySpan span =
            DateTools::daysBetween(at(2024, 12, 28), at(2025, 1, 5), true, defaultWeekend(), rules, berlin());
        QCOMPARE(fields(span), (Span{0, 0, 9, 9, 4, 4}));
        QCOMPARE(
            workRulesBetween(source, QStringLiteral("US"), at(2024, 1, 1), at(2025, 1, 1), berlin()).holidays.size(),
            0);
    }

    void monthSpan_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<qint64>("months");
        QTest::addColumn<qint64>("days");
        QTest::newRow("same day") << at(2025, 5, 10) << at(2025, 5, 10) << qint64(0) << qint64(0);
        QTest::newRow("31 Jan to 28 Feb, common year") << at(2023, 1, 31) << at(2023, 2, 28) << qint64(1) << qint64(0);
        QTest::newRow("31 Jan to 27 Feb") << at(2023, 1, 31) << at(2023, 2, 27) << qint64(0) << qint64(27);
        QTest::newRow("30 Jan to 1 Mar, leap year") << at(2024, 1, 30) << at(2024, 3, 1) << qint64(1) << qint64(1);
        QTest::newRow("31 Jan to 1 Mar: corrected once") << at(2023, 1, 31) << at(2023, 3, 1) << qint64(1) << qint64(1);
        QTest::newRow("years and a day") << at(1990, 5, 10) << at(2024, 5, 11) << qint64(408) << qint64(1);
        QTest::newRow("day before the monthly date") << at(2024, 5, 10) << at(2024, 6, 9) << qint64(0) << qint64(30);
    }
    void monthSpan()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(qint64, months);
        QFETCH(qint64, days);
        QCOMPARE(DateTools::monthSpan(from, to, berlin()), (MonthSpan{months, days}));
    }

    void add_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");

        const QDateTime start = at(2025, 3, 3, 10, 15);
        QTest::newRow("upper bound") << start << qint64(4'000'000) << "days" << true << QDate(12976, 10, 18)
                                     << QTime(10, 15);
        QTest::newRow("past upper bound") << start << qint64(4'000'001) << "days" << false << QDate() << QTime();
        QTest::newRow("lower bound") << start << qint64(-4'000'000) << "days" << true << QDate(-8928, 7, 17)
                                     << QTime(10, 15);
        QTest::newRow("past lower bound") << start << qint64(-4'000'001) << "days" << false << QDate() << QTime();
        QTest::newRow("bound applies to the amount, not days")
            << start << qint64(4'000'001) << "weeks" << false << QDate() << QTime();
        QTest::newRow("4,000,000 years") << start << qint64(4'000'000) << "years" << true << QDate(4'002'025, 3, 3)
                                         << QTime(10, 15);
        QTest::newRow("2 weeks") << start << qint64(2) << "weeks" << true << QDate(2025, 3, 17) << QTime(10, 15);
        QTest::newRow("14 days") << start << qint64(14) << "days" << true << QDate(2025, 3, 17) << QTime(10, 15);
        QTest::newRow("negative days") << start << qint64(-3) << "days" << true << QDate(2025, 2, 28) << QTime(10, 15);
        QTest::newRow("31 Jan + 1 month, common year")
            << at(2025, 1, 31, 8) << qint64(1) << "months" << true << QDate(2025, 2, 28) << QTime(8, 0);
        QTest::newRow("31 Jan + 1 month, leap year")
            << at(2024, 1, 31) << qint64(1) << "months" << true << QDate(2024, 2, 29) << QTime(0, 0);
        QTest::newRow("31 Mar - 1 month")
            << at(2025, 3, 31) << qint64(-1) << "months" << true << QDate(2025, 2, 28) << QTime(0, 0);
        QTest::newRow("29 Feb + 1 year") << at(2024, 2, 29) << qint64(1) << "years" << true << QDate(2025, 2, 28)
                                         << QTime(0, 0);
        QTest::newRow("29 Feb + 4 years")
            << at(2024, 2, 29) << qint64(4) << "years" << true << QDate(2028, 2, 29) << QTime(0, 0);
        QTest::newRow("into the spring-forward gap")
            << at(2025, 3, 29, 2, 30) << qint64(1) << "days" << true << QDate(2025, 3, 30) << QTime(3, 30);
        QTest::newRow("into the repeated hour")
            << at(2025, 10, 25, 2, 30) << qint64(1) << "days" << true << QDate(2025, 10, 26) << QTime(2, 30);
    }
    void add()
    {
        QFETCH(QDateTime, date);
        QFETCH(qint64, amount);
        QFETCH(QString, unit);
        QFETCH(bool, valid);
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        const std::optional<Unit> u = fromRawValue<Unit>(unit);
        QVERIFY(u);
        const std::optional<QDateTime> result = DateTools::add(date, amount, *u, berlin());
        QCOMPARE(result.has_value(), valid);
        if (!valid)
            return;
        const QDateTime local = result->toTimeZone(berlinZone);
        QCOMPARE(local.date(), day);
        QCOMPARE(local.time(), time);
    }

    void addTakesTheEarlierRepeatedHour()
    {
        const std::optional<QDateTime> r = DateTools::add(at(2025, 10, 25, 2, 30), 1, Unit::days, berlin());
        QVERIFY(r);
        QCOMPARE(*r, QDateTime(QDate(2025, 10, 26), QTime(0, 30), QTimeZone::utc())); // 02:30 CEST
    }

    void storableYears_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<qint64>("years");
        QTest::addColumn<bool>("storable");
        QTest::newRow("9999") << at(9998, 6, 1) << qint64(1) << true;
        QTest::newRow("10000") << at(9999, 6, 1) << qint64(1) << false;
        QTest::newRow("year 1") << at(2, 6, 1) << qint64(-1) << true;
        QTest::newRow("before year 1") << at(1, 6, 1) << qint64(-1) << false;
    }
    void storableYears()
    {
        QFETCH(QDateTime, date);
        QFETCH(qint64, years);
        QFETCH(bool, storable);
        const std::optional<QDateTime> r = DateTools::add(date, years, Unit::years, berlin());
        QVERIFY(r); // still shown
        QCOMPARE(isStorableYear(*r, berlin()), storable);
    }

    void exactAge_data()
    {
        QTest::addColumn<QDateTime>("birth");
        QTest::addColumn<QDateTime>("asOf");
        QTest::addColumn<bool>("mar1");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<qint64>>("ymd");
        QTest::addColumn<QDate>("nextBirthday");

        QTest::newRow("leap-day birth, feb28: birthday today")
            << at(2000, 2, 29) << at(2021, 2, 28, 20) << false << true << QList<qint64>{21, 0, 0} << QDate(2021, 2, 28);
        QTest::newRow("leap-day birth, mar1: birthday tomorrow")
            << at(2000, 2, 29) << at(2021, 2, 28) << true << true << QList<qint64>{21, 0, 0} << QDate(2021, 3, 1);
        QTest::newRow("leap-day birth, feb28, day after")
            << at(2000, 2, 29) << at(2021, 3, 1) << false << true << QList<qint64>{21, 0, 1} << QDate(2022, 2, 28);
        QTest::newRow("leap-day birth, mar1, on 1 March")
            << at(2000, 2, 29) << at(2021, 3, 1) << true << true << QList<qint64>{21, 0, 1} << QDate(2021, 3, 1);
        QTest::newRow("leap-day birth in a leap year")
            << at(2000, 2, 29) << at(2024, 2, 29) << true << true << QList<qint64>{24, 0, 0} << QDate(2024, 2, 29);
        QTest::newRow("birthday today") << at(1990, 5, 10, 7) << at(2024, 5, 10, 23, 59) << false << true
                                        << QList<qint64>{34, 0, 0} << QDate(2024, 5, 10);
        QTest::newRow("birthday yesterday")
            << at(1990, 5, 10) << at(2024, 5, 11) << false << true << QList<qint64>{34, 0, 1} << QDate(2025, 5, 10);
        QTest::newRow("across the new year")
            << at(1990, 12, 31) << at(2024, 1, 1) << false << true << QList<qint64>{33, 0, 1} << QDate(2024, 12, 31);
        QTest::newRow("month-end birth") << at(1990, 1, 31) << at(2024, 2, 29) << false << true
                                         << QList<qint64>{34, 1, 0} << QDate(2025, 1, 31);
        QTest::newRow("born today") << at(2024, 5, 10) << at(2024, 5, 10) << false << true << QList<qint64>{0, 0, 0}
                                    << QDate(2024, 5, 10);
        QTest::newRow("birth after the as-of day")
            << at(2024, 5, 11) << at(2024, 5, 10) << false << false << QList<qint64>{} << QDate();
    }
    void exactAge()
    {
        QFETCH(QDateTime, birth);
        QFETCH(QDateTime, asOf);
        QFETCH(bool, mar1);
        QFETCH(bool, valid);
        QFETCH(QList<qint64>, ymd);
        QFETCH(QDate, nextBirthday);
        const std::optional<Age> age =
            DateTools::exactAge(birth, asOf, mar1 ? LeapDayRule::mar1 : LeapDayRule::feb28, berlin());
        QCOMPARE(age.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE((QList<qint64>{age->years, age->months, age->days}), ymd);
        QCOMPARE(age->nextBirthday, at(nextBirthday.year(), nextBirthday.month(), nextBirthday.day()));
    }

    // On days whose midnight the zone skips, the day starts later (01:00 in Cairo on 1995-04-28, 00:15
    // in Kathmandu on 1986-01-01); spans and ages still count calendar days.
    void daysWithoutMidnight_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<qint64>>("ymd");
        QTest::addColumn<QDate>("nextBirthday");
        QTest::newRow("Cairo month") << QByteArray("Africa/Cairo") << QDate(1995, 4, 28) << QDate(1995, 5, 28)
                                     << QList<qint64>{0, 1, 0} << QDate(1996, 4, 28);
        QTest::newRow("Cairo 8th birthday") << QByteArray("Africa/Cairo") << QDate(1995, 4, 28) << QDate(2003, 4, 28)
                                            << QList<qint64>{8, 0, 0} << QDate(2003, 4, 28);
        QTest::newRow("Cairo birthday tomorrow")
            << QByteArray("Africa/Cairo") << QDate(1995, 4, 28) << QDate(2003, 4, 27) << QList<qint64>{7, 11, 30}
            << QDate(2003, 4, 28);
        QTest::newRow("Kathmandu month") << QByteArray("Asia/Kathmandu") << QDate(1986, 1, 1) << QDate(1986, 2, 1)
                                         << QList<qint64>{0, 1, 0} << QDate(1987, 1, 1);
        QTest::newRow("Kathmandu first birthday") << QByteArray("Asia/Kathmandu") << QDate(1986, 1, 1)
                                                  << QDate(1987, 1, 1) << QList<qint64>{1, 0, 0} << QDate(1987, 1, 1);
        QTest::newRow("Sao Paulo DST start") << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 4)
                                             << QDate(2018, 12, 4) << QList<qint64>{0, 1, 0} << QDate(2019, 11, 4);
        QTest::newRow("into a day without midnight")
            << QByteArray("Africa/Cairo") << QDate(1994, 4, 28) << QDate(1995, 4, 28) << QList<qint64>{1, 0, 0}
            << QDate(1995, 4, 28);
    }
    void daysWithoutMidnight()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<qint64>, ymd);
        QFETCH(QDate, nextBirthday);
        const CivilCalendar calendar{QTimeZone(zone)};
        const QDateTime a = calendar.startOfDay(from);
        const QDateTime b = calendar.startOfDay(to);
        const DaySpan span = DateTools::daysBetween(a, b, false, {1, 7}, {}, {}, calendar);
        QCOMPARE((QList<qint64>{span.years, span.months, span.days}), ymd);
        QCOMPARE(span.totalDays, from.daysTo(to));
        const std::optional<Age> age = DateTools::exactAge(a, b, LeapDayRule::feb28, calendar);
        QVERIFY(age);
        QCOMPARE((QList<qint64>{age->years, age->months, age->days}), ymd);
        QCOMPARE(age->nextBirthday, calendar.startOfDay(nextBirthday));
    }

    void unitNames()
    {
        QStringList names;
        for (const Unit unit : allCases<Unit>()) {
            names << rawValue(unit);
            QCOMPARE(fromRawValue<Unit>(rawValue(unit)), unit);
        }
        QCOMPARE(names, (QStringList{"days", "weeks", "months", "years"}));
        QCOMPARE(fromRawValue<Unit>(u"Days"), std::nullopt);
        QCOMPARE(fromRawValue<Unit>(u"fortnights"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDaySpans)
#include "tst_dayspans.moc"
