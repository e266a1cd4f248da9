#include "shell/MainWindow.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Quorlin"));
    setMinimumSize(900, 620);
    resize(1180, 760);
}
