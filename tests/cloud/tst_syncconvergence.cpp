#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/CloudTransportError.h"
#include "QuorlinMacCore/cloud/sync/MomentRecord.h"
#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/FakeCloud.h"
#include "tests/support/FakeSyncStore.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <memory>

using Update = PersonalMomentSync::Update;

namespace {
// One device: its moment list (what the desktop model would hold) and its engine.
struct Device {
    QString name;
    std::unique_ptr<PersonalMomentSync> engine;
    QMap<QString, Moment> moments;
    int created = 0;

    void apply(const QList<Update> &updates)
    {
        for (const Update &u : updates) {
            if (u.kind == Update::Kind::remove)
                moments.remove(u.id);
            else
                moments.insert(u.id, *u.moment);
        }
    }
};

// The fields the schedule edits, compared across devices and with the server.
const QStringList editedKeys = {QStringLiteral("title"), QStringLiteral("notes"), QStringLiteral("pinned"),
                                QStringLiteral("type"), QStringLiteral("date")};

// A write of one field as stamped by an engine.
struct Write {
    QJsonValue value;
    QString stamp;
};
}

// Several devices edit and sync the same account in a seeded random order against the fake
// server, which drops replies after doing the work (so requests repeat), pages in small steps and
// meets varied batch limits. Afterwards every device holds the same moments, every outbox is empty,
// and every field holds the value of its latest stamped write (no acknowledged edit is lost).
class TestSyncConvergence : public QObject
{
    Q_OBJECT

    QNetworkAccessManager nam;

    static Moment newMoment(const QString &id, QRandomGenerator &rng)
    {
        Moment m;
        m.id = id;
        m.title = QStringLiteral("Moment %1").arg(rng.bounded(1000));
        m.type = allCases<EventType>().at(int(rng.bounded(allCases<EventType>().size())));
        m.allDay = true;
        const QDate day = QDate(2027, 1, 1).addDays(rng.bounded(365));
        m.civilDate = day.toString(Qt::ISODate);
        m.date = QDateTime(day, QTime(0, 0), QTimeZone::systemTimeZone());
        return m;
    }

    // The stamped writes an edit queued: read back from the engine's outbox after the edit.
    static void recordWrites(const Device &d, const QString &id, const SyncClock &before, QHash<QString, Write> &latest)
    {
        const auto entry = d.engine->state().outbox.constFind(id);
        if (entry == d.engine->state().outbox.constEnd())
            return;
        for (auto f = entry->change.f.begin(); f != entry->change.f.end(); ++f) {
            if (f->c == before || f->c.wall() < before.wall()
                || (f->c.wall() == before.wall() && f->c.counter() <= before.counter()))
                continue; // queued by an earlier edit
            const QString key = id + u'/' + f.key();
            const QString stamp = f->c.stamp();
            if (!latest.contains(key) || stamp > latest.value(key).stamp)
                latest.insert(key, {f->v.value(), stamp});
        }
    }

