#include "shell/MainWindow.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Quorlin"));
    setMinimumSize(960, 640);
    resize(1120, 770);
}

void MainWindow::presentWindow()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::openUrl(const QUrl &url)
{
    emit urlOpened(url);
}
