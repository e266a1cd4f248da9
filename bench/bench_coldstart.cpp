// Cold start of the application to the first painted frame of the main window with 1,000 stored
// moments. Each sample is a fresh process (this program run with --child), so nothing is warm but
// the file cache. Reports the time from the child's entry to the end of the first paint of the
// moments page, and the time from spawning the process to that paint. Target: under 250 ms.
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/MomentStorage.h"
#include "QuorlinMacState/UserDefaults.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMac/window/MomentsStage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int momentCount = 1000;
constexpr int samples = 9;

using Clock = std::chrono::steady_clock;

QList<Moment> manyMoments()
{
    QList<Moment> moments;
    const QDateTime base = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < momentCount; ++i) {
        Moment moment;
        moment.id = QStringLiteral("bench-%1").arg(i, 4, 10, QLatin1Char('0'));
        moment.title = QStringLiteral("Moment number %1").arg(i);
        moment.date = base.addDays((i * 37) % 900 - 200);
        moment.type = EventType(i % 23);
        moment.direction = i % 5 == 0 ? Direction::countup : Direction::countdown;
        if (i % 7 == 0)
            moment.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        moment.pinned = i % 97 == 0;
        moments.append(moment);
    }
    return moments;
}

// Paints stop the clock: the first paint of the moments page, measured once it returned.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(Clock::time_point start) : m_start(start) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
                std::printf("painted %.2f\n", ms);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point m_start;
    bool m_seen = false;
};

int child(int argc, char *argv[], const QString &store)
{
    const Clock::time_point start = Clock::now();
    QApplication app(argc, argv);
    DesktopModel::Environment environment;
    environment.applicationSupport = store + QStringLiteral("/support");
    DesktopModel model(std::make_unique<UserDefaults>(store + QStringLiteral("/defaults.ini")), environment);
    if (model.moments().size() != momentCount) {
        std::fprintf(stderr, "the store holds %lld moments\n", qlonglong(model.moments().size()));
        return 1;
    }
    DesktopEnvironment::apply(model);
    MainWindow window(model);
    FirstPaint stop(start);
    window.stage()->installEventFilter(&stop);
    window.show();
    return app.exec();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    QTemporaryDir store;
    {
        UserDefaults defaults(store.filePath(QStringLiteral("defaults.ini")));
        defaults.setData(QStringLiteral("mac.moments"), MomentStorage::encodeList(manyMoments()));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the model publishes stays in the scratch folder.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = store.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
    }
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QList<double> inProcess;
    QList<double> withSpawn;
    for (int i = 0; i < samples; ++i) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), store.path()});
        if (!process.waitForReadyRead(30000)) {
            std::fprintf(stderr, "the child painted nothing\n");
            return 1;
        }
        const double spawned = timer.nsecsElapsed() / 1e6;
        const QByteArray line = process.readLine().trimmed();
        process.waitForFinished(30000);
        if (!line.startsWith("painted ")) {
            std::fprintf(stderr, "unexpected child output: %s\n", line.constData());
            return 1;
        }
        inProcess.append(line.mid(8).toDouble());
        withSpawn.append(spawned);
    }
    std::printf("cold start to first paint, %d moments, %s platform, median of %d runs:\n", momentCount,
                qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"))), samples);
    std::printf("  from the program's entry: %.1f ms (min %.1f, max %.1f)\n", median(inProcess),
                *std::min_element(inProcess.begin(), inProcess.end()), *std::max_element(inProcess.begin(), inProcess.end()));
    std::printf("  from spawning the process: %.1f ms\n", median(withSpawn));
    std::printf("  target: under 250 ms %s\n", median(withSpawn) < 250 ? "(met)" : "(missed)");
    return 0;
}
