#include "QuorlinMacWidgets/WidgetFamily.h"
#include "QuorlinMacWidgets/WidgetPreviews.h"
#include "QuorlinMacWidgets/desk/WidgetDesk.h"
#include "QuorlinMacWidgets/desk/WidgetGallery.h"
#include "QuorlinMacWidgets/desk/WidgetLanguage.h"

#include "QuorlinBuildSettings.h"
#include "QuorlinMacCore/common/SingleInstance.h"
#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Wayland lets no client place its own windows; under XWayland the widgets can be put and kept
// where the user drops them. An explicit platform choice is left alone.
void choosePlatform(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--render") == 0 || qstrncmp(argv[i], "--render=", 9) == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QString widgetServerPath()
{
    // Beside the app's own socket, in the user's private runtime folder.
    const QFileInfo app(SingleInstance::defaultServerPath());
    return app.dir().filePath(QLatin1String(BuildSettings::bundleId) + QLatin1String(".widgets.instance"));
}

}

int main(int argc, char *argv[])
{
    choosePlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorlinMacWidgets"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));
    QApplication::setQuitOnLastWindowClosed(false);
    Typography::installApplicationFont();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the next Quorlin moments on the desktop."));
    parser.addHelpOption();
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("Add a widget of this size: small, medium or large; repeat "
                                                       "for several."),
                                        QStringLiteral("size"));
    const QCommandLineOption galleryOption(QStringLiteral("gallery"), QStringLiteral("Open \"Add Desktop Widget\"."));
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Write every size as PNG into the folder and quit."),
                                          QStringLiteral("folder"));
    const QCommandLineOption appearanceOption(QStringLiteral("appearance"),
                                              QStringLiteral("light, warmDark or system (default)."),
                                              QStringLiteral("appearance"), QStringLiteral("system"));
    parser.addOptions({sizeOption, galleryOption, renderOption, appearanceOption});
    parser.process(app);
    VisualEnvironment::instance().setAppearance(parser.value(appearanceOption));

    QTextStream err(stderr);
    if (parser.isSet(renderOption)) {
        QString error;
        if (!WidgetPreviews::renderAll(parser.value(renderOption), SnapshotStore::load(),
                                       QDateTime::currentDateTimeUtc(), CivilCalendar::system(), &error)) {
            err << error << Qt::endl;
            return 1;
        }
        return 0;
    }

    // What to hand over: the sizes to add, or nothing for the gallery.
    QStringList request;
    for (const QString &name : parser.values(sizeOption)) {
        if (!WidgetFamilies::fromName(name)) {
            err << QStringLiteral("Unknown size \"%1\": use small, medium or large.").arg(name) << Qt::endl;
            return 2;
        }
        request << QStringLiteral("--size") << name;
    }

    // One widget program per user: a later start hands its request to the running one.
    SingleInstance instance(widgetServerPath());
    switch (instance.start(request)) {
    case SingleInstance::Start::forwarded: return 0;
    case SingleInstance::Start::busy:
        err << QStringLiteral("The desktop widgets are already running but did not answer.") << Qt::endl;
        return 1;
    case SingleInstance::Start::primary:
    case SingleInstance::Start::alone: break;
    }
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        err << WidgetGallery::placementNotice() << Qt::endl;

    WidgetLanguage::followApp(AppGroup::paths());
    WidgetDesk desk{WidgetSetStore()};
    QObject::connect(&desk, &WidgetDesk::empty, &app, &QApplication::quit);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &desk, &WidgetDesk::handleArguments);
    const int restored = desk.restore();
    if (!desk.lastError().isEmpty())
        err << desk.lastError() << Qt::endl;
    if (!request.isEmpty() || parser.isSet(galleryOption) || restored == 0)
        desk.handleArguments(request);
    return app.exec();
}
