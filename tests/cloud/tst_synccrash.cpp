#include "tests/support/FakeCloud.h"
#include "tests/support/FakeSyncStore.h"
#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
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
        constexpr int count = 300;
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

        QRandomGenerator random(20261231);
        int kills = 0;
        bool finished = false;
        for (int start = 0; start < 60 && !finished; ++start) {
            QProcess child;
            child.start(QStringLiteral(QUORLIN_SYNC_CHILD), arguments);
            QVERIFY(child.waitForStarted());
            QSignalSpy done(&child, &QProcess::finished);
            // Later starts get longer, so the run always gets to its end.
            const int patience = start < 40 ? int(random.bounded(5, 120)) : 30000;
            if (!done.wait(patience)) {
                child.kill();
                QVERIFY(child.waitForFinished(5000));
                ++kills;
                continue;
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
