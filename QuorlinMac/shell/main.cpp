#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // The preview mode must pick the offscreen platform before the application object exists.
    QString previewDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--render-previews") == 0) {
            if (i + 1 >= argc) {
                std::fputs("--render-previews needs a directory\n", stderr);
                return 1;
            }
            previewDir = QString::fromLocal8Bit(argv[i + 1]);
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));

    MainWindow window;
    if (!previewDir.isEmpty()) {
        if (!QDir().mkpath(previewDir)) {
            std::fprintf(stderr, "Could not create %s\n", qPrintable(previewDir));
            return 1;
        }
        window.show();
        QImage image = window.grab().toImage();
        const QString file = QDir(previewDir).filePath(QStringLiteral("main-window.png"));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "Could not render %s\n", qPrintable(file));
            return 1;
        }
        return 0;
    }
    window.show();
    return app.exec();
}
