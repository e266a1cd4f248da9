#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"

#include <QtTest>

#include <algorithm>
#include <random>

namespace {
// Tuesday 10 June 2025, 10:00 UTC.
const QDateTime kNow(QDate(2025, 6, 10), QTime(10, 0), QTimeZone::utc());

CivilCalendar utcCalendar() { return CivilCalendar(QTimeZone::utc()); }

Moment allDayMoment(const QString &id, QDate day, std::optional<Recurrence> repeat = std::nullopt,
                    Direction direction = Direction::countdown)
{
    Moment m;
    m.id = id;
    m.title = QStringLiteral("Moment ") + id;
    m.date = QDateTime(day, QTime(0, 0), QTimeZone::utc());
    m.allDay = true;
    m.civilDate = day.toString(Qt::ISODate);
    m.recurrence = repeat;
    m.direction = direction;
    return m;
}

Moment timedMoment(const QString &id, const QDateTime &at, std::optional<Recurrence> repeat = std::nullopt,
                   Direction direction = Direction::countdown)
{
    Moment m = allDayMoment(id, at.date(), repeat, direction);
    m.date = at;
    m.allDay = false;
    m.civilDate.reset();
    return m;
}

Recurrence every(RecurrenceFrequency freq, qint64 interval = 1) { return Recurrence{freq, interval}; }

WidgetSnapshot build(const QList<Moment> &moments, const QStringList &include = {},
                     const QLocale &locale = QLocale(QStringLiteral("en")),
                     const CivilCalendar &calendar = utcCalendar())
{
    return WidgetSnapshot::build(moments, QStringLiteral("island"), locale, kNow, calendar, include);
}

QStringList idsOf(const WidgetSnapshot &snapshot)
{
    QStringList ids;
    for (const WidgetMoment &m : snapshot.moments)
        ids.append(m.id);
    return ids;
}

QStringList datesOf(const WidgetMoment &moment)
{
    QStringList dates;
    for (const WidgetOccurrence &o : moment.occurrences)
        dates.append(o.date);
    return dates;
}
}

