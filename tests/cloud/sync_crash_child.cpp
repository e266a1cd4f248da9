// A syncing process for the crash test: queues COUNT moments on its first start, then syncs them
// to the loopback cloud in small rounds. The test kills it at random points and starts it again.
#include "QuorlinMacCore/cloud/CloudRegion.h"
#include "QuorlinMacCore/cloud/CloudSession.h"
#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/sync/PersonalMomentSync.h"
#include "tests/support/AwaitTask.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTimeZone>

// The five arguments are, in order, the state path, the API address for the eu region, the session
// as JSON, the number of moments and the path of the applied log. The exit code tells the parent
// how far the run got: 2 for a wrong argument count, 3 when the log cannot be opened, 4 when
// entries are still queued after the sync, 0 when the outbox is empty.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    const QString statePath = args[1];
    CloudRegion::setApiBase(CloudRegion::eu, args[2]);
    const CloudSession session = CloudSession::fromJson(QJsonDocument::fromJson(args[3].toUtf8()).object());
    const int count = args[4].toInt();
    const QString appliedLog = args[5];

    PersonalMomentSync engine(statePath);
    engine.setLimits({25, 1 << 20});
    // Empty metadata marks a first start. After a restart the state loaded from statePath already
    // holds the moments, so they are not queued a second time.
    if (engine.state().metadata.isEmpty()) {
        QList<Moment> moments;
        for (int i = 0; i < count; ++i) {
            Moment m;
            // Ids depend on the index alone, so i = 7 gives CRASH-0007 and the parent can work out
            // the full set from the count.
            m.id = QStringLiteral("CRASH-%1").arg(i, 4, 10, QLatin1Char('0'));
            m.title = QStringLiteral("Moment %1").arg(i);
            m.allDay = true;
            const QDate day = QDate(2027, 1, 1).addDays(i);
            m.civilDate = day.toString(Qt::ISODate);
            m.date = QDateTime(day, QTime(0, 0), QTimeZone::utc());
            moments.append(m);
        }
        engine.upsert(moments);
    }
    QNetworkAccessManager network;
    const CloudSyncClient client(&network);
    QFile log(appliedLog);
    // Append keeps the ids that earlier, killed runs wrote.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return 3;
    TestSupport::await(engine.sync(client, session,
                                   [&log](const QList<PersonalMomentSync::Update> &updates) {
                                       for (const PersonalMomentSync::Update &update : updates)
                                           log.write(update.id.toUtf8() + '\n');
                                       // The flush hands the lines to the system before the
                                       // callback returns, so a later kill of this process cannot
                                       // lose them from QFile's buffer.
                                       log.flush();
                                   }),
                       60000);
    return engine.state().outbox.isEmpty() ? 0 : 4;
}
