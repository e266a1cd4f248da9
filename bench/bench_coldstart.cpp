// Cold start of the application to the first painted frame of the main window with 1,000 and with
// 10,000 stored moments, against a bare Qt Widgets window of the same size and flags built by this
// program (the anchor). Each sample is a fresh process (this program run with --child or --bare),
// taken in turn with the anchor so a drifting machine slows both; the ratio is taken pair by pair.
// Targets: at most 2x the bare window with 1,000 moments, 2.5x with 10,000.
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/MomentStorage.h"
#include "QuorlinMacState/UserDefaults.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMac/window/MomentsStage.h"

#include <QApplication>
#include <QMainWindow>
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
#include <optional>

namespace {

constexpr int samples = 11;

using Clock = std::chrono::steady_clock;

QList<Moment> manyMoments(int momentCount)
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

// The anchor: an empty main window of the app's size and flags, to its first paint.
int bare(int argc, char *argv[])
{
    const Clock::time_point start = Clock::now();
    QApplication app(argc, argv);
    QMainWindow window;
    auto *page = new QWidget;
    window.setCentralWidget(page);
    window.resize(1180, 760);
    FirstPaint stop(start);
    page->installEventFilter(&stop);
    window.show();
    return app.exec();
}

int child(int argc, char *argv[], const QString &store, int momentCount)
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

// One sample: from spawning the process to its report of the first paint, as a user waits for it
// (loading the program and its libraries included).
std::optional<double> sample(const QProcessEnvironment &environment, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForReadyRead(30000))
        return std::nullopt;
    const double spawned = timer.nsecsElapsed() / 1e6;
    const QByteArray line = process.readLine().trimmed();
    process.waitForFinished(30000);
    if (!line.startsWith("painted "))
        return std::nullopt;
    return spawned;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    if (argc == 2 && qstrcmp(argv[1], "--bare") == 0)
        return bare(argc, argv);
    // A lasting store to profile one child by hand: --store <folder> <count>.
    if (argc == 4 && qstrcmp(argv[1], "--store") == 0) {
        QCoreApplication app(argc, argv);
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        UserDefaults defaults(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/defaults.ini"));
        return defaults.setData(QStringLiteral("mac.moments"), MomentStorage::encodeList(manyMoments(atoi(argv[3])))) ? 0 : 1;
    }

    QCoreApplication app(argc, argv);
    bool allMet = true;
    for (const auto &[momentCount, target] : {std::pair{1000, 2.0}, std::pair{10000, 2.5}}) {
        QTemporaryDir store;
        {
            UserDefaults defaults(store.filePath(QStringLiteral("defaults.ini")));
            defaults.setData(QStringLiteral("mac.moments"), MomentStorage::encodeList(manyMoments(momentCount)));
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

        QList<double> app, anchor, ratios;
        for (int i = 0; i < samples; ++i) {
            const auto a = sample(environment, {QStringLiteral("--child"), store.path(), QString::number(momentCount)});
            const auto b = sample(environment, {QStringLiteral("--bare")});
            if (!a || !b) {
                std::fprintf(stderr, "a child painted nothing\n");
                return 1;
            }
            app.append(*a);
            anchor.append(*b);
            ratios.append(*a / *b);
        }
        const double ratio = median(ratios);
        allMet = allMet && ratio <= target;
        std::printf("cold start to first paint, %d moments, %s platform, median of %d paired runs:\n", momentCount,
                    qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"))), samples);
        std::printf("  app %.1f ms (min %.1f), bare window %.1f ms (min %.1f): %.2fx (min %.2fx; target <= %.1fx %s)\n",
                    median(app), *std::min_element(app.begin(), app.end()), median(anchor),
                    *std::min_element(anchor.begin(), anchor.end()), ratio,
                    *std::min_element(ratios.begin(), ratios.end()), target, ratio <= target ? "met" : "missed");
    }
    return allMet ? 0 : 1;
}
