// Cold start of the application to the first painted frame of the main window with 1,000 and with
// 10,000 stored moments, against a bare Qt Widgets window of the same size and flags built by this
// program (the anchor). Each sample is a fresh process (this program run with --child, which starts
// the program the way a user does, or --bare), taken in turn with the anchor so a drifting machine
// slows both; the ratio is taken pair by pair.
// Targets: at most 2x the bare window with 1,000 moments, 2.5x with 10,000, on a display server (a private X
// server when the machine has one); the offscreen platform is shown beside it.
#include "QuorlinMac/entry/QuorlinLauncher.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMacCore/cloud/CloudRegion.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/DesktopSettings.h"
#include "QuorlinMacState/MomentStorage.h"
#include "QuorlinMacState/UserDefaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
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

// The first paint of the moments page stops the clock, measured once it returned. It watches the
// whole application, as the page is built by whichever path starts the program.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(Clock::time_point start) : m_start(start) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->objectName() == QLatin1String("momentsStage")) {
            m_seen = true;
            auto *window = qobject_cast<MainWindow *>(static_cast<QWidget *>(watched)->window());
            const qsizetype moments = window ? window->model().moments().size() : 0;
            QTimer::singleShot(0, this, [this, moments, window] {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
                // A picture of the first frame, to compare before and after a change (by hand).
                if (const QString picture = qEnvironmentVariable("QUORLIN_COLDSTART_PICTURE");
                    window && !picture.isEmpty())
                    window->grab().save(picture);
                std::printf("painted %.2f %lld\n", ms, qlonglong(moments));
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

Clock::time_point processStart;

void watchFirstPaint() { QCoreApplication::instance()->installEventFilter(new FirstPaint(processStart)); }

// The anchor: an empty main window of the app's size and flags, to its first paint.
int bare(int argc, char *argv[])
{
    processStart = Clock::now();
    QApplication app(argc, argv);
    watchFirstPaint();
    QMainWindow window;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("momentsStage"));
    window.setCentralWidget(page);
    window.resize(1180, 760);
    window.show();
    return app.exec();
}

// The program as a user starts it (single instance, tray, clock, catalogue refresh included), over
// the store the parent left in the scratch configuration folder.
int child(char *argv[])
{
    processStart = Clock::now();
    // Nothing leaves the machine: a catalogue refresh finds no server.
    for (const CloudRegion region : {CloudRegion::eu, CloudRegion::us})
        CloudRegion::setApiBase(region, QStringLiteral("http://127.0.0.1:9"));
    qAddPreRoutine(watchFirstPaint);
    return QuorlinLauncher::main(1, argv);
}

// Where the launched program reads its preferences below a configuration folder.
QString storeFolder(const QString &configHome) { return configHome + QStringLiteral("/Quorlin/Quorlin/defaults"); }

bool writeStore(const QString &configHome, int momentCount)
{
    UserDefaults defaults(storeFolder(configHome));
    return defaults.setData(QStringLiteral("mac.moments"), MomentStorage::encodeList(manyMoments(momentCount)));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// One sample: from spawning the process to its report of the first paint, as a user waits for it
// (loading the program and its libraries included).
std::optional<double> sample(const QProcessEnvironment &environment, const QStringList &arguments,
                             std::optional<int> momentCount = std::nullopt)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // The platform's own warnings are shown only when the sample fails.
    const auto failed = [&process] {
        const QByteArray errors = process.readAllStandardError();
        std::fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
        return std::nullopt;
    };
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForReadyRead(30000))
        return failed();
    const double spawned = timer.nsecsElapsed() / 1e6;
    const QByteArray line = process.readLine().trimmed();
    process.waitForFinished(30000);
    if (!line.startsWith("painted "))
        return failed();
    if (momentCount && line.split(' ').value(2).toInt() != *momentCount) {
        std::fprintf(stderr, "the launched program shows %s moments\n", line.split(' ').value(2).constData());
        return failed();
    }
    return spawned;
}

struct Platform {
    QString name;
    QString display; // for xcb: the X display
};