class TestSnapshotBuild : public QObject
{
    Q_OBJECT
private slots:
    void selection_data()
    {
        QTest::addColumn<QStringList>("include");
        QTest::addColumn<QStringList>("extra"); // after the 20 soonest
        QTest::newRow("no includes") << QStringList{} << QStringList{};
        QTest::newRow("the 23rd included") << QStringList{"m23"} << QStringList{"m23"};
        QTest::newRow("included in sorted order") << QStringList{"m25", "m22"} << QStringList{"m22", "m25"};
        QTest::newRow("one already listed") << QStringList{"m05"} << QStringList{};
        QTest::newRow("unknown id") << QStringList{"nope"} << QStringList{};
    }
    void selection()
    {
        QFETCH(QStringList, include);
        QFETCH(QStringList, extra);
        // 25 one-off countdowns on consecutive days, given in scrambled order.
        QList<Moment> moments;
        for (int i = 1; i <= 25; ++i)
            moments.append(allDayMoment(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')), kNow.date().addDays(i)));
        std::shuffle(moments.begin(), moments.end(), std::mt19937(7));

        QStringList expected;
        for (int i = 1; i <= 20; ++i)
            expected.append(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')));
        expected += extra;
        QCOMPARE(idsOf(build(moments, include)), expected);
    }

    void ordering()
    {
        const QDate today = kNow.date();
        const QList<Moment> moments{
            allDayMoment(QStringLiteral("late"), today.addDays(30)),
            allDayMoment(QStringLiteral("up-old"), QDate(2020, 1, 1), std::nullopt, Direction::countup),
            [&] {
                Moment m =
                    allDayMoment(QStringLiteral("pinned-up"), QDate(2024, 1, 1), std::nullopt, Direction::countup);
                m.pinned = true;
                return m;
            }(),
            allDayMoment(QStringLiteral("b-tie"), today.addDays(3)),
            allDayMoment(QStringLiteral("a-tie"), today.addDays(3)),
            allDayMoment(QStringLiteral("past"), today.addDays(-1)),
            allDayMoment(QStringLiteral("today"), today),
            [&] {
                Moment m = allDayMoment(QStringLiteral("pinned-down"), today.addDays(90));
                m.pinned = true;
                return m;
            }(),
        };
        // Pinned first (countdown before count-up), then countdowns by date and id, then
        // count-ups; the past one-off is left out.
        QCOMPARE(idsOf(build(moments)),
                 (QStringList{"pinned-down", "pinned-up", "today", "a-tie", "b-tie", "late", "up-old"}));
    }

    void occurrenceWindows_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QStringList>("dates");
        const QDate today = kNow.date();
        QTest::newRow("yearly, two within 400 days")
            << allDayMoment(QStringLiteral("y"), QDate(2020, 6, 11), every(RecurrenceFrequency::yearly))
            << QStringList{"2025-06-11", "2026-06-11"};
        QTest::newRow("yearly, one within 400 days")
            << allDayMoment(QStringLiteral("y"), QDate(2020, 8, 1), every(RecurrenceFrequency::yearly))
            << QStringList{"2025-08-01"};
        QTest::newRow("monthly") << allDayMoment(QStringLiteral("m"), QDate(2025, 1, 31),
                                                 every(RecurrenceFrequency::monthly))
                                 << QStringList{"2025-06-30", "2025-07-31", "2025-08-31"};
        QTest::newRow("weekly") << allDayMoment(QStringLiteral("w"), QDate(2025, 6, 3),
                                                every(RecurrenceFrequency::weekly))
                                << QStringList{"2025-06-10", "2025-06-17", "2025-06-24"};
        QStringList nineDays;
        for (int i = 0; i <= 8; ++i)
            nineDays.append(today.addDays(i).toString(Qt::ISODate));
        QTest::newRow("daily, all-day: today and the next 8 days")
            << allDayMoment(QStringLiteral("d"), QDate(2025, 1, 1), every(RecurrenceFrequency::daily)) << nineDays;
        QTest::newRow("daily, timed and already past today: 8 days")
            << timedMoment(QStringLiteral("d"), QDateTime(QDate(2025, 1, 1), QTime(9, 0), QTimeZone::utc()),
                           every(RecurrenceFrequency::daily))
            << nineDays.mid(1);
        QTest::newRow("every third day") << allDayMoment(QStringLiteral("d"), QDate(2025, 6, 10),
                                                         every(RecurrenceFrequency::daily, 3))
                                         << QStringList{"2025-06-10", "2025-06-13", "2025-06-16", "2025-06-19"};
        QTest::newRow("one-off 500 days ahead keeps its own date")
            << allDayMoment(QStringLiteral("o"), today.addDays(500))
            << QStringList{today.addDays(500).toString(Qt::ISODate)};
        QTest::newRow("one-off today") << allDayMoment(QStringLiteral("o"), today) << QStringList{"2025-06-10"};
    }
    void occurrenceWindows()
    {
        QFETCH(Moment, moment);
        QFETCH(QStringList, dates);
        const WidgetSnapshot snapshot = build({moment});
        QCOMPARE(snapshot.moments.size(), 1);
        const WidgetMoment &m = snapshot.moments.first();
        QCOMPARE(m.kind, QStringLiteral("countdown"));
        QCOMPARE(datesOf(m), dates);
        for (const WidgetOccurrence &o : m.occurrences) {
            const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(o.at), QTimeZone::utc());
            QCOMPARE(at.date().toString(Qt::ISODate), o.date);
            if (moment.allDay)
                QCOMPARE(at.time(), QTime(0, 0));
        }
        QVERIFY(!m.since);
        QVERIFY(!m.sinceLabel);
    }

    void datesFollowTheCalendarZone()
    {
        // An all-day moment stays on its civil day in the viewer's zone; a timed one is dated
        // where the viewer is.
        const CivilCalendar tokyo(QTimeZone("Asia/Tokyo"));
        const Moment allDay = allDayMoment(QStringLiteral("a"), QDate(2025, 6, 20));
        const Moment timed =
            timedMoment(QStringLiteral("t"), QDateTime(QDate(2025, 6, 20), QTime(20, 0), QTimeZone::utc()));
        const WidgetSnapshot snapshot = build({allDay, timed}, {}, QLocale(QStringLiteral("en")), tokyo);
        QCOMPARE(snapshot.moments.at(0).occurrences.at(0).date, QStringLiteral("2025-06-20"));
        QCOMPARE(snapshot.moments.at(0).occurrences.at(0).at,
                 double(QDateTime(QDate(2025, 6, 20), QTime(0, 0), QTimeZone("Asia/Tokyo")).toMSecsSinceEpoch()));
        QCOMPARE(snapshot.moments.at(1).occurrences.at(0).date, QStringLiteral("2025-06-21"));
        QCOMPARE(snapshot.moments.at(1).occurrences.at(0).label, QStringLiteral("Sat, Jun 21"));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("thisYear");
        QTest::addColumn<QString>("nextYear");
        QTest::newRow("english") << "en"
                                 << "Today"
                                 << "Wed, Jun 11"
                                 << "Thu, Jun 11, 2026";
        QTest::newRow("simplified chinese") << "zh-Hans"
                                            << "就是今天"
                                            << "6月11日周三"
                                            << "2026年6月11日周四";
        QTest::newRow("traditional chinese") << "zh_TW"
                                             << "就是今天"
                                             << "6月11日 週三"
                                             << "2026年6月11日 週四";
        QTest::newRow("french") << "fr"
                                << "Today"
                                << "mer. 11 juin"
                                << "jeu. 11 juin 2026";
        QTest::newRow("no language") << "C"
                                     << "Today"
                                     << "Wed, Jun 11"
                                     << "Thu, Jun 11, 2026";
    }
    void labels()
    {
        QFETCH(QString, locale);
        QFETCH(QString, today);
        QFETCH(QString, thisYear);
        QFETCH(QString, nextYear);
        const Moment yearly = allDayMoment(QStringLiteral("y"), QDate(2020, 6, 11), every(RecurrenceFrequency::yearly));
        const WidgetSnapshot snapshot = build({yearly}, {}, QLocale(locale));
        QCOMPARE(snapshot.labels.today, today);
        const QList<WidgetOccurrence> &o = snapshot.moments.at(0).occurrences;
        QCOMPARE(o.size(), 2);
        QCOMPARE(o.at(0).label, thisYear);
        QCOMPARE(o.at(1).label, nextYear);
    }

    void countUps_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("sinceLabel");
        QTest::newRow("all-day") << allDayMoment(QStringLiteral("u"), QDate(2024, 1, 5), std::nullopt,
                                                 Direction::countup)
                                 << "2024-01-05"
                                 << "Fri, Jan 5, 2024";
        QTest::newRow("this year") << allDayMoment(QStringLiteral("u"), QDate(2025, 3, 1), std::nullopt,
                                                   Direction::countup)
                                   << "2025-03-01"
                                   << "Sat, Mar 1";
        Moment ownZone = timedMoment(QStringLiteral("u"), QDateTime(QDate(2024, 1, 5), QTime(12, 0), QTimeZone::utc()),
                                     std::nullopt, Direction::countup);
        ownZone.timeZone = QStringLiteral("Pacific/Kiritimati");
        QTest::newRow("timed, day in its own zone") << ownZone << "2024-01-06"
                                                    << "Sat, Jan 6, 2024";
        Moment badZone = ownZone;
        badZone.timeZone = QStringLiteral("Mars/Olympus");
        QTest::newRow("timed, unknown zone: the calendar's") << badZone << "2024-01-05"
                                                             << "Fri, Jan 5, 2024";
    }
    void countUps()
    {
        QFETCH(Moment, moment);
        QFETCH(QString, since);
        QFETCH(QString, sinceLabel);
        const WidgetSnapshot snapshot = build({moment});
        const WidgetMoment &m = snapshot.moments.at(0);
        QCOMPARE(m.kind, QStringLiteral("countup"));
        QVERIFY(m.occurrences.isEmpty());
        QCOMPARE(m.since, std::optional<QString>(since));
        QCOMPARE(m.sinceLabel, std::optional<QString>(sinceLabel));
    }

