#pragma once

#include <QMainWindow>
#include <QUrl>

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Brings the window forward: de-minimises, shows and activates it.
    void presentWindow();
    // A link opened with the application (quorlin://…, share links).
    void openUrl(const QUrl &url);

signals:
    void urlOpened(const QUrl &url);
};
