/*
 * Checks the dates and contents of the entries that DesktopWidgetProvider builds for a widget
 * timeline. A table of rows drives the date test: offsets in minutes become moments around a fixed
 * Berlin instant, and the resulting dates are compared as wall-clock strings. The other tests call
 * the provider with a counting or empty snapshot reader and look at the entries themselves. Since
 * the instant and calendar are passed in, the expected values don't depend on when the tests run.
 */
#include "QuorlinMacWidgets/WidgetTimeline.h"
#include "tests/widgets/WidgetFixtures.h"

#include <QTest>

using namespace WidgetFixtures;

class TestWidgetTimeline : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with entryDates() by the _data suffix and runs that test once per row, so
    // the two names must change together.
    void entryDates_data();
    void entryDates();
    void everyEntryCarriesTheOneSnapshotRead();
    void placeholderAndSnapshotEntry();
};

Q_DECLARE_METATYPE(QList<int>)

void TestWidgetTimeline::entryDates_data()
{
    QTest::addColumn<QString>("now"); // Berlin wall time, on 2026-12-30 unless a day is given
    QTest::addColumn<bool>("hasSnapshot");
    QTest::addColumn<QList<int>>("timed");  // timed occurrences, minutes from now
    QTest::addColumn<QList<int>>("allDay"); // all-day occurrences, minutes from now
    QTest::addColumn<bool>("countUp");
    QTest::addColumn<QStringList>("expected"); // Berlin wall times

    const QStringList morning{"10:00", "11:00", "12:00", "13:00", "14:00"};
    QTest::newRow("no snapshot, morning") << "10:00:00" << false << QList<int>{} << QList<int>{} << false << morning;
    // The four-hour horizon ends at 01:30, so midnight falls inside it and gets its own entry
    // between 23:30 and 00:30.
    QTest::newRow("no snapshot, evening adds midnight")
        << "21:30:00" << false << QList<int>{} << QList<int>{} << false
        << QStringList{"21:30", "22:30", "23:30", "00:00", "00:30", "01:30"};
    QTest::newRow("midnight at the horizon is the hourly entry")
        << "20:00:00" << false << QList<int>{} << QList<int>{} << false
        << QStringList{"20:00", "21:00", "22:00", "23:00", "00:00"};
    QTest::newRow("empty snapshot") << "10:00:00" << true << QList<int>{} << QList<int>{} << false << morning;
    // 45 minutes gives 22:15, while 330 minutes gives 03:00, past the 01:30 horizon, and adds
    // nothing.
    QTest::newRow("worked example") << "21:30:00" << true << QList<int>{45, 330} << QList<int>{} << false
                                    << QStringList{"21:30", "22:15", "22:30", "23:30", "00:00", "00:30", "01:30"};
    // 240 minutes is exactly 14:00, already the last hourly entry; 241 and 600 lie beyond it.
    QTest::newRow("occurrence at the horizon or later")
        << "10:00:00" << true << QList<int>{240, 241, 600} << QList<int>{} << false << morning;
    QTest::newRow("occurrence ten minutes away") << "10:00:00" << true << QList<int>{10} << QList<int>{} << false
                                                 << QStringList{"10:00", "10:10", "11:00", "12:00", "13:00", "14:00"};
    // Both 95s land on 11:35 and 120 lands on the hourly 12:00, so three occurrences add just one
    // entry.
    QTest::newRow("equal instants give one entry")
        << "10:00:00" << true << QList<int>{95, 95, 120} << QList<int>{} << false
        << QStringList{"10:00", "11:00", "11:35", "12:00", "13:00", "14:00"};
    QTest::newRow("all-day and count-up add nothing")
        << "10:00:00" << true << QList<int>{} << QList<int>{30, 90} << true << morning;
    // Clocks jump from 02:00 to 03:00 that night, so two elapsed hours after 00:30 read 03:30.
    QTest::newRow("hours are elapsed time across the spring gap")
        << "2026-03-29T00:30:00" << false << QList<int>{} << QList<int>{} << false
        << QStringList{"00:30", "01:30", "03:30", "04:30", "05:30"};
    // Clocks go back from 03:00 to 02:00, so the third and fourth hours both read 02:30. They are
    // distinct instants and must not be merged by wall time.
    QTest::newRow("autumn: the repeated hour gives two entries")
        << "2026-10-24T23:30:00" << false << QList<int>{} << QList<int>{} << false
        << QStringList{"23:30", "00:00", "00:30", "01:30", "02:30", "02:30"};
    QTest::newRow("passed occurrence gives way to the next one")
        << "10:00:00" << true << QList<int>{-30, 70} << QList<int>{} << false
        << QStringList{"10:00", "11:00", "11:10", "12:00", "13:00", "14:00"};
}