    void runSchedule(quint32 seed, int deviceCount, int steps)
    {
        QRandomGenerator rng(seed);
        QTemporaryDir dir;
        FakeCloud cloud;
        FakeSyncStore store;
        cloud.addAccount({QStringLiteral("acc"), CloudRegion::us, {}, {}});
        const CloudSession session = cloud.sessionFor(QStringLiteral("acc"));
        bool faults = true;
        int dropped = 0;
        cloud.syncHandler = [&](CloudRegion, const QString &account, const LoopbackHttpServer::Request &r) {
            store.pageSize = 1 + int(rng.bounded(4));
            LoopbackHttpServer::Reply reply = store.handle(account, r);
            if (faults && rng.bounded(100) < 25) {
                reply.drop = true; // the work is done, the answer is lost
                ++dropped;
            }
            return reply;
        };
        CloudSyncClient client(&nam);

        std::vector<Device> devices(deviceCount);
        for (int i = 0; i < deviceCount; ++i) {
            devices[i].name = QStringLiteral("d%1").arg(i);
            devices[i].engine = std::make_unique<PersonalMomentSync>(dir.filePath(devices[i].name + ".json"));
            devices[i].engine->setLimits({1 + int(rng.bounded(4)), qsizetype(2000 + rng.bounded(6000))});
        }
        QHash<QString, Write> latest; // "id/field" -> the write with the largest stamp

        const auto sync = [&](Device &d) {
            try {
                TestSupport::await(d.engine->sync(client, session, [&d](const QList<Update> &u) { d.apply(u); }));
            } catch (const CloudTransportError &) {
                // A dropped reply: the next run repeats the request.
            }
        };

        for (int step = 0; step < steps; ++step) {
            Device &d = devices[int(rng.bounded(deviceCount))];
            const int action = int(rng.bounded(100));
            const SyncClock before = d.engine->state().clock;
            if (action < 20 || d.moments.isEmpty()) {
                const QString id = d.name + QStringLiteral("-m") + QString::number(++d.created);
                const Moment m = newMoment(id, rng);
                d.engine->upsert(m);
                d.moments.insert(id, m);
                recordWrites(d, id, before, latest);
            } else if (action < 55) {
                const QString id = d.moments.keys().at(int(rng.bounded(d.moments.size())));
                Moment m = d.moments.value(id);
                switch (rng.bounded(3)) {
                case 0: m.title = QStringLiteral("Edited %1 by %2").arg(step).arg(d.name); break;
                case 1: m.notes = QStringLiteral("note %1").arg(step); break;
                default: m.pinned = !m.pinned; break;
                }
                d.engine->upsert(m);
                d.moments.insert(id, m);
                recordWrites(d, id, before, latest);
            } else if (action < 62) {
                const QString id = d.moments.keys().at(int(rng.bounded(d.moments.size())));
                d.engine->remove(d.moments.value(id));
                d.moments.remove(id);
                recordWrites(d, id, before, latest);
            } else {
                sync(d);
            }
        }

        // Quiet network: every device syncs until nothing is left anywhere.
        faults = false;
        for (int round = 0; round < 3; ++round)
            for (Device &d : devices)
                sync(d);

        QVERIFY2(dropped > 0, "the schedule never dropped a reply");
        const FakeSyncStore::Account &server = store.accounts.value(QStringLiteral("acc"));
        for (const Device &d : devices)
            QVERIFY2(d.engine->state().outbox.isEmpty(), qPrintable(d.name + QStringLiteral(" kept changes")));

        // Every field holds its latest stamped write.
        for (auto it = latest.begin(); it != latest.end(); ++it) {
            const QString id = it.key().section(u'/', 0, 0);
            const QString field = it.key().section(u'/', 1);
            const auto record = server.records.constFind(QStringLiteral("events/") + id);
            QVERIFY2(record != server.records.constEnd(), qPrintable(id));
            QCOMPARE(record->fields.value(field).c, it->stamp);
            QCOMPARE(record->fields.value(field).v, it->value);
        }

        // All devices hold the same moments: the server's records that are not deleted.
        QSet<QString> live;
        for (const FakeSyncStore::Record &r : server.records)
            if (!r.fields.value(QStringLiteral("deletedAt")).v.isDouble())
                live.insert(r.id);
        for (const Device &d : devices) {
            QCOMPARE(QSet<QString>(d.moments.keyBegin(), d.moments.keyEnd()), live);
            for (const Moment &m : d.moments) {
                const CloudRecordData mine = MomentRecord::projection(m, 0);
                const auto record = server.records.value(QStringLiteral("events/") + m.id);
                for (const QString &key : editedKeys)
                    QVERIFY2(mine.value(key) == CloudJSON(record.fields.value(key).v),
                             qPrintable(d.name + u' ' + m.id + u' ' + key));
            }
        }
    }

private slots:
    void converges_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("devices");
        QTest::addColumn<int>("steps");
        QTest::newRow("two devices, seed 1") << quint32(1) << 2 << 160;
        QTest::newRow("three devices, seed 7") << quint32(7) << 3 << 220;
        QTest::newRow("three devices, seed 2027") << quint32(2027) << 3 << 220;
    }
    void converges()
    {
        QFETCH(quint32, seed);
        QFETCH(int, devices);
        QFETCH(int, steps);
        runSchedule(seed, devices, steps);
    }
};

QTEST_GUILESS_MAIN(TestSyncConvergence)
#include "tst_syncconvergence.moc"
