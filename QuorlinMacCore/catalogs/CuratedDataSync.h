#pragma once

#include "QuorlinMacCore/catalogs/CuratedCatalogBundle.h"
#include "QuorlinMacCore/catalogs/CuratedDataTransport.h"
#include "QuorlinMacCore/cloud/CloudRegion.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Newer revisions of the curated files (the four holiday files and the seven featured region files)
// downloaded from the service's data endpoint, validated, and cached beside a meta file; the catalogues
// are built from the newer of the cached and the shipped copy of each file.
namespace CuratedDataSync {

inline constexpr double throttleInterval = 43200; // seconds between two requests for one file
inline constexpr int requestTimeout = 15;         // seconds per request
inline constexpr qint64 maxBodyBytes = URLSessionCuratedTransport::maxBodyBytes;

// What the service last said about one file.
struct CacheMetaEntry {
    std::optional<QString> etag;
    double fetchedAt = 0; // seconds since 1970 of the last answered request
    friend bool operator==(const CacheMetaEntry &, const CacheMetaEntry &) = default;
};
using CacheMeta = QHash<QString, CacheMetaEntry>;

struct RefreshResult {
    CuratedCatalogBundle bundle;
    bool changed = false; // a downloaded file was written
    // Set when not even the shipped files formed catalogues: `bundle` is then empty.
    QString problem;
};

// "featured/v1/<region>.json"
QString featuredRelativePath(FeaturedRegion region);
const QStringList &holidayRelativePaths();
// The seven featured paths in catalogue order, then the four holiday paths.
const QStringList &allRelativePaths();

// "CuratedData" in the per-user application data folder; empty when the system reports none (then
// nothing is cached and only the shipped files are used).
QString defaultCacheDirectory();

// Throws the first loading error (HolidayCatalogError, FeaturedCatalogError, JsonDecodeError,
// CatalogReadError).
CuratedCatalogBundle loadCachedOrBundled(const QString &storeDirectory, const QTimeZone &zone);

struct LoadResult {
    CuratedCatalogBundle bundle; // empty catalogues when `problem` is set
    QString problem;
};
// The same, for a caller that shows what it has: a failure gives empty catalogues and its description.
LoadResult loadCachedOrBundledOrEmpty(const QString &storeDirectory, const QTimeZone &zone);

// Requests every file whose last answer is 12 hours old (all with `force`), one after another, and
// returns the catalogues in force afterwards. Never fails.
QCoro::Task<RefreshResult> refreshIfNeeded(CloudRegion region, bool force,
                                           std::shared_ptr<CuratedDataTransport> transport, QString storeDirectory,
                                           QDateTime now, QTimeZone zone);

// Steps of the above, public so they can be checked on their own.
// The file's revision when the bytes are a complete, valid file for the path; featured files are built
// as their region's catalogue, so every date must parse.
std::optional<qint64> validate(const QString &relativePath, const QByteArray &data);
// The newer of the valid cached copy and the resource (equal revisions: the cached copy).
std::optional<QByteArray> bestData(const QString &relativePath, const std::optional<QByteArray> &resource,
                                   const QString &storeDirectory);
// The revision a file states in its opening bytes ({"schema":N,"rev":R, as the generator and the data
// service write them); nothing for a file that opens otherwise. Proves nothing about the rest of it.
std::optional<qint64> statedRevision(const QByteArray &data);
// Each file decoded once: the copies are chosen by their stated revisions and only the catalogue
// built from them decodes them. When that fails, every copy is validated on its own first.
HolidayCatalog loadHolidayCatalog(const QString &storeDirectory);
FeaturedCatalog loadFeaturedCatalog(const QString &storeDirectory, const QTimeZone &zone);
qint64 currentRevision(const QString &relativePath, const std::optional<CuratedCatalogBundle> &baseline,
                       const QString &storeDirectory);
// Atomic; throws CatalogWriteError naming the target when the folder or the file cannot be written.
void writeCachedFile(const QByteArray &data, const QString &relativePath, const QString &storeDirectory);
// Missing, unreadable or undecodable as a whole: empty.
CacheMeta loadMeta(const QString &storeDirectory);
// Failures are ignored: the next refresh finds the files due again.
void saveMeta(const CacheMeta &meta, const QString &storeDirectory);
// An entity tag is sent back only when it is printable ASCII.
bool isSendableEntityTag(const QString &etag);
}
