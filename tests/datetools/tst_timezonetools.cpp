/*
 * Checks conversion between instants and wall-clock components in named zones, and the rounded
 * difference between two instants. Expected instants are written in UTC, so each row spells out
 * the zone offset it relies on instead of computing it with the code under test. One direction
 * turns an instant into components, the other turns components into an instant, and one test
 * chains the two. Several rows rest on real clock changes and so need a time zone database on the
 * machine that runs them.
 */
#include "QuorlinMacCore/datetools/TimeZoneTools.h"

#include <QtTest>

using namespace DateTools;

namespace {

QDateTime utc(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), QTimeZone::utc());
}

// Hour and minute are optional so that a row can leave them out; weekday, nanosecond and zone are
// not set here. No range is checked, which lets rows carry minute 60 or month 13 through to the
// function.
DateComponents wall(qint64 y, qint64 m, qint64 d, std::optional<qint64> h, std::optional<qint64> min,
                    std::optional<qint64> s = std::nullopt)
{
    DateComponents c;
    c.year = y;
    c.month = m;
    c.day = d;
    c.hour = h;
    c.minute = min;
    c.second = s;
    return c;
}

} // namespace

// Lets the components serve as a test data column. The macro has to stand outside any namespace,
// hence the full type name.
Q_DECLARE_METATYPE(DateTools::DateComponents)

