#include "QuorlinMacCore/catalogs/CatalogResources.h"

#include "QuorlinMacCore/catalogs/CatalogErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex rootLock;
QString &rootStorage()
{
    static QString value = CatalogResources::defaultRoot();
    return value;
}
}

QString CatalogResources::defaultRoot() { return QStringLiteral(":/catalogs"); }

QString CatalogResources::root()
{
    QMutexLocker lock(&rootLock);
    return rootStorage();
}

void CatalogResources::setRoot(const QString &root)
{
    QMutexLocker lock(&rootLock);
    rootStorage() = root;
}

void CatalogResources::resetRoot() { setRoot(defaultRoot()); }

std::optional<QString> CatalogResources::find(const QString &name, const QString &extension, const QString &subfolder)
{
    QDir dir(root());
    if (!subfolder.isEmpty())
        dir.setPath(dir.filePath(subfolder));
    const QString path = dir.filePath(name + QLatin1Char('.') + extension);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    return path;
}

QByteArray CatalogResources::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CatalogReadError(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CatalogReadError(path, file.errorString());
    return bytes;
}

std::optional<QByteArray> CatalogResources::readIfPresent(const QString &name, const QString &extension,
                                                          const QString &subfolder)
{
    const std::optional<QString> path = find(name, extension, subfolder);
    if (!path)
        return std::nullopt;
    try {
        return read(*path);
    } catch (const CatalogReadError &) {
        return std::nullopt;
    }
}