// A private X server for the samples, or none when this machine has none.
std::unique_ptr<QProcess> privateDisplay()
{
    auto server = std::make_unique<QProcess>();
    // The server writes the number of the display it took once it is ready.
    server->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server->waitForStarted(5000))
        return nullptr;
    QByteArray number;
    while (!number.contains('\n') && server->waitForReadyRead(10000))
        number += server->readAllStandardOutput();
    if (number.trimmed().isEmpty()) {
        server->kill();
        server->waitForFinished();
        return nullptr;
    }
    server->setProperty("display", QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
    return server;
}

// Paired samples of the program and the bare window on one platform; the ratio against the target
// (judged or only shown), or nothing when a sample failed.
std::optional<bool> measure(const Platform &platform, int momentCount, double target, bool judged)
{
    QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the program reads and writes stays in the scratch folder.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = scratch.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
    }
    if (!writeStore(environment.value(QStringLiteral("XDG_CONFIG_HOME")), momentCount)) {
        std::fprintf(stderr, "the store could not be written\n");
        return std::nullopt;
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.name);
    if (!platform.display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), platform.display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }

    QList<double> app, anchor, ratios;
    for (int i = 0; i < samples; ++i) {
        const auto a = sample(environment, {QStringLiteral("--child")}, momentCount);
        const auto b = sample(environment, {QStringLiteral("--bare")});
        if (!a || !b) {
            std::fprintf(stderr, "a child painted nothing\n");
            return std::nullopt;
        }
        app.append(*a);
        anchor.append(*b);
        ratios.append(*a / *b);
    }
    const double ratio = median(ratios);
    std::printf("cold start to first paint, %d moments, %s platform, median of %d paired runs:\n", momentCount,
                qPrintable(platform.display.isEmpty() ? platform.name
                                                      : platform.name + QStringLiteral(" (X server ") + platform.display
                                   + QStringLiteral(")")),
                samples);
    std::printf("  app %.1f ms (min %.1f), bare window %.1f ms (min %.1f): %.2fx (min %.2fx; target <= %.1fx %s)\n",
                median(app), *std::min_element(app.begin(), app.end()), median(anchor),
                *std::min_element(anchor.begin(), anchor.end()), ratio, *std::min_element(ratios.begin(), ratios.end()),
                target,
                !judged               ? "shown only"
                    : ratio <= target ? "met"
                                      : "missed");
    std::fflush(stdout);
    return !judged || ratio <= target;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--child") == 0)
        return child(argv);
    if (argc == 2 && qstrcmp(argv[1], "--bare") == 0)
        return bare(argc, argv);
    // A lasting store to profile one child by hand: --store <configuration folder> <count> [<appearance>],
    // then XDG_CONFIG_HOME=<configuration folder> bench_coldstart --child.
    if ((argc == 4 || argc == 5) && qstrcmp(argv[1], "--store") == 0) {
        QCoreApplication app(argc, argv);
        const QString configHome = QString::fromLocal8Bit(argv[2]);
        if (argc == 5) {
            DesktopSettings settings;
            settings.appearance = QString::fromLocal8Bit(argv[4]);
            UserDefaults(storeFolder(configHome)).setData(QStringLiteral("mac.settings"), settings.toJson());
        }
        return writeStore(configHome, atoi(argv[3])) ? 0 : 1;
    }

    QCoreApplication app(argc, argv);
    // A user starts the program on a display server, where a window costs what it really costs; a
    // private X server stands in for it when this machine has one. The offscreen platform, which
    // paints into memory only, is measured beside it. A platform named in QT_QPA_PLATFORM is
    // measured alone.
    QList<Platform> platforms;
    std::unique_ptr<QProcess> display;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        platforms.append({qEnvironmentVariable("QT_QPA_PLATFORM"), {}});
    } else {
        if ((display = privateDisplay()))
            platforms.append({QStringLiteral("xcb"), display->property("display").toString()});
        platforms.append({QStringLiteral("offscreen"), {}});
    }
    bool allMet = true;
    for (const Platform &platform : std::as_const(platforms)) {
        const bool judged = &platform == &platforms.first();
        for (const auto &[momentCount, target] : {std::pair{1000, 2.0}, std::pair{10000, 2.5}}) {
            const std::optional<bool> met = measure(platform, momentCount, target, judged);
            if (!met) {
                allMet = false;
                break;
            }
            allMet = allMet && *met;
        }
    }
    if (display) {
        display->terminate();
        display->waitForFinished();
    }
    return allMet ? 0 : 1;
}
