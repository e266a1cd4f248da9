#include "shell/QuorlinLauncher.h"

#include "shell/MainWindow.h"
#include "shell/NativePreviews.h"
#include "shell/SingleInstance.h"

#include <QApplication>
#include <QUrl>

#include <cstdio>

namespace QuorlinLauncher {

std::optional<QString> previewDirectory(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--render-previews"));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(at + 1);
}

namespace {

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));
    QApplication::setDesktopFileName(QStringLiteral("quorlin"));
}

int renderPreviews(int argc, char *argv[], const QString &directory)
{
    // The offscreen platform must be chosen before the application object exists, so nothing is
    // shown and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    configureApplication();
    const QString error = NativePreviews::render(directory);
    if (error.isEmpty())
        return 0;
    const QByteArray text = error.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = rawArguments(argc, argv);
    if (const auto directory = previewDirectory(arguments))
        return renderPreviews(argc, argv, *directory);

    QApplication app(argc, argv);
    configureApplication();

    // A second launch hands its arguments (a quorlin:// link among them) to the running one.
    SingleInstance instance(SingleInstance::defaultServerPath());
    if (instance.forwardToRunning(arguments.mid(1)))
        return 0;
    instance.listen();

    MainWindow window;
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &window,
                     [&window](const QStringList &forwarded) {
                         window.presentWindow();
                         for (const QString &argument : forwarded) {
                             const QUrl url(argument);
                             if (url.isValid() && !url.scheme().isEmpty())
                                 window.openUrl(url);
                         }
                     });
    for (const QString &argument : arguments.mid(1)) {
        const QUrl url(argument);
        if (url.isValid() && !url.scheme().isEmpty() && url.scheme() != QLatin1String("file"))
            window.openUrl(url);
    }
    window.show();
    app.exec();
    return 0;
}

} // namespace QuorlinLauncher
