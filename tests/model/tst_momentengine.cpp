/*
 * Checks when a moment occurs and how many days away it is, for a viewer in a given time zone.
 * Helpers build a moment from a civil day and turn the resulting UTC instants back into civil
 * days, so most expectations read as plain dates. All-day moments belong to a civil day and start
 * with the viewer's day; timed ones keep a wall clock in their own zone. The tables cover short
 * months, leap days, lunar months and clock changes. A final group compares the search near the
 * window with a long list counted from the base.
 */
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/MomentEngine.h"

#include <QtTest>

namespace {
// Berlin midnight is 23:00 UTC in winter and 22:00 in summer, so code that takes the day from the
// UTC instant gets the previous one.
const CivilCalendar berlin{QTimeZone("Europe/Berlin")};

// An all-day countdown on a civil day, as the editor saves it in Berlin.
Moment allDay(const QString &civil, std::optional<Recurrence> recurrence = std::nullopt,
              CalendarSystem system = CalendarSystem::gregorian)
{
    Moment m;
    m.id = QStringLiteral("m");
    m.title = QStringLiteral("t");
    m.date = berlin.startOfDay(QDate::fromString(civil, Qt::ISODate));
    m.allDay = true;
    m.civilDate = civil;
    m.recurrence = recurrence;
    m.calendarSystem = system;
    return m;
}

Recurrence every(RecurrenceFrequency f, qint64 k = 1) { return Recurrence{f, k}; }

QDateTime berlinNoon(const QString &civil)
{
    // Noon is far from either midnight, so the window's day is plain, and an all-day moment of
    // that same day has already begun by then.
    return QDateTime(QDate::fromString(civil, Qt::ISODate), QTime(12, 0), QTimeZone("Europe/Berlin")).toUTC();
}

// An instant that is not the start of its day becomes a "not midnight" text instead of a date. The
// comparison with the expected days then fails, so wrong hours cannot hide behind a right date.
QStringList civilDays(const QList<QDateTime> &instants, const CivilCalendar &calendar)
{
    QStringList days;
    for (const QDateTime &t : instants) {
        // All-day occurrences land on the start of the viewer's day.
        if (calendar.startOfDay(t) != t)
            days << QStringLiteral("not midnight: ") + t.toString(Qt::ISODate);
        else {
            const QDate d = calendar.date(t); // ISO text stops at year 9999
            days << QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
        }
    }
    return days;
}
}

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(LeapDayRule)
Q_DECLARE_METATYPE(Recurrence)

class TestMomentEngine : public QObject
{
    Q_OBJECT
private slots:
    void allDayOccurrences_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("from");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<LeapDayRule>("rule");
        QTest::addColumn<QStringList>("expected");
        const auto yearly = every(RecurrenceFrequency::yearly);
        const auto monthly = every(RecurrenceFrequency::monthly);
        const auto lunar = CalendarSystem::lunar;