class TestTimeZoneTools : public QObject
{
    Q_OBJECT
private slots:
    void convertTime_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<qint64>>("ymdhmsw"); // year, month, day, hour, minute, second, weekday
        // The last number is the weekday counted from Sunday as 1: 15 January 2025 is a Wednesday,
        // so 4.
        QTest::newRow("Paris in winter") << utc(2025, 1, 15, 12, 0) << "Europe/Paris" << true
                                         << QList<qint64>{2025, 1, 15, 13, 0, 0, 4};
        QTest::newRow("Paris in summer") << utc(2025, 7, 15, 12, 0) << "Europe/Paris" << true
                                         << QList<qint64>{2025, 7, 15, 14, 0, 0, 3};
        // Kiritimati is 14 hours ahead of UTC: 11:30:15 becomes 01:30:15 the next day, and here
        // the month, the year and the weekday change with it.
        QTest::newRow("across the date line")
            << utc(2025, 12, 31, 11, 30, 15) << "Pacific/Kiritimati" << true << QList<qint64>{2026, 1, 1, 1, 30, 15, 5};
        QTest::newRow("half-hour zone") << utc(2025, 1, 15, 12, 0) << "Asia/Kolkata" << true
                                        << QList<qint64>{2025, 1, 15, 17, 30, 0, 4};
        QTest::newRow("made-up identifier")
            << utc(2025, 1, 15, 12, 0) << "Mars/Olympus_Mons" << false << QList<qint64>{};
        // Text that merely describes an offset must give no result, just like an unknown name.
        QTest::newRow("offset text is no identifier")
            << utc(2025, 1, 15, 12, 0) << "UTC+05:17" << false << QList<qint64>{};
        QTest::newRow("empty identifier") << utc(2025, 1, 15, 12, 0) << "" << false << QList<qint64>{};
    }
    void convertTime()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QString, zone);
        QFETCH(bool, valid);
        QFETCH(QList<qint64>, ymdhmsw);
        const std::optional<DateComponents> c = DateTools::convertTime(instant, zone);
        QCOMPARE(c.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE((QList<qint64>{*c->year, *c->month, *c->day, *c->hour, *c->minute, *c->second, *c->weekday}), ymdhmsw);
        // The components also carry the zone they were read in, under the identifier that was
        // asked for.
        QVERIFY(c->timeZone);
        QCOMPARE(c->timeZone->id(), zone.toUtf8());
    }

    // An invalid QDateTime in the expected column means that no instant may be returned.
    void wallInstant_data()
    {
        QTest::addColumn<DateComponents>("components");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("expected"); // invalid: none

        const QString ny = QStringLiteral("America/New_York");
        QTest::newRow("New York winter morning") << wall(2025, 1, 15, 9, 30) << ny << utc(2025, 1, 15, 14, 30);
        QTest::newRow("seconds kept") << wall(2025, 1, 15, 9, 30, 45) << ny << utc(2025, 1, 15, 14, 30, 45);
        QTest::newRow("no hour") << wall(2025, 1, 15, std::nullopt, 30) << ny << QDateTime();
        QTest::newRow("no minute") << wall(2025, 1, 15, 9, std::nullopt) << ny << QDateTime();
        // Values out of range are refused, not carried over: minute 60 does not become 10:00, nor
        // does 29 February 2023 become 1 March.
        QTest::newRow("minute 60") << wall(2025, 1, 15, 9, 60) << ny << QDateTime();
        QTest::newRow("hour 24") << wall(2025, 1, 15, 24, 0) << ny << QDateTime();
        QTest::newRow("negative minute") << wall(2025, 1, 15, 9, -1) << ny << QDateTime();
        QTest::newRow("29 Feb of a common year") << wall(2023, 2, 29, 12, 0) << ny << QDateTime();
        QTest::newRow("29 Feb of a leap year") << wall(2024, 2, 29, 12, 0) << ny << utc(2024, 2, 29, 17, 0);
        QTest::newRow("month 13") << wall(2024, 13, 1, 12, 0) << ny << QDateTime();
        // This row and the next lie just outside the accepted years, 1 to 9999.
        QTest::newRow("year 10000") << wall(10000, 1, 1, 12, 0) << ny << QDateTime();
        QTest::newRow("year 0") << wall(0, 1, 1, 12, 0) << ny << QDateTime();
        QTest::newRow("unknown zone") << wall(2025, 1, 15, 9, 30) << "Nowhere/Here" << QDateTime();
        // 2025-03-09 02:00 EST jumps to 03:00 EDT; 2025-11-02 02:00 EDT falls back to 01:00 EST.
        QTest::newRow("in the spring gap") << wall(2025, 3, 9, 2, 30) << ny << utc(2025, 3, 9, 7, 30);
        // 01:59 is still at UTC-5, so 06:59 UTC. One minute later the wall clock shows 03:00 at
        // UTC-4, which is 07:00 UTC in the next row.
        QTest::newRow("just before the gap") << wall(2025, 3, 9, 1, 59) << ny << utc(2025, 3, 9, 6, 59);
        QTest::newRow("end of the gap") << wall(2025, 3, 9, 3, 0) << ny << utc(2025, 3, 9, 7, 0);
        // 01:30 occurs twice that night, at 05:30 UTC in summer time and at 06:30 UTC in standard
        // time; the earlier one is expected.
        QTest::newRow("repeated hour: the first") << wall(2025, 11, 2, 1, 30) << ny << utc(2025, 11, 2, 5, 30);
        QTest::newRow("after the repeat") << wall(2025, 11, 2, 2, 0) << ny << utc(2025, 11, 2, 7, 0);
        // Lord Howe moves by half an hour, 02:00 -> 02:30 on 2025-10-05: the next hour that shows
        // the minutes.
        QTest::newRow("half-hour gap") << wall(2025, 10, 5, 2, 10) << "Australia/Lord_Howe" << utc(2025, 10, 4, 16, 10);
        // Samoa skipped 30 December 2011 altogether.
        QTest::newRow("skipped day") << wall(2011, 12, 30, 12, 0) << "Pacific/Apia" << QDateTime();
        // Asunción skipped 00:00-01:00 on 2023-10-01: midnight becomes 01:00 of the same day.
        QTest::newRow("midnight gap") << wall(2023, 10, 1, 0, 0) << "America/Asuncion" << utc(2023, 10, 1, 4, 0);
    }
    void wallInstant()
    {
        QFETCH(DateComponents, components);
        QFETCH(QString, zone);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> result = DateTools::wallInstant(components, zone);
        // Comparing presence first makes sure that the dereference below has a value.
        QCOMPARE(result.has_value(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(*result, expected);
    }

    void wallInstantIgnoresOtherComponents()
    {
        // 15 January 2025 is a Wednesday, so weekday 1 contradicts the date, and Tokyo contradicts
        // the zone argument. Neither may shift the result, and the 999 nanoseconds are dropped.
        DateComponents c = wall(2025, 1, 15, 9, 30);
        c.timeZone = QTimeZone("Asia/Tokyo");
        c.weekday = 1;
        c.nanosecond = 999;
        QCOMPARE(DateTools::wallInstant(c, QStringLiteral("America/New_York")), utc(2025, 1, 15, 14, 30));
    }

    void convertsBackAndForth()
    {
        // 18:45 in Tokyo is 09:45 UTC, and Paris in summer is two hours ahead of that: 11:45.
        const std::optional<QDateTime> instant =
            DateTools::wallInstant(wall(2025, 6, 1, 18, 45), QStringLiteral("Asia/Tokyo"));
        QVERIFY(instant);
        const std::optional<DateComponents> paris = DateTools::convertTime(*instant, QStringLiteral("Europe/Paris"));
        QVERIFY(paris);
        QCOMPARE((QList<qint64>{*paris->day, *paris->hour, *paris->minute}), (QList<qint64>{1, 11, 45}));
    }

    // The total carries the sign; hours and minutes split its absolute value, so 90 minutes back
    // is -90 with 1 and 30.
    void timeDifference_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QList<qint64>>("expected"); // total, hours, minutes
        QTest::newRow("equal") << qint64(0) << QList<qint64>{0, 0, 0};
        QTest::newRow("7 h 30 min") << qint64(27'000) << QList<qint64>{450, 7, 30};
        QTest::newRow("90 min before") << qint64(-5'400) << QList<qint64>{-90, 1, 30};
        QTest::newRow("30 s rounds up") << qint64(30) << QList<qint64>{1, 0, 1};
        QTest::newRow("-30 s rounds away from zero") << qint64(-30) << QList<qint64>{-1, 0, 1};
        QTest::newRow("29 s") << qint64(29) << QList<qint64>{0, 0, 0};
        QTest::newRow("89 s") << qint64(89) << QList<qint64>{1, 0, 1};
        // 90 seconds are exactly one and a half minutes, and halves round away from zero, so 2.
        // The rows for 89 seconds stay at 1 on either side of zero.
        QTest::newRow("90 s") << qint64(90) << QList<qint64>{2, 0, 2};
        QTest::newRow("-89 s") << qint64(-89) << QList<qint64>{-1, 0, 1};
        // 259,261 seconds are 4321 minutes. Hours are not broken down into days: 72 hours and 1
        // minute.
        QTest::newRow("three days") << qint64(3 * 86'400 + 61) << QList<qint64>{4321, 72, 1};
    }
    void timeDifference()
    {
        QFETCH(qint64, seconds);
        QFETCH(QList<qint64>, expected);
        const QDateTime start = utc(2025, 3, 9, 5, 0);
        const TimeDifference d = DateTools::timeDifference(start, start.addSecs(seconds));
        QCOMPARE((QList<qint64>{d.totalMinutes, d.hours, d.minutes}), expected);
    }

    // Cutting to whole seconds first would give the same answers here only by luck of the values;
    // the limit is tested at exactly half a minute, one millisecond below it, and on the negative
    // side.
    void timeDifferenceUsesMilliseconds()
    {
        const QDateTime start = utc(2025, 3, 9, 5, 0);
        QCOMPARE(DateTools::timeDifference(start, start.addMSecs(29'999)).totalMinutes, 0);
        QCOMPARE(DateTools::timeDifference(start, start.addMSecs(30'000)).totalMinutes, 1);
        QCOMPARE(DateTools::timeDifference(start, start.addMSecs(-30'000)).totalMinutes, -1);
    }

    void timeDifferenceOfFarInstants()
    {
        // The two instants lie 2^63 - 1 milliseconds apart, the largest span a qint64 holds.
        // Adding half a minute before dividing would overflow and could turn the total negative.
        const QDateTime a = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, QTimeZone::utc());
        const QDateTime b = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::max() / 2, QTimeZone::utc());
        const TimeDifference d = DateTools::timeDifference(a, b);
        QVERIFY(d.totalMinutes > 0);
        // With a positive total the minutes are its plain remainder, which ties the parts to the
        // total without spelling out a huge number.
        QCOMPARE(d.minutes, d.totalMinutes % 60);
    }
};

QTEST_GUILESS_MAIN(TestTimeZoneTools)
#include "tst_timezonetools.moc"
