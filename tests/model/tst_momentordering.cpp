#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/MomentOrdering.h"

#include <QtTest>

namespace {
const CivilCalendar zurich{QTimeZone("Europe/Zurich")};
const QDateTime now = QDateTime(QDate(2025, 6, 15), QTime(12, 0), QTimeZone("Europe/Zurich")).toUTC();

Moment make(const QString &id, int dayOffset, Direction direction = Direction::countdown, bool pinned = false)
{
    Moment m;
    m.id = id;
    m.title = id;
    m.date = zurich.startOfDay(QDate(2025, 6, 15).addDays(dayOffset));
    m.direction = direction;
    m.pinned = pinned;
    m.allDay = true;
    m.captureCivilDate(zurich);
    return m;
}

QStringList ids(const QList<Moment> &moments)
{
    QStringList result;
    for (const Moment &m : moments)
        result << m.id;
    return result;
}
}

class TestMomentOrdering : public QObject
{
    Q_OBJECT
private slots:
    void sortOrder()
    {
        Moment yearly = make("yearly", -300); // next on 2026-04-20
        yearly.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        const QList<Moment> list{
            make("soon", 3),
            make("b0", 10),
            make("a1", 10),
            make("passed", -2),
            make("countup-pinned", -50, Direction::countup, true),
            make("pinned-later", 40, Direction::countdown, true),
            yearly,
            make("countup", -1, Direction::countup),
        };
        // Pinned first; then soonest key; count-ups and passed one-offs by their own date; ties by id.
        QCOMPARE(ids(MomentOrdering::sort(list, now, zurich)),
                 (QStringList{"countup-pinned", "pinned-later", "passed", "countup", "soon", "a1", "b0", "yearly"}));
    }

    void tiesKeepInputOrderAndUseCodePointOrder()
    {
        Moment first = make("same", 5);
        first.title = "first";
        Moment second = make("same", 5);
        second.title = "second";
        const QList<Moment> sorted =
            MomentOrdering::sort({first, make("\uFF21", 5), second, make("\U0001F600", 5)}, now, zurich);
        QCOMPARE(sorted[0].title, QStringLiteral("first"));
        QCOMPARE(sorted[1].title, QStringLiteral("second"));
        // U+FF21 is below U+1F600, though its UTF-16 unit is above the surrogates.
        QCOMPARE(sorted[2].id, QStringLiteral("\uFF21"));
        QVERIFY(MomentOrdering::codePointLess("a", "ab"));
        QVERIFY(!MomentOrdering::codePointLess("ab", "ab"));
        QVERIFY(MomentOrdering::codePointLess("B", "a"));
    }

    void activeMomentsDropPassedOneOffs()
    {
        const QList<Moment> list{make("ended-yesterday", -1), make("began-yesterday", -1, Direction::countup),
                                 make("today", 0)};
        QCOMPARE(ids(MomentOrdering::activeMoments(list, now, zurich)), (QStringList{"began-yesterday", "today"}));
    }

    void featured_data()
    {
        QTest::addColumn<QList<Moment>>("moments");
        QTest::addColumn<std::optional<QString>>("activePinnedID");
        QTest::addColumn<QString>("featured");
        const QList<Moment> mixed{make("up", -10, Direction::countup), make("down", 5),
                                  make("p2", 20, Direction::countdown, true),
                                  make("p1", 8, Direction::countdown, true)};
        QTest::newRow("active pinned id wins") << mixed << std::optional<QString>("p2") << "p2";
        QTest::newRow("unpinned active id is ignored") << mixed << std::optional<QString>("down") << "p1";
        QTest::newRow("first pinned") << mixed << std::optional<QString>() << "p1";
        const QList<Moment> unpinned{make("up", -10, Direction::countup), make("down", 5)};
        QTest::newRow("first countdown before earlier count-ups") << unpinned << std::optional<QString>() << "down";
        QTest::newRow("only count-ups") << QList<Moment>{make("up", -10, Direction::countup)}
                                        << std::optional<QString>() << "up";
        QTest::newRow("nothing active") << QList<Moment>{make("gone", -3)} << std::optional<QString>() << "";
    }
    void featured()
    {
        QFETCH(QList<Moment>, moments);
        QFETCH(std::optional<QString>, activePinnedID);
        QFETCH(QString, featured);
        const std::optional<Moment> got = MomentOrdering::resolveFeatured(moments, activePinnedID, now, zurich);
        QCOMPARE(got ? got->id : QString(), featured);
    }

    void nextActivePinned()
    {
        const QList<Moment> list{make("p1", 3, Direction::countdown, true), make("p2", 6, Direction::countdown, true),
                                 make("gone", -4, Direction::countdown, true), make("u", 1)};
        QCOMPARE(MomentOrdering::nextActivePinnedID("p1", QString("p2"), list, now, zurich), QString("p2"));
        QCOMPARE(MomentOrdering::nextActivePinnedID("p1", QString("p1"), list, now, zurich), QString("p2"));
        QCOMPARE(MomentOrdering::nextActivePinnedID("p2", std::nullopt, list, now, zurich), QString("p1"));
        QCOMPARE(MomentOrdering::nextActivePinnedID("p1", QString("gone"), list, now, zurich), QString("p2"));
        const QList<Moment> alone{make("p1", 3, Direction::countdown, true), make("u", 1)};
        QCOMPARE(MomentOrdering::nextActivePinnedID("p1", QString("p1"), alone, now, zurich), std::nullopt);
    }

    void pins()
    {
        const QList<Moment> list{make("a", 1), make("dup", 2, Direction::countdown, true),
                                 make("dup", 3, Direction::countdown, true)};
        const auto unchanged = MomentOrdering::setPinned("dup", true, list);
        QVERIFY(!unchanged.changed);
        QCOMPARE(unchanged.moments, list);
        const auto set = MomentOrdering::setPinned("dup", false, list);
        QVERIFY(set.changed);
        QVERIFY(!set.moments[1].pinned);
        QVERIFY(set.moments[2].pinned); // only the first with that id
        QCOMPARE(*set.changed, set.moments[1]);
        const auto toggled = MomentOrdering::togglePin("a", list);
        QVERIFY(toggled.isPinned);
        QVERIFY(toggled.moments[0].pinned);
        QCOMPARE(toggled.changed->id, QStringLiteral("a"));
        const auto unknown = MomentOrdering::togglePin("zzz", list);
        QVERIFY(!unknown.isPinned);
        QVERIFY(!unknown.changed);
        QCOMPARE(unknown.moments, list);
        const auto toggledDup = MomentOrdering::togglePin("dup", list);
        QVERIFY(!toggledDup.isPinned);
        QVERIFY(toggledDup.moments[2].pinned);
    }
};

QTEST_GUILESS_MAIN(TestMomentOrdering)
#include "tst_momentordering.moc"
