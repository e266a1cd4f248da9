#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorlinMacWidgets"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));

    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    window.setWindowTitle(QStringLiteral("Quorlin Widgets"));
    window.resize(170, 170);
    window.show();
    return app.exec();
}
