#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// Keeps one running instance per user. A later launch connects to the first one's local socket,
// hands over its arguments and exits. The socket lives in the user's private runtime folder, so
// only the same user can reach it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString serverPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultServerPath();

    // True when a running instance took the arguments.
    bool forwardToRunning(const QStringList &arguments, int timeoutMs = 1000) const;
    // Starts accepting later launches; false when the socket could not be created.
    bool listen();

signals:
    void argumentsReceived(const QStringList &arguments);

private:
    void accept();

    QString m_serverPath;
    QLocalServer *m_server = nullptr;
};
