#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"
#include "tests/support/FakeCloud.h"
#include "tests/support/FakeSyncStore.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// A syncing process killed (SIGKILL) at random points resumes on its next start with nothing lost:
// the server ends with every moment once and as written, and the state on disk has nothing queued.
class TestSyncCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedAnywhereResumesWithNothingLost()
    {
        constexpr int count = 600;
        QTemporaryDir dir;
        FakeCloud cloud;
        FakeSyncStore store;
        store.attach(cloud);
        store.pageSize = 40;
        cloud.addAccount({QStringLiteral("acc"), CloudRegion::eu, {}, {}});
        const CloudSession session = cloud.sessionFor(QStringLiteral("acc"));
        const QString statePath = dir.filePath(QStringLiteral("PersonalSync/state.json"));
        const QString appliedLog = dir.filePath(QStringLiteral("applied.log"));
        const QStringList arguments{statePath, CloudRegion(CloudRegion::eu).apiBase(),
                                    QString::fromUtf8(session.toJsonBytes()), QString::number(count), appliedLog};

        // Each start is killed once the server has received its k-th request (and a moment more),
        // so the kills land inside the run: before a reply arrives, while one is applied, or while
        // the round is written. Later starts are left to finish.
        QRandomGenerator random(20261231);
        int kills = 0;
        bool finished = false;
        for (int start = 0; start < 40 && !finished; ++start) {
            QProcess child;
            int requests = 0;
            const QMetaObject::Connection counting =
                connect(&cloud.http(), &LoopbackHttpServer::requestReceived, this, [&requests] { ++requests; });
            const auto stopCounting = qScopeGuard([&] { disconnect(counting); });
            QSignalSpy done(&child, &QProcess::finished);
            child.start(QStringLiteral(QUORLIN_SYNC_CHILD), arguments);
            QVERIFY(child.waitForStarted());
            if (start < 15) {
                const int k = int(random.bounded(1, 4));
                QVERIFY(QTest::qWaitFor([&] { return requests >= k || !done.isEmpty(); }, 30000));
                if (done.isEmpty()) {
                    const int extra = int(random.bounded(0, 4));
                    if (extra > 0)
                        done.wait(extra);
                }
                if (done.isEmpty()) {
                    child.kill();
                    QVERIFY(child.waitForFinished(5000));
                    ++kills;
                    continue;
                }
            } else if (done.isEmpty()) {
                QVERIFY(done.wait(60000));
            }
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            finished = true;
        }
        QVERIFY(finished);
        qInfo("%d kills before the run got to its end", kills);
        QVERIFY2(kills >= 5, qPrintable(QStringLiteral("only %1 kills").arg(kills)));

        // Nothing lost on the server, and nothing there twice.
        const FakeSyncStore::Account &account = store.accounts.value(QStringLiteral("acc"));
        QCOMPARE(account.records.size(), count);
        for (int i = 0; i < count; ++i) {
            const QString id = QStringLiteral("CRASH-%1").arg(i, 4, 10, QLatin1Char('0'));
            QCOMPARE(store.data(QStringLiteral("acc"), id).value(QStringLiteral("title")).toString(),
                     QStringLiteral("Moment %1").arg(i));
        }
        // The state on disk (file and journal) has nothing left to send and knows every record.
        PersonalMomentSync resumed(statePath);
        QVERIFY(resumed.state().outbox.isEmpty());
        QCOMPARE(resumed.state().metadata.size(), count);
        for (const PersonalSyncState::Metadata &entry : resumed.state().metadata)
            QVERIFY(entry.synced);
    }
};

QTEST_GUILESS_MAIN(TestSyncCrash)
#include "tst_synccrash.moc"