        // The rule decides where 29 February goes in a common year. In 2028 both rules give the
        // real leap day, so the moved date must not become the new base.
        QTest::newRow("leap day, feb28") << allDay("2024-02-29", yearly) << "2024-03-01" << qint64(4)
                                         << LeapDayRule::feb28
                                         << QStringList{"2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"};
        QTest::newRow("leap day, mar1") << allDay("2024-02-29", yearly) << "2024-03-01" << qint64(4)
                                        << LeapDayRule::mar1
                                        << QStringList{"2025-03-01", "2026-03-01", "2027-03-01", "2028-02-29"};
        // The window opens at noon, yet the occurrence at midnight that day still counts: for
        // all-day moments the window reaches back to the start of the viewer's day.
        QTest::newRow("leap day on the day itself") << allDay("2024-02-29", yearly) << "2028-02-29" << qint64(1)
                                                    << LeapDayRule::feb28 << QStringList{"2028-02-29"};
        // Repeats are counted from the base day, not from the previous result. After 29 February
        // the series returns to 31 March; stepping on from the shortened date would stay at 29.
        QTest::newRow("monthly clamp from 31 January")
            << allDay("2024-01-31", monthly) << "2024-01-01" << qint64(4) << LeapDayRule::feb28
            << QStringList{"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"};
        QTest::newRow("monthly clamp far from the base")
            << allDay("2024-01-31", monthly) << "2031-02-01" << qint64(2) << LeapDayRule::feb28
            << QStringList{"2031-02-28", "2031-03-31"};
        // Steps keep the phase of the base: January, April, July, October. From 1 May the first is
        // therefore 15 July, not a date three months after the window opens.
        QTest::newRow("every 3 months") << allDay("2024-01-15", every(RecurrenceFrequency::monthly, 3)) << "2024-05-01"
                                        << qint64(2) << LeapDayRule::feb28 << QStringList{"2024-07-15", "2024-10-15"};
        QTest::newRow("every 2 weeks") << allDay("2025-01-01", every(RecurrenceFrequency::weekly, 2)) << "2025-01-02"
                                       << qint64(3) << LeapDayRule::feb28
                                       << QStringList{"2025-01-15", "2025-01-29", "2025-02-12"};
        // The clocks go forward on 30 March, so that day has 23 hours. Adding 24 hours to its
        // midnight would give 01:00 on the 31st, which civilDays reports as not midnight.
        QTest::newRow("daily across DST")
            << allDay("2025-03-29", every(RecurrenceFrequency::daily)) << "2025-03-29" << qint64(3)
            << LeapDayRule::feb28 << QStringList{"2025-03-29", "2025-03-30", "2025-03-31"};
        QTest::newRow("window before the base") << allDay("2030-06-01", yearly) << "2025-01-01" << qint64(2)
                                                << LeapDayRule::feb28 << QStringList{"2030-06-01", "2031-06-01"};
        // 10000 is the largest interval that still repeats: 2020 + 10000 = 12020. With 10001, as
        // with 0 and -1, the moment occurs once, on its own day.
        QTest::newRow("interval 10000 repeats")
            << allDay("2020-06-01", every(RecurrenceFrequency::yearly, 10000)) << "2021-01-01" << qint64(1)
            << LeapDayRule::feb28 << QStringList{"12020-06-01"};
        QTest::newRow("interval 0 is a one-off (passed)")
            << allDay("2020-06-01", every(RecurrenceFrequency::yearly, 0)) << "2021-01-01" << qint64(3)
            << LeapDayRule::feb28 << QStringList{};
        QTest::newRow("interval -1 is a one-off (ahead)")
            << allDay("2026-06-01", every(RecurrenceFrequency::daily, -1)) << "2021-01-01" << qint64(3)
            << LeapDayRule::feb28 << QStringList{"2026-06-01"};
        QTest::newRow("interval 10001 is a one-off")
            << allDay("2026-06-01", every(RecurrenceFrequency::yearly, 10001)) << "2026-06-01" << qint64(3)
            << LeapDayRule::feb28 << QStringList{"2026-06-01"};
        QTest::newRow("one-off today") << allDay("2025-05-05") << "2025-05-05" << qint64(3) << LeapDayRule::feb28
                                       << QStringList{"2025-05-05"};
        QTest::newRow("one-off yesterday")
            << allDay("2025-05-04") << "2025-05-05" << qint64(3) << LeapDayRule::feb28 << QStringList{};
        QTest::newRow("limit 0") << allDay("2025-05-05", yearly) << "2025-01-01" << qint64(0) << LeapDayRule::feb28
                                 << QStringList{};