    void linksAndThemes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("url");
        QTest::newRow("space and slash") << "a b/c"
                                         << "quorlin://event/a%20b%2Fc";
        QTest::newRow("marks kept") << "A-z_0.!~*'()"
                                    << "quorlin://event/A-z_0.!~*'()";
        QTest::newRow("multi-byte") << "é日"
                                    << "quorlin://event/%C3%A9%E6%97%A5";
        QTest::newRow("reserved") << "?#%&+"
                                  << "quorlin://event/%3F%23%25%26%2B";
    }
    void linksAndThemes()
    {
        QFETCH(QString, id);
        QFETCH(QString, url);
        Moment m = allDayMoment(id, kNow.date().addDays(2));
        m.type = EventType::travel;
        m.themeId = QStringLiteral("no-longer-a-theme");
        const WidgetMoment w = build({m}).moments.at(0);
        QCOMPARE(w.url, url);
        QCOMPARE(w.themeId, QStringLiteral("travel"));
        QCOMPARE(w.theme, ThemeRegistry::theme(QStringLiteral("travel")));
        QCOMPARE(w.theme.art, QStringLiteral("trip"));
    }

    void snapshotFields()
    {
        Moment m = allDayMoment(QStringLiteral("x"), kNow.date().addDays(1));
        m.pinned = true;
        m.themeId = QStringLiteral("wedding");
        const WidgetSnapshot s = build({m});
        QCOMPARE(s.v, qint64(1));
        QCOMPARE(s.generatedAt, double(kNow.toMSecsSinceEpoch()));
        QCOMPARE(s.bgStyle, QStringLiteral("island"));
        QCOMPARE(s.labels, WidgetLabels::localized(false));
        QCOMPARE(s.moments.at(0).title, QStringLiteral("Moment x"));
        QCOMPARE(s.moments.at(0).themeId, QStringLiteral("wedding"));
        QVERIFY(s.moments.at(0).pinned);
        QVERIFY(s.moments.at(0).allDay);
        // What is built is what a reader gets back.
        QCOMPARE(WidgetSnapshot::fromJson(s.toJson()), s);
        QVERIFY(build({}).moments.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSnapshotBuild)
#include "tst_snapshotbuild.moc"
