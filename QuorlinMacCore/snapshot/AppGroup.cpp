#include "QuorlinMacCore/snapshot/AppGroup.h"

#include "QuorlinBuildSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {
QMutex overrideMutex;
std::optional<AppGroup::Paths> pathsOverride;

// The build setting names one folder: it must not climb out of the XDG folders.
bool isSafeFolderName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return pattern.match(name).hasMatch();
}
}

AppGroup::Paths AppGroup::layout(const QString &dataFolder, const QString &configFolder, bool groupAvailable)
{
    Paths paths;
    if (groupAvailable)
        paths.defaultsFile = QDir(dataFolder).filePath(QStringLiteral("defaults.ini"));
    paths.fallbackFile = QDir(dataFolder).filePath(QStringLiteral("WidgetSnapshot.json"));
    if (!configFolder.isEmpty())
        paths.developmentSuiteFile = QDir(configFolder).filePath(QStringLiteral("development.ini"));
    paths.reloadFolder = dataFolder;
    return paths;
}

AppGroup::Paths AppGroup::paths()
{
    {
        QMutexLocker lock(&overrideMutex);
        if (pathsOverride)
            return *pathsOverride;
    }
    const QString name = QString::fromUtf8(BuildSettings::appGroup);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!isSafeFolderName(name) || dataHome.isEmpty())
        return {};
    const QString dataFolder = QDir(dataHome).filePath(name);
    const QString configFolder = configHome.isEmpty() ? QString() : QDir(configHome).filePath(name);
    return layout(dataFolder, configFolder, ensurePrivateFolder(dataFolder));
}

void AppGroup::setPathsOverride(std::optional<Paths> paths)
{
    QMutexLocker lock(&overrideMutex);
    pathsOverride = std::move(paths);
}

bool AppGroup::ensurePrivateFolder(const QString &folder)
{
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (folder.isEmpty())
        return false;
    if (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        // Created private from the start, so the folder is never briefly readable by others.
        if (!QDir().mkpath(parent) || !QDir().mkdir(folder, ownerOnly))
            return false;
    }
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != ::getuid())
        return false;
    if ((info.permissions() & ~(ownerOnly | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)) != 0)
        return QFile::setPermissions(folder, ownerOnly);
    return true;
}
