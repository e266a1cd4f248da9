// Personal sync of 10,000 queued changes to the loopback fake server: time per round and in all.
// Target: under 2 s in all (median of the runs), with the client's share of it printed. A timing program rather than a Google Benchmark case: the run needs
// the event loop and a fresh engine and server each time.
#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/FakeCloud.h"
#include "tests/support/FakeSyncStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int repeats = 5;
    std::vector<double> totals, shares;
    for (int run = 0; run < repeats; ++run) {
        QTemporaryDir dir;
        FakeCloud cloud;
        FakeSyncStore store;
        store.attach(cloud);
        cloud.addAccount({QStringLiteral("acc"), CloudRegion::eu, {}, {}});
        const CloudSession session = cloud.sessionFor(QStringLiteral("acc"));
        QNetworkAccessManager nam;
        const CloudSyncClient client(&nam);

        PersonalMomentSync engine(dir.filePath(QStringLiteral("PersonalSync/state.json")));
        QList<Moment> moments;
        moments.reserve(count);
        for (int i = 0; i < count; ++i) {
            Moment m;
            m.id = QStringLiteral("moment-%1").arg(i, 6, 10, QLatin1Char('0'));
            m.title = QStringLiteral("Moment number %1").arg(i);
            m.type = EventType::birthday;
            m.allDay = true;
            const QDate day = QDate(2027, 1, 1).addDays(i % 365);
            m.civilDate = day.toString(Qt::ISODate);
            m.date = QDateTime(day, QTime(0, 0), QTimeZone::systemTimeZone());
            m.notes = QStringLiteral("Notes of moment %1").arg(i);
            moments.append(m);
        }
        QElapsedTimer queue;
        queue.start();
        engine.upsert(moments);
        const qint64 queueMs = queue.elapsed();

        QList<qint64> marks;
        QElapsedTimer clock;
        QObject::connect(&cloud.http(), &LoopbackHttpServer::requestReceived, &cloud,
                         [&] { marks.append(clock.nsecsElapsed()); });
        qint64 applied = 0;
        clock.start();
        TestSupport::await(
            engine.sync(client, session, [&](const QList<PersonalMomentSync::Update> &u) { applied += u.size(); }),
            120000);
        const double totalMs = clock.nsecsElapsed() / 1e6;
        marks.append(clock.nsecsElapsed());
        double slowest = 0;
        for (qsizetype i = 1; i < marks.size(); ++i)
            slowest = std::max(slowest, (marks[i] - marks[i - 1]) / 1e6);
        const qsizetype rounds = marks.size() - 1;
        const double serverMs = store.handlingNanoseconds / 1e6;
        const double clientShare = (totalMs - serverMs) / totalMs;
        std::printf("run %d: %d changes queued in %lld ms (one state write); sync: %lld rounds, %.1f ms per round "
                    "(slowest %.1f ms), %.0f ms in all, server %.0f ms, client %.0f%%; %lld updates applied; "
                    "outbox left %lld\n",
                    run + 1, count, static_cast<long long>(queueMs), static_cast<long long>(rounds),
                    rounds ? totalMs / rounds : 0.0, slowest, totalMs, serverMs, clientShare * 100,
                    static_cast<long long>(applied), static_cast<long long>(engine.state().outbox.size()));
        totals.push_back(totalMs);
        shares.push_back(clientShare);
    }
    std::sort(totals.begin(), totals.end());
    std::sort(shares.begin(), shares.end());
    const double median = totals[totals.size() / 2];
    std::printf("median of %d: %.0f ms in all (min %.0f ms; target < 2000 ms), client's share %.0f%%\n", repeats,
                median, totals.front(), shares[shares.size() / 2] * 100);
    return median < 2000 ? 0 : 1;
}
