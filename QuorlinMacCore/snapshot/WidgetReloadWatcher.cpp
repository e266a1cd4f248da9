#include "QuorlinMacCore/snapshot/WidgetReloadWatcher.h"

#include "QuorlinMacCore/snapshot/WidgetCenter.h"

#include <QDir>
#include <QFile>

namespace {
constexpr qint64 kMaxRequestBytes = 256;
const QString kSuffix = QStringLiteral(".reload");
}

WidgetReloadWatcher::WidgetReloadWatcher(const AppGroup::Paths &paths, QObject *parent)
    : QObject(parent), m_folder(paths.reloadFolder)
{
    // The widget program may start before the application has ever written anything.
    if (!AppGroup::ensurePrivateFolder(m_folder))
        return;
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { scan(true); });
    m_watcher.addPath(m_folder);
    scan(false);
}

bool WidgetReloadWatcher::isWatching() const { return !m_watcher.directories().isEmpty(); }

void WidgetReloadWatcher::scan(bool announce)
{
    // Requests are replaced by rename, so every one shows up as a change of the folder.
    const QStringList names = QDir(m_folder).entryList({QLatin1Char('*') + kSuffix}, QDir::Files);
    for (const QString &name : names) {
        const QString kind = name.chopped(kSuffix.size());
        const QString path = WidgetCenter::requestFile(m_folder, kind);
        if (path.isEmpty())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray token = file.read(kMaxRequestBytes);
        auto seen = m_seen.find(kind);
        if (seen != m_seen.end() && *seen == token)
            continue;
        m_seen.insert(kind, token);
        if (announce)
            emit reloadRequested(kind);
    }
}
