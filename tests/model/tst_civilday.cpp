#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/CivilDay.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/MomentWireDate.h"
#include "QuorlinMacCore/model/WallTime.h"

#include <QtTest>

namespace {
CivilCalendar in(const char *zone) { return CivilCalendar(QTimeZone(zone)); }
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}
QDateTime local(const char *zone, int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone(zone)).toUTC();
}
}

class TestCivilDay : public QObject
{
    Q_OBJECT
private slots:
    void validCivilDate_data()
    {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<QDateTime>("expected"); // invalid = none
        QTest::newRow("29 Feb common year") << qint64(2023) << qint64(2) << qint64(29) << QDateTime();
        QTest::newRow("29 Feb leap year")
            << qint64(2024) << qint64(2) << qint64(29) << local("Europe/Berlin", 2024, 2, 29);
        QTest::newRow("30 Feb") << qint64(2024) << qint64(2) << qint64(30) << QDateTime();
        QTest::newRow("31 Apr") << qint64(2024) << qint64(4) << qint64(31) << QDateTime();
        QTest::newRow("year 0") << qint64(0) << qint64(1) << qint64(1) << QDateTime();
        QTest::newRow("month 13") << qint64(2024) << qint64(13) << qint64(1) << QDateTime();
        QTest::newRow("day 32") << qint64(2024) << qint64(1) << qint64(32) << QDateTime();
        QTest::newRow("year 10000") << qint64(10000) << qint64(1) << qint64(1) << QDateTime();
        QTest::newRow("year 9999") << qint64(9999) << qint64(12) << qint64(31) << local("Europe/Berlin", 9999, 12, 31);
        QTest::newRow("huge") << qint64(1) << qint64(4294967297) << qint64(1) << QDateTime();
    }
    void validCivilDate()
    {
        QFETCH(qint64, year);
        QFETCH(qint64, month);
        QFETCH(qint64, day);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> got = ::validCivilDate(year, month, day, in("Europe/Berlin"));
        QCOMPARE(got.has_value(), expected.isValid());
        if (got)
            QCOMPARE(*got, expected);
    }

    void dayStartsWhereMidnightIsSkipped()
    {
        // Santiago moved its clocks from 00:00 to 01:00 on 2022-09-11: that day starts at 01:00.
        const std::optional<QDateTime> d = ::validCivilDate(2022, 9, 11, in("America/Santiago"));
        QVERIFY(d);
        QCOMPARE(*d, local("America/Santiago", 2022, 9, 11, 1, 0));
        // Samoa skipped 30 December 2011 entirely.
        QVERIFY(!::validCivilDate(2011, 12, 30, in("Pacific/Apia")));
        QVERIFY(::validCivilDate(2011, 12, 31, in("Pacific/Apia")));
    }

    // Kathmandu moved from +05:30 to +05:45 at midnight on 1986-01-01: that day starts at 00:15, and
    // every way of reaching a day's start agrees.
    void dayStartsAtItsFirstInstant()
    {
        const CivilCalendar kathmandu = in("Asia/Kathmandu");
        const QDateTime first = utc(1985, 12, 31, 18, 30);
        QCOMPARE(first, local("Asia/Kathmandu", 1986, 1, 1, 0, 15));
        QCOMPARE(kathmandu.startOfDay(QDate(1986, 1, 1)), first);
        QCOMPARE(kathmandu.startOfDay(utc(1986, 1, 1, 6)), first);
        QCOMPARE(::validCivilDate(1986, 1, 1, kathmandu), std::optional<QDateTime>(first));
        QCOMPARE(::wallTime(QDate(1986, 1, 1), QTime(0, 0), kathmandu), std::optional<QDateTime>(first));
        QCOMPARE(MomentWireDate::parse(QStringLiteral("1986-01-01"), std::nullopt, kathmandu.timeZone()),
                 std::optional<QDateTime>(first));
        Moment allDay;
        allDay.allDay = true;
        allDay.date = utc(1986, 1, 1);
        allDay.civilDate = QStringLiteral("1986-01-01");
        QCOMPARE(allDay.dateIn(kathmandu), first);
        // Only a clock of exactly midnight is the start; other skipped times follow the gap rule.
        QCOMPARE(::wallTime(QDate(1986, 1, 1), QTime(0, 10), kathmandu),
                 std::optional<QDateTime>(local("Asia/Kathmandu", 1986, 1, 1, 1, 10)));
        // Cairo skipped the hour after midnight on 1995-04-28.
        QCOMPARE(in("Africa/Cairo").startOfDay(QDate(1995, 4, 28)), local("Africa/Cairo", 1995, 4, 28, 1, 0));
    }

