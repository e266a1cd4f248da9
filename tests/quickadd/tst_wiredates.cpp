/*
 * Checks how day text, optional clock text and a zone become an instant, and how an instant
 * becomes day text again. The table in parse_data feeds parse, which runs once per row and, where
 * an instant is expected, also formats it back to the day it came from. The other slots each take
 * one zone question: the same day text in two zones, formatting near midnight, and clock times
 * that a zone skips or repeats. They look zones up by name, so the machine's zone data must
 * contain them.
 */
#include "QuorlinMacCore/model/MomentWireDate.h"

#include <QTest>

class TestWireDates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with parse() by the _data suffix and runs it first; renaming one
    // without the other leaves parse() without rows.
    void parse_data();
    void parse();
    void sameDayInTwoZones();
    void formatsInTheGivenZone();
    void gapClockKeepsTheDay();
};

void TestWireDates::parse_data()
{
    QTest::addColumn<QString>("day");
    // The dash is needed because an empty string is itself a tested input, in the last row.
    QTest::addColumn<QString>("time");     // "-" = no clock text
    QTest::addColumn<QString>("expected"); // ISO instant in UTC, "" = nothing

    // 2024 is divisible by 4, so 29 February exists. In 2023 it does not, and the next row must be
    // refused, not rolled over to 1 March.
    QTest::newRow("leap day") << "2024-02-29"
                              << "-"
                              << "2024-02-29T00:00:00Z";
    QTest::newRow("common year Feb 29") << "2023-02-29"
                                        << "-"
                                        << "";
    QTest::newRow("Feb 30") << "2023-02-30"
                            << "-"
                            << "";
    QTest::newRow("month 13") << "2023-13-01"
                              << "-"
                              << "";
    QTest::newRow("day 00") << "2023-04-00"
                            << "-"
                            << "";
    // QDate has no year 0, so this is refused, while year 1 in the next row is accepted.
    QTest::newRow("year 0") << "0000-01-01"
                            << "-"
                            << "";
    QTest::newRow("year 1") << "0001-01-01"
                            << "-"
                            << "0001-01-01T00:00:00Z";
    QTest::newRow("one-digit month") << "2024-1-05"
                                     << "-"
                                     << "";
    QTest::newRow("two-digit year") << "24-01-05"
                                    << "-"
                                    << "";
    QTest::newRow("leading space") << " 2024-01-05"
                                   << "-"
                                   << "";
    QTest::newRow("trailing clock") << "2024-01-05T00:00"
                                    << "-"
                                    << "";
    // These year digits are full-width forms, which QChar::isDigit would accept; only ASCII digits
    // may pass.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("２０２４-01-05") << "-"
                                      << "";
    // The text has the usual ten characters, and an integer conversion would take the plus sign,
    // so neither check alone would refuse it.
    QTest::newRow("sign") << "+024-01-05"
                          << "-"
                          << "";
    QTest::newRow("empty") << ""
                           << "-"
                           << "";
    QTest::newRow("clock 23:59") << "2024-01-05"
                                 << "23:59"
                                 << "2024-01-05T23:59:00Z";
    QTest::newRow("clock 00:00") << "2024-01-05"
                                 << "00:00"
                                 << "2024-01-05T00:00:00Z";
    // 24:00 is not taken as another name for the next midnight.
    QTest::newRow("clock 24:00") << "2024-01-05"
                                 << "24:00"
                                 << "";
    QTest::newRow("clock 7:05") << "2024-01-05"
                                << "7:05"
                                << "";
    QTest::newRow("clock 07:5") << "2024-01-05"
                                << "07:5"
                                << "";
    QTest::newRow("clock 07:60") << "2024-01-05"
                                 << "07:60"
                                 << "";
    QTest::newRow("clock with seconds") << "2024-01-05"
                                        << "07:05:00"
                                        << "";
    // Clock text that is present but empty is an error, unlike absent clock text, which means the
    // start of the day.
    QTest::newRow("empty clock") << "2024-01-05"
                                 << ""
                                 << "";
}

void TestWireDates::parse()
{
    QFETCH(QString, day);
    QFETCH(QString, time);
    QFETCH(QString, expected);
    const std::optional<QString> clock = time == QLatin1String("-") ? std::nullopt : std::optional(time);
    const std::optional<QDateTime> result = MomentWireDate::parse(day, clock, QTimeZone::utc());
    if (expected.isEmpty()) {
        // The message tests result again, so building it on a passing row does not read an empty
        // optional.
        QVERIFY2(!result, qPrintable(result ? result->toString(Qt::ISODate) : QString()));
        return;
    }
    // A failing QVERIFY returns from the slot, so result is dereferenced below only when it holds
    // a value.
    QVERIFY(result);
    QCOMPARE(result->toUTC().toString(Qt::ISODate), expected);
    QCOMPARE(MomentWireDate::string(*result, QTimeZone::utc()), day);
}