        // 2025-10-06 is day 15 of the 8th lunar month, and the repeats follow that lunar date, so
        // the Gregorian day moves from year to year.
        QTest::newRow("lunar mid-autumn") << allDay("2025-10-06", yearly, lunar) << "2025-10-07" << qint64(2)
                                          << LeapDayRule::feb28 << QStringList{"2026-09-25", "2027-09-15"};
        // The base is day 30 of the 9th month. In a year when that month has 29 days the last day
        // stands in, as on 2020-11-14, and a longer month later brings day 30 back.
        QTest::newRow("lunar day 30 in a 29-day month")
            << allDay("2018-11-07", yearly, lunar) << "2018-11-08" << qint64(4) << LeapDayRule::feb28
            << QStringList{"2019-10-27", "2020-11-14", "2021-11-04", "2022-10-24"};
        // 2025-07-25 is day 1 of the leap 6th month. 2026 and 2027 have no such month, so the
        // ordinary 6th month takes its place.
        QTest::newRow("lunar leap-month base, years without it")
            << allDay("2025-07-25", yearly, lunar) << "2025-07-26" << qint64(2) << LeapDayRule::feb28
            << QStringList{"2026-07-14", "2027-07-04"};
        // The base is day 10 of the leap 6th month, which began on 1987-07-26. 2025 has that leap
        // month too, from 25 July, so day 10 is 3 August; 2026 falls back to the ordinary month.
        QTest::newRow("lunar leap-month base, year with it")
            << allDay("1987-08-04", yearly, lunar) << "2025-01-01" << qint64(2) << LeapDayRule::feb28
            << QStringList{"2025-08-03", "2026-07-23"};
        QTest::newRow("lunar 2nd leap month to next year")
            << allDay("2023-03-22", yearly, lunar) << "2023-03-23" << qint64(1) << LeapDayRule::feb28
            << QStringList{"2024-03-10"};
        // A monthly step is one lunar month, leap or not: the 6th starts on 25 June, the leap 6th
        // on 25 July and the 7th on 23 August.
        QTest::newRow("lunar monthly counts the leap month")
            << allDay("2025-01-29", monthly, lunar) << "2025-06-01" << qint64(3) << LeapDayRule::feb28
            << QStringList{"2025-06-25", "2025-07-25", "2025-08-23"};
        // Weeks have no lunar form, so the calendar system changes nothing here: 1 January plus 7
        // days is 8 January.
        QTest::newRow("lunar weekly is Gregorian")
            << allDay("2025-01-01", every(RecurrenceFrequency::weekly), lunar) << "2025-01-02" << qint64(2)
            << LeapDayRule::feb28 << QStringList{"2025-01-08", "2025-01-15"};
        // The base lies before the lunar table, so the series begins on the ICU fallback and
        // crosses into the table in 1900.
        QTest::newRow("lunar before the table") << allDay("1899-02-10", yearly, lunar) << "1899-02-11" << qint64(2)
                                                << LeapDayRule::feb28 << QStringList{"1900-01-31", "1901-02-19"};
    }
    void allDayOccurrences()
    {
        QFETCH(Moment, moment);
        QFETCH(QString, from);
        QFETCH(qint64, limit);
        QFETCH(LeapDayRule, rule);
        QFETCH(QStringList, expected);
        const QList<QDateTime> got =
            MomentEngine::occurrences(moment, berlinNoon(from), limit, std::nullopt, berlin, rule);
        QCOMPARE(civilDays(got, berlin), expected);
    }

    void limitsAndThrough()
    {
        const Moment daily = allDay("2025-01-01", every(RecurrenceFrequency::daily));
        // A larger limit is cut to 1000, which bounds the work for one call.
        QCOMPARE(MomentEngine::occurrences(daily, berlinNoon("2025-01-01"), 5000, std::nullopt, berlin).size(), 1000);
        const QDateTime through = berlin.startOfDay(QDate(2025, 1, 10));
        const QList<QDateTime> window =
            MomentEngine::occurrences(daily, berlinNoon("2025-01-01"), 401, through, berlin);
        // 1 to 10 January makes ten days, so the end of the window stops the list long before the
        // limit of 401.
        QCOMPARE(window.size(), 10);
        QCOMPARE(window.last(), through); // inclusive
        const Moment yearly = allDay("2025-06-01", every(RecurrenceFrequency::yearly));
        // The first repeat is on 1 June, one day after the window closes, so an empty list is a
        // normal result and not an error.
        QVERIFY(
            MomentEngine::occurrences(yearly, berlinNoon("2025-01-01"), 5, berlinNoon("2025-05-31"), berlin).isEmpty());
    }

    void countUpsHaveNoOccurrences()
    {
        Moment m = allDay("2030-01-01", every(RecurrenceFrequency::yearly));
        m.direction = Direction::countup;
        QVERIFY(MomentEngine::occurrences(m, berlinNoon("2025-01-01"), 5, std::nullopt, berlin).isEmpty());
        QVERIFY(!MomentEngine::nextOccurrence(m, berlinNoon("2025-01-01"), berlin));
        // A count-up that has not started yet gives 0 instead of a negative number, even though
        // the moment repeats.
        QCOMPARE(MomentEngine::days(m, berlinNoon("2025-01-01"), berlin), 0); // date in the future
        m = allDay("2024-12-25");
        m.direction = Direction::countup;
        // Elapsed days are counted between civil days: 25 December to 1 January is 7.
        QCOMPARE(MomentEngine::days(m, berlinNoon("2025-01-01"), berlin), 7);
    }

    void dayCounts_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<qint64>("days");
        QTest::newRow("yearly birthday") << allDay("1990-03-10", every(RecurrenceFrequency::yearly))
                                         << berlinNoon("2025-03-01") << qint64(9);
        QTest::newRow("on the day") << allDay("1990-03-10", every(RecurrenceFrequency::yearly))
                                    << berlinNoon("2025-03-10") << qint64(0);
        // At 23:59 on 9 March the birthday is one minute away, but the count is 1: it compares
        // calendar days, not spans of 24 hours.
        QTest::newRow("just after midnight")
            << allDay("1990-03-10", every(RecurrenceFrequency::yearly))
            << QDateTime(QDate(2025, 3, 9), QTime(23, 59), QTimeZone("Europe/Berlin")).toUTC() << qint64(1);
        QTest::newRow("passed one-off") << allDay("2025-02-01") << berlinNoon("2025-03-01") << qint64(0);
        // days() is given no rule here, so its default applies: 20 to 28 February is 8 days, where
        // mar1 would give 9.
        QTest::newRow("leap-day birthday uses feb28")
            << allDay("2024-02-29", every(RecurrenceFrequency::yearly)) << berlinNoon("2025-02-20") << qint64(8);
        Moment timed = allDay("2025-01-01");
        timed.allDay = false;
        timed.civilDate.reset();
        timed.date = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        // A timed one-off is over as soon as its instant has passed, and a passed one counts 0,
        // the same as one that is due today.
        QTest::newRow("timed one-off, one second late") << timed << timed.date.addSecs(1) << qint64(0);
        QTest::newRow("timed one-off, tomorrow") << timed << timed.date.addDays(-1) << qint64(1);
    }
    void dayCounts()
    {
        QFETCH(Moment, moment);
        QFETCH(QDateTime, from);
        QFETCH(qint64, days);
        QCOMPARE(MomentEngine::days(moment, from, berlin), days);
    }

    void timedOneOffOneSecondLateHasNoOccurrence()
    {
        Moment m = allDay("2025-01-01");
        m.allDay = false;
        // The civil date still says 2025-01-01 while the instant is in March. The second check
        // expects the instant, so civilDate must have no say once allDay is false.
        m.date = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        QVERIFY(MomentEngine::occurrences(m, m.date.addSecs(1), 1, std::nullopt, berlin).isEmpty());
        // The window includes its own start, so an occurrence exactly at that instant is found.
        QCOMPARE(MomentEngine::occurrences(m, m.date, 1, std::nullopt, berlin), QList<QDateTime>{m.date});
    }

    void timedMomentKeepsItsOwnWallClock()
    {
        // 09:00 in New York, weekly, viewed from Tokyo, across the March DST change.
        Moment m = allDay("2025-01-01", every(RecurrenceFrequency::weekly));
        m.allDay = false;
        m.civilDate.reset();
        m.timeZone = QStringLiteral("America/New_York");
        m.date = QDateTime(QDate(2025, 2, 23), QTime(9, 0), QTimeZone("America/New_York")).toUTC();
        const CivilCalendar tokyo{QTimeZone("Asia/Tokyo")};
        const QList<QDateTime> got =
            MomentEngine::occurrences(m, QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC), 3, std::nullopt, tokyo);
        // 09:00 in New York is 14:00 UTC on 2 March and 13:00 UTC from 9 March, when summer time
        // starts. Adding seven times 24 hours would leave the later ones at 14:00 UTC, an hour
        // late on the local clock.
        QCOMPARE(got,
                 (QList<QDateTime>{QDateTime(QDate(2025, 3, 2), QTime(14, 0), Qt::UTC),
                                   QDateTime(QDate(2025, 3, 9), QTime(13, 0), Qt::UTC),
                                   QDateTime(QDate(2025, 3, 16), QTime(13, 0), Qt::UTC)}));
        // An unknown zone is ignored: the viewer's zone holds the wall clock.
        m.timeZone = QStringLiteral("Mars/Olympus_Mons");
        m.date = QDateTime(QDate(2025, 2, 23), QTime(9, 0), QTimeZone("Asia/Tokyo")).toUTC();
        QCOMPARE(MomentEngine::nextOccurrence(m, QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC), tokyo),
                 QDateTime(QDate(2025, 3, 2), QTime(9, 0), QTimeZone("Asia/Tokyo")).toUTC());
    }

    void timedInAGapMovesPastIt()
    {
        // Daily at 02:30 in New York: on the spring-forward day it happens at 03:30.
        Moment m = allDay("2025-01-01", every(RecurrenceFrequency::daily));
        m.allDay = false;
        m.civilDate.reset();
        m.timeZone = QStringLiteral("America/New_York");
        m.date = QDateTime(QDate(2025, 3, 1), QTime(2, 30), QTimeZone("America/New_York")).toUTC();
        const QList<QDateTime> got =
            MomentEngine::occurrences(m, QDateTime(QDate(2025, 3, 8), QTime(12, 0), Qt::UTC), 2, std::nullopt, berlin);
        // 02:30 does not exist on 9 March. Moved on to 03:30 summer time it is 07:30 UTC; the next
        // day is back at 02:30, which is 06:30 UTC, so the shift is not carried along.
        QCOMPARE(got,
                 (QList<QDateTime>{QDateTime(QDate(2025, 3, 9), QTime(7, 30), Qt::UTC),
                                   QDateTime(QDate(2025, 3, 10), QTime(6, 30), Qt::UTC)}));
    }

    // The search starts one step before the window instead of at the base; whatever the window,
    // it must find what a walk from the base finds.
    void earlyStartFindsWhatAWalkFromTheBaseFinds_data()
    {
        QTest::addColumn<Moment>("moment");
        const struct {
            const char *name;
            RecurrenceFrequency freq;
            qint64 interval;
            CalendarSystem system;
            const char *civil;
        } rows[] = {
            {"yearly 31 Dec", RecurrenceFrequency::yearly, 1, CalendarSystem::gregorian, "2001-12-31"},
            {"every 3 years leap day", RecurrenceFrequency::yearly, 3, CalendarSystem::gregorian, "1996-02-29"},
            {"monthly 31st", RecurrenceFrequency::monthly, 1, CalendarSystem::gregorian, "2003-01-31"},
            {"every 5 months 30th", RecurrenceFrequency::monthly, 5, CalendarSystem::gregorian, "2003-08-30"},
            {"every 3 weeks", RecurrenceFrequency::weekly, 3, CalendarSystem::gregorian, "2010-03-28"},
            {"every 7 days", RecurrenceFrequency::daily, 7, CalendarSystem::gregorian, "2012-10-28"},
            {"lunar yearly day 30", RecurrenceFrequency::yearly, 1, CalendarSystem::lunar, "2018-11-07"},
            {"lunar every 2 years leap month", RecurrenceFrequency::yearly, 2, CalendarSystem::lunar, "1987-08-04"},
            {"lunar monthly day 30", RecurrenceFrequency::monthly, 1, CalendarSystem::lunar, "2018-11-07"},
            {"lunar every 4 months", RecurrenceFrequency::monthly, 4, CalendarSystem::lunar, "2006-09-22"},
        };
        for (const auto &r : rows) {
            // Every row runs twice, all-day and timed, because the two take their window start and
            // their clock from different places.
            QTest::newRow(r.name) << allDay(r.civil, Recurrence{r.freq, r.interval}, r.system);
            Moment timed = allDay(r.civil, Recurrence{r.freq, r.interval}, r.system);
            timed.allDay = false;
            timed.civilDate.reset();
            timed.timeZone = QStringLiteral("America/Sao_Paulo");
            // 23:45 in Sao Paulo is already the next day in UTC and in Berlin. Steps taken on
            // either of those dates would start from the wrong day, which matters at the end of a
            // month.
            timed.date =
                QDateTime(QDate::fromString(r.civil, Qt::ISODate), QTime(23, 45, 10), QTimeZone("America/Sao_Paulo"))
                    .toUTC();
            QTest::newRow(qPrintable(QStringLiteral("timed ") + r.name)) << timed;
        }
    }
    void earlyStartFindsWhatAWalkFromTheBaseFinds()
    {
        QFETCH(Moment, moment);
        // This list is the reference. It starts a day before the base, so the base itself is the
        // first entry and the search has nothing to skip.
        const QList<QDateTime> all = MomentEngine::occurrences(moment, moment.date.addDays(-1), 80, std::nullopt,
                                                               berlin); // lunar years stay in the table
        // Guards the loop below: with few entries the windows would hardly test anything.
        QVERIFY(all.size() > 20);
        const qint64 span = all.first().msecsTo(all.last());
        for (int step = 0; step < 200; ++step) {
            // Spreads 200 windows evenly over the list. The extra 7919 ms per step varies the time
            // of day and adds up to about 26 minutes at most, less than the part of the span left
            // after the last window, so an occurrence always lies ahead. Step 0 falls exactly on
            // the first entry, which must be found.
            const QDateTime from = all.first().addMSecs(span / 200 * step + step * 7919);
            const std::optional<QDateTime> next = MomentEngine::nextOccurrence(moment, from, berlin);
            QVERIFY(next);
            // Mirrors the two window rules: an all-day moment counts from the start of the
            // viewer's day, a timed one from the exact instant.
            const QDateTime windowStart = moment.allDay ? berlin.startOfDay(from) : from;
            // Takes the first match in list order, which is the earliest one as long as
            // occurrences() returns them in ascending order.
            const auto expected =
                std::find_if(all.begin(), all.end(), [&](const QDateTime &t) { return t >= windowStart; });
            QVERIFY(expected != all.end());
            QCOMPARE(*next, *expected);
        }
    }

    // The base day starts at 01:00 in Cairo (1995-04-28) and at 00:15 in Kathmandu (1986-01-01); the
    // repeats start their own days instead of carrying that clock.
    void allDayRepeatsFromADayWithoutMidnight_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("civil");
        QTest::addColumn<Recurrence>("recurrence");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Cairo yearly") << QByteArray("Africa/Cairo") << "1995-04-28"
                                      << every(RecurrenceFrequency::yearly)
                                      << QStringList{"1995-04-28", "1996-04-28", "1997-04-28"};
        // The day right after the clock change is the hard one: repeating the base's 01:00 would
        // put 29 April an hour after its midnight.
        QTest::newRow("Cairo daily") << QByteArray("Africa/Cairo") << "1995-04-28" << every(RecurrenceFrequency::daily)
                                     << QStringList{"1995-04-28", "1995-04-29", "1995-04-30"};
        QTest::newRow("Kathmandu monthly")
            << QByteArray("Asia/Kathmandu") << "1986-01-01" << every(RecurrenceFrequency::monthly)
            << QStringList{"1986-01-01", "1986-02-01", "1986-03-01"};
    }
    void allDayRepeatsFromADayWithoutMidnight()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, civil);
        QFETCH(Recurrence, recurrence);
        QFETCH(QStringList, expected);
        const CivilCalendar calendar{QTimeZone(zone)};
        Moment m = allDay(civil, recurrence);
        // allDay() has set the start of the day in Berlin, so it is replaced with the start of
        // that day in the tested zone. The same calendar then views the result, and the base comes
        // out as the first occurrence.
        m.date = calendar.startOfDay(QDate::fromString(civil, Qt::ISODate));
        const QList<QDateTime> got = MomentEngine::occurrences(m, m.date, 3, std::nullopt, calendar);
        QCOMPARE(civilDays(got, calendar), expected);
    }

    void allDayMomentFollowsTheViewer()
    {
        // Saved in Shanghai; seen from Los Angeles it is still the 14th, at midnight there.
        Moment m = allDay("2025-02-14", every(RecurrenceFrequency::yearly));
        // Midnight on the 14th in Shanghai is 16:00 UTC on the 13th, which is 08:00 on the 13th in
        // Los Angeles. The instant alone would give the wrong day there; the civil date keeps it
        // on the 14th.
        m.date = CivilCalendar(QTimeZone("Asia/Shanghai")).startOfDay(QDate(2025, 2, 14));
        const CivilCalendar la{QTimeZone("America/Los_Angeles")};
        const std::optional<QDateTime> next =
            MomentEngine::nextOccurrence(m, QDateTime(QDate(2025, 2, 1), QTime(0, 0), Qt::UTC), la);
        QCOMPARE(next, la.startOfDay(QDate(2025, 2, 14)));
    }
};

QTEST_GUILESS_MAIN(TestMomentEngine)
#include "tst_momentengine.moc"
