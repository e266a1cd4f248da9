#pragma once

#include "QuorlinMacCore/snapshot/AppGroup.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>

// The widget program's side of WidgetCenter: watches the shared folder and reports each kind
// whose reload request changed since it last looked.
class WidgetReloadWatcher : public QObject
{
    Q_OBJECT
public:
    explicit WidgetReloadWatcher(const AppGroup::Paths &paths = AppGroup::paths(), QObject *parent = nullptr);

    // False when the folder could not be created or watched.
    bool isWatching() const;

signals:
    void reloadRequested(const QString &kind);

private:
    void scan(bool announce);

    QString m_folder;
    QFileSystemWatcher m_watcher;
    QHash<QString, QByteArray> m_seen;
};
