#include "QuorlinMacCore/model/ZoneNames.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr qsizetype maxNameUnits = 64;
// Names are outside input: a flood of distinct ones must not grow the cache without end.
constexpr qsizetype maxCachedNames = 2048;

struct Cache {
    QMutex mutex;
    QStringList folders;
    QHash<QString, std::optional<QTimeZone>> zones;
};

Cache &cache()
{
    static Cache c;
    return c;
}

QStringList systemFolders() { return {QStringLiteral("/usr/share/zoneinfo"), QStringLiteral("/usr/lib/zoneinfo")}; }

enum class FileCheck { missing, zoneFile, other };

FileCheck checkZoneFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileCheck::missing : FileCheck::other;
    if (!S_ISREG(info.st_mode))
        return FileCheck::other;
    // Non-blocking and checked again on the open descriptor: the name may have been swapped for a
    // FIFO since the stat.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileCheck::other;
    char magic[4] = {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        ssize_t got = 0;
        do {
            got = ::read(fd, magic, sizeof magic);
        } while (got < 0 && errno == EINTR);
        ok = got == ssize_t(sizeof magic) && std::memcmp(magic, "TZif", sizeof magic) == 0;
    }
    ::close(fd);
    return ok ? FileCheck::zoneFile : FileCheck::other;
}

bool hasZoneFile(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders) {
        // Qt's reader falls through to the next folder only when it cannot open the file here.
        switch (checkZoneFile(folder + QLatin1Char('/') + name)) {
        case FileCheck::missing: continue;
        case FileCheck::zoneFile: return true;
        case FileCheck::other: return false;
        }
    }
    return false;
}

} // namespace

namespace ZoneNames {

bool isPlainName(QStringView name)
{
    if (name.isEmpty() || name.size() > maxNameUnits)
        return false;
    bool segmentStart = true;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            if (segmentStart)
                return false; // a leading "/" or an empty segment
            segmentStart = true;
            continue;
        }
        const bool allowed = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || u == u'_' || u == u'+' || u == u'-';
        if (!allowed)
            return false;
        segmentStart = false;
    }
    return !segmentStart;
}

std::optional<QTimeZone> zone(const QString &name)
{
    if (!isPlainName(name))
        return std::nullopt;
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    if (auto it = c.zones.constFind(name); it != c.zones.constEnd())
        return *it;
    std::optional<QTimeZone> found;
    if (hasZoneFile(c.folders.isEmpty() ? systemFolders() : c.folders, name)) {
        QTimeZone candidate(name.toLatin1());
        if (candidate.isValid())
            found = candidate;
    }
    if (c.zones.size() >= maxCachedNames)
        c.zones.clear();
    c.zones.insert(name, found);
    return found;
}

bool isKnown(const QString &name) { return zone(name).has_value(); }

QStringList zoneInfoFolders()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    return c.folders.isEmpty() ? systemFolders() : c.folders;
}

void setZoneInfoFolders(const QStringList &folders)
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.folders = folders;
    c.zones.clear();
}

}