void TestWidgetTimeline::entryDates()
{
    QFETCH(QString, now);
    QFETCH(bool, hasSnapshot);
    QFETCH(QList<int>, timed);
    QFETCH(QList<int>, allDay);
    QFETCH(bool, countUp);
    QFETCH(QStringList, expected);

    // Rows with only a time get the default winter day; a T marks a full date and time.
    const QDateTime instant = berlin(now.contains(u'T') ? now : QStringLiteral("2026-12-30T") + now);
    std::optional<WidgetSnapshot> snapshot;
    if (hasSnapshot) {
        QList<WidgetMoment> moments;
        // One moment whose occurrences are listed together (ascending), so a passed one is skipped.
        if (timed.size() == 2 && timed[0] < 0) {
            moments.append(countdown("m0", "Both", {instant.addSecs(timed[0] * 60), instant.addSecs(timed[1] * 60)}));
        } else {
            for (int i = 0; i < timed.size(); ++i)
                moments.append(countdown(QStringLiteral("t%1").arg(i), "Timed", {instant.addSecs(timed[i] * 60)}));
        }
        // The offsets 30 and 90 lie inside the horizon, so these would show up as extra entries if
        // all-day occurrences were treated like timed ones.
        for (int i = 0; i < allDay.size(); ++i)
            moments.append(countdown(QStringLiteral("d%1").arg(i), "Day", {instant.addSecs(allDay[i] * 60)},
                                     QStringLiteral("birthday"), true));
        if (countUp)
            moments.append(countup("u", "Since", QDate(2020, 1, 1)));
        // The qualifier is needed because the local variable snapshot hides the fixture function
        // of the same name.
        snapshot = WidgetFixtures::snapshot(moments);
    }

    QStringList actual;
    // Comparing the formatted list also checks order and duplicates, but HH:mm drops the day,
    // seconds and offset.
    for (const QDateTime &date : DesktopWidgetProvider::entryDates(instant, snapshot, calendar()))
        actual.append(date.toTimeZone(QTimeZone("Europe/Berlin")).toString(QStringLiteral("HH:mm")));
    QCOMPARE(actual, expected);
}

void TestWidgetTimeline::everyEntryCarriesTheOneSnapshotRead()
{
    const QDateTime now = berlin("2026-12-30T21:30:00");
    const WidgetSnapshot stored = snapshot({countdown("a", "Dinner", {now.addSecs(45 * 60)})});
    int reads = 0;
    const auto entries = DesktopWidgetProvider::timeline(
        now,
        [&] {
            ++reads;
            return std::optional(stored);
        },
        calendar());
    // One read for the whole timeline means its entries can't mix different stored states.
    QCOMPARE(reads, 1);
    // Five hourly entries from 21:30 to 01:30, plus 22:15 for the dinner and 00:00 for midnight.
    QCOMPARE(entries.size(), 7);
    QCOMPARE(entries.first().date, now);
    QCOMPARE(entries.last().date, now.addSecs(4 * 3600));
    for (const WidgetEntry &entry : entries)
        QCOMPARE(entry.snapshot, std::optional(stored));

    const auto empty = DesktopWidgetProvider::timeline(
        now, [] { return std::optional<WidgetSnapshot>(); }, calendar());
    // Without a snapshot the dinner entry goes, leaving the five hourly ones and midnight.
    QCOMPARE(empty.size(), 6);
    for (const WidgetEntry &entry : empty)
        QVERIFY(!entry.snapshot);
}

void TestWidgetTimeline::placeholderAndSnapshotEntry()
{
    const QDateTime now = berlin("2026-12-30T10:00:00");
    const WidgetEntry placeholder = DesktopWidgetProvider::placeholder(now);
    QCOMPARE(placeholder.date, now);
    // The placeholder takes no reader, so it carries a date and no snapshot.
    QVERIFY(!placeholder.snapshot);

    int reads = 0;
    // A snapshot with no moments is still a present value, distinct from the missing one above.
    const WidgetSnapshot stored = snapshot({});
    const WidgetEntry entry = DesktopWidgetProvider::snapshotEntry(now, [&] {
        ++reads;
        return std::optional(stored);
    });
    QCOMPARE(reads, 1);
    QCOMPARE(entry.date, now);
    QCOMPARE(entry.snapshot, std::optional(stored));
}

QTEST_GUILESS_MAIN(TestWidgetTimeline)
#include "tst_widgettimeline.moc"