void TestWireDates::sameDayInTwoZones()
{
    const QTimeZone tokyo("Asia/Tokyo");
    const QTimeZone newYork("America/New_York");
    // Without a clock, each result is the start of the day in its own zone: 9 March 15:00 UTC for
    // Tokyo and 10 March 04:00 UTC for New York, which makes New York's the later instant.
    const auto inTokyo = MomentWireDate::parse(QStringLiteral("2025-03-10"), std::nullopt, tokyo);
    const auto inNewYork = MomentWireDate::parse(QStringLiteral("2025-03-10"), std::nullopt, newYork);
    QVERIFY(inTokyo && inNewYork);
    // Tokyo is UTC+9, New York UTC-4 on that day (daylight time began on 9 March).
    QCOMPARE(inTokyo->secsTo(*inNewYork), qint64(13 * 3600));
    // The zone must match the one used for parsing: Tokyo's instant read in New York is 11:00 on 9
    // March.
    QCOMPARE(MomentWireDate::string(*inTokyo, tokyo), QStringLiteral("2025-03-10"));
    QCOMPARE(MomentWireDate::string(*inNewYork, newYork), QStringLiteral("2025-03-10"));
}

void TestWireDates::formatsInTheGivenZone()
{
    const QDateTime beforeMidnight(QDate(2024, 12, 31), QTime(23, 30), QTimeZone::utc());
    QCOMPARE(MomentWireDate::string(beforeMidnight, QTimeZone::utc()), QStringLiteral("2024-12-31"));
    // Shanghai is UTC+8, so 23:30 becomes 07:30 the next morning and the year changes too.
    QCOMPARE(MomentWireDate::string(beforeMidnight, QTimeZone("Asia/Shanghai")), QStringLiteral("2025-01-01"));
    // An invalid date-time formats to nothing; QString compares null and empty as equal, so either
    // would pass.
    QCOMPARE(MomentWireDate::string(QDateTime(), QTimeZone::utc()), QString());
    // Four digits are the least width of a year, not a limit: 1 is padded to 0001, and 12345 keeps
    // all its digits.
    QCOMPARE(MomentWireDate::string(QDateTime(QDate(12345, 6, 7), QTime(12, 0), QTimeZone::utc()), QTimeZone::utc()),
             QStringLiteral("12345-06-07"));
}

void TestWireDates::gapClockKeepsTheDay()
{
    // 02:30 does not exist in Berlin on 30 March 2025; the day text still round-trips.
    const QTimeZone berlin("Europe/Berlin");
    const auto result = MomentWireDate::parse(QStringLiteral("2025-03-30"), QStringLiteral("02:30"), berlin);
    QVERIFY(result);
    QCOMPARE(MomentWireDate::string(*result, berlin), QStringLiteral("2025-03-30"));
    // The skipped 02:30 is read with the offset before the jump, UTC+1, which gives 01:30 UTC,
    // shown as 03:30 in Berlin.
    QCOMPARE(result->toUTC(), QDateTime(QDate(2025, 3, 30), QTime(1, 30), QTimeZone::utc()));
    // Midnight in a zone whose clocks skipped it (Havana springs forward at 00:00): the day's first instant.
    const QTimeZone havana("America/Havana");
    const auto midnight = MomentWireDate::parse(QStringLiteral("2025-03-09"), std::nullopt, havana);
    QVERIFY(midnight);
    // Resolved with the offset after the jump, the missing midnight would be 23:00 on 8 March and
    // the day text would be wrong.
    QCOMPARE(MomentWireDate::string(*midnight, havana), QStringLiteral("2025-03-09"));
    QCOMPARE(midnight->toTimeZone(havana).time(), QTime(1, 0));
    // A repeated clock time (Berlin sets clocks back at 03:00 on 26 October 2025) is the earlier one.
    const auto repeated = MomentWireDate::parse(QStringLiteral("2025-10-26"), QStringLiteral("02:30"), berlin);
    QVERIFY(repeated);
    // The first 02:30 is still on summer time, UTC+2, hence 00:30 UTC; the second would be 01:30
    // UTC.
    QCOMPARE(repeated->toUTC(), QDateTime(QDate(2025, 10, 26), QTime(0, 30), QTimeZone::utc()));
}

QTEST_GUILESS_MAIN(TestWireDates)
#include "tst_wiredates.moc"
