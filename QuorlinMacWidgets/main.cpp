#include "QuorlinMacWidgets/WidgetFamily.h"
#include "QuorlinMacWidgets/WidgetHostWindow.h"
#include "QuorlinMacWidgets/WidgetPreviews.h"

#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    // Rendering needs no display: pick the offscreen platform before the application exists.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--render") == 0 || qstrncmp(argv[i], "--render=", 9) == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorlinMacWidgets"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));
    QApplication::setQuitOnLastWindowClosed(true);
    Typography::installApplicationFont();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the next Quorlin moments on the desktop."));
    parser.addHelpOption();
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("Widget size: small, medium or large; repeat for several."),
                                        QStringLiteral("size"));
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Write every size as PNG into the folder and quit."),
                                          QStringLiteral("folder"));
    const QCommandLineOption appearanceOption(QStringLiteral("appearance"),
                                              QStringLiteral("light, warmDark or system (default)."),
                                              QStringLiteral("appearance"), QStringLiteral("system"));
    parser.addOptions({sizeOption, renderOption, appearanceOption});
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

    QList<WidgetFamily> families;
    for (const QString &name : parser.values(sizeOption)) {
        const auto family = WidgetFamilies::fromName(name);
        if (!family) {
            err << QStringLiteral("Unknown size \"%1\": use small, medium or large.").arg(name) << Qt::endl;
            return 2;
        }
        if (!families.contains(*family))
            families.append(*family);
    }
    if (families.isEmpty())
        families.append(WidgetFamily::systemMedium);

    std::vector<std::unique_ptr<WidgetHostWindow>> windows;
    int left = 24;
    for (WidgetFamily family : families) {
        windows.push_back(std::make_unique<WidgetHostWindow>(family));
        windows.back()->move(left, 24);
        windows.back()->show();
        left += windows.back()->width() + 16;
    }
    return app.exec();
}