    void dayDistance_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<qint64>("days");
        QTest::newRow("23:59 to 00:01 next day")
            << local("Europe/Berlin", 2025, 3, 1, 23, 59) << local("Europe/Berlin", 2025, 3, 2, 0, 1) << qint64(1);
        QTest::newRow("same instant") << local("Europe/Berlin", 2025, 3, 1, 12)
                                      << local("Europe/Berlin", 2025, 3, 1, 12) << qint64(0);
        QTest::newRow("backwards") << local("Europe/Berlin", 2025, 3, 10) << local("Europe/Berlin", 2025, 3, 1, 18)
                                   << qint64(-9);
        QTest::newRow("across DST change")
            << local("Europe/Berlin", 2025, 3, 29, 0, 30) << local("Europe/Berlin", 2025, 3, 31, 0, 30) << qint64(2);
        QTest::newRow("leap year") << local("Europe/Berlin", 2024, 1, 1) << local("Europe/Berlin", 2025, 1, 1)
                                   << qint64(366);
    }
    void dayDistance()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(qint64, days);
        QCOMPARE(::dayDistance(from, to, in("Europe/Berlin")), days);
    }

    void wallTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("ordinary") << QByteArray("Europe/Berlin") << QDate(2025, 6, 1) << QTime(9, 15)
                                  << utc(2025, 6, 1, 7, 15);
        QTest::newRow("spring-forward gap moves past it") << QByteArray("America/New_York") << QDate(2025, 3, 9)
                                                          << QTime(2, 30) << utc(2025, 3, 9, 7, 30); // 03:30 EDT
        QTest::newRow("repeated hour takes the earlier") << QByteArray("America/New_York") << QDate(2025, 11, 2)
                                                         << QTime(1, 30) << utc(2025, 11, 2, 5, 30); // 01:30 EDT
        QTest::newRow("midnight is the start of day")
            << QByteArray("Asia/Tokyo") << QDate(2025, 1, 1) << QTime(0, 0) << utc(2024, 12, 31, 15, 0);
        QTest::newRow("skipped midnight gives the day's start")
            << QByteArray("America/Santiago") << QDate(2022, 9, 11) << QTime(0, 0)
            << local("America/Santiago", 2022, 9, 11, 1, 0);
        QTest::newRow("half-hour gap keeps the minutes")
            << QByteArray("Australia/Lord_Howe") << QDate(2025, 10, 5) << QTime(2, 15)
            << local("Australia/Lord_Howe", 2025, 10, 5, 3, 15);
        QTest::newRow("day the zone skipped")
            << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << QTime(12, 0) << QDateTime();
        QTest::newRow("far future uses the zone's rule")
            << QByteArray("America/New_York") << QDate(2600, 7, 1) << QTime(9, 0) << utc(2600, 7, 1, 13, 0);
    }
    void wallTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QTime, clock);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> got = ::wallTime(day, clock, CivilCalendar(QTimeZone(zone)));
        QCOMPARE(got.has_value(), expected.isValid());
        if (got)
            QCOMPARE(*got, expected);
    }

    void offsetsMatchTheSystemZoneData_data()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const char *z :
             {"Europe/London", "America/Sao_Paulo", "Australia/Sydney", "Asia/Kolkata", "Pacific/Chatham", "UTC"})
            QTest::newRow(z) << QByteArray(z);
    }
    void offsetsMatchTheSystemZoneData()
    {
        QFETCH(QByteArray, zone);
        const QTimeZone tz(zone);
        const CivilCalendar cal(tz);
        for (qint64 ms = utc(1950, 1, 1).toMSecsSinceEpoch(); ms < utc(2060, 1, 1).toMSecsSinceEpoch();
             ms += 7 * 3600 * 1000 * 13LL) {
            const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            QVERIFY2(cal.offsets().offsetAt(ms) == tz.offsetFromUtc(t), qPrintable(t.toString(Qt::ISODate)));
        }
    }

    void civilDateRoundTrip()
    {
        Moment m;
        m.allDay = true;
        m.date = local("Asia/Shanghai", 2025, 2, 14);
        m.captureCivilDate(in("Asia/Shanghai"));
        QCOMPARE(m.civilDate, QStringLiteral("2025-02-14"));
        // Viewed eight hours west of where it was saved it stays 14 February.
        QCOMPARE(m.dateIn(in("Europe/London")), local("Europe/London", 2025, 2, 14));
        m.civilDate = QStringLiteral("2025-02-30");
        QCOMPARE(m.dateIn(in("Europe/London")), m.date);
        m.civilDate = QStringLiteral("2025-2-3");
        QCOMPARE(m.dateIn(in("Europe/London")), local("Europe/London", 2025, 2, 3));
        m.civilDate = QStringLiteral("2025--02-x-03");
        QCOMPARE(m.dateIn(in("Europe/London")), local("Europe/London", 2025, 2, 3));
        m.civilDate = QStringLiteral("2025-02-03-04");
        QCOMPARE(m.dateIn(in("Europe/London")), m.date);
        m.allDay = false;
        QCOMPARE(m.dateIn(in("Europe/London")), m.date);
        m.captureCivilDate(in("Europe/London"));
        QVERIFY(!m.civilDate);
    }
};

QTEST_GUILESS_MAIN(TestCivilDay)
#include "tst_civilday.moc"
