#include "QuorlinMacCore/model/ZoneOffsets.h"

#include "QuorlinMacCore/model/GregorianMath.h"
#include "QuorlinMacCore/model/ZoneNames.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>

#include <algorithm>

namespace {
// Day counts far outside this span are rare (year 1 or 9999 dates); QTimeZone answers those.
// Constants, not QDateTime globals: calendars may be built during static initialisation.
constexpr qint64 tableFromMSecs = GregorianMath::daysFromCivil(1800, 1, 1) * GregorianMath::msPerDay;
constexpr qint64 tableToMSecs = GregorianMath::daysFromCivil(2200, 1, 1) * GregorianMath::msPerDay;
constexpr qint64 msPerHour = 3600000;
constexpr qint64 bucketMSecs = 64 * GregorianMath::msPerDay;

QMutex cacheMutex;
QHash<QByteArray, std::shared_ptr<const ZoneOffsets>> &tables()
{
    static QHash<QByteArray, std::shared_ptr<const ZoneOffsets>> cache;
    return cache;
}
}

std::shared_ptr<const ZoneOffsets> ZoneOffsets::forZone(const QTimeZone &zone)
{
    const QByteArray id = zone.isValid() ? zone.id() : QByteArrayLiteral("UTC");
    {
        QMutexLocker lock(&cacheMutex);
        if (auto it = tables().constFind(id); it != tables().constEnd())
            return *it;
    }
    // Built outside the lock: a second builder of the same zone only wastes a little work.
    auto table = std::make_shared<const ZoneOffsets>(zone.isValid() ? zone : QTimeZone::utc());
    QMutexLocker lock(&cacheMutex);
    return *tables().insert(id, table);
}

std::shared_ptr<const ZoneOffsets> ZoneOffsets::forId(const QString &ianaId)
{
    static QHash<QString, std::shared_ptr<const ZoneOffsets>> byId;
    {
        QMutexLocker lock(&cacheMutex);
        if (auto it = byId.constFind(ianaId); it != byId.constEnd())
            return *it;
    }
    const std::optional<QTimeZone> zone = ZoneNames::zone(ianaId);
    if (!zone)
        return nullptr; // not kept: unknown names come from outside and have no bound
    std::shared_ptr<const ZoneOffsets> table = forZone(*zone);
    QMutexLocker lock(&cacheMutex);
    byId.insert(ianaId, table);
    return table;
}

ZoneOffsets::ZoneOffsets(const QTimeZone &zone) : m_zone(zone)
{
    const QDateTime tableFrom = QDateTime::fromMSecsSinceEpoch(tableFromMSecs, Qt::UTC);
    const QDateTime tableTo = QDateTime::fromMSecsSinceEpoch(tableToMSecs, Qt::UTC);
    m_from = tableFromMSecs;
    m_to = tableToMSecs;
    m_offset.push_back(zone.offsetFromUtc(tableFrom));
    if (!zone.hasTransitions()) {
        m_fixed = true;
        return;
    }
    const auto add = [this](const QTimeZone::OffsetData &t) {
        const qint64 at = t.atUtc.toMSecsSinceEpoch();
        if (at <= m_from || at >= m_to || (!m_at.empty() && at <= m_at.back()))
            return;
        if (t.offsetFromUtc == m_offset.back())
            return; // a change of name or DST flag only
        m_at.push_back(at);
        m_offset.push_back(t.offsetFromUtc);
    };
    // The listed transitions end with the zone file's table (2037); the zone's rule carries on
    // through nextTransition.
    QDateTime last = tableFrom;
    for (const QTimeZone::OffsetData &t : zone.transitions(tableFrom, tableTo)) {
        add(t);
        last = t.atUtc;
    }
    while (last.isValid() && last < tableTo) {
        QTimeZone::OffsetData t = zone.nextTransition(last);
        if (!t.atUtc.isValid()) // Qt finds nothing after exactly the zone file's last transition
            t = zone.nextTransition(last.addSecs(1));
        if (!t.atUtc.isValid() || t.atUtc <= last)
            break;
        add(t);
        last = t.atUtc;
    }
    // A bucket index turns the offset lookup into a short scan instead of a binary search.
    const size_t buckets = size_t((m_to - m_from) / bucketMSecs) + 1;
    m_bucket.resize(buckets);
    size_t index = 0;
    for (size_t b = 0; b < buckets; ++b) {
        const qint64 start = m_from + qint64(b) * bucketMSecs;
        while (index < m_at.size() && m_at[index] <= start)
            ++index;
        m_bucket[b] = quint32(index);
    }
}

int ZoneOffsets::offsetOutside(qint64 utcMSecs) const
{
    return m_zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC));
}

int ZoneOffsets::offsetAt(qint64 utcMSecs) const
{
    if (m_fixed)
        return m_offset.front();
    if (utcMSecs < m_from || utcMSecs >= m_to)
        return offsetOutside(utcMSecs);
    size_t index = m_bucket[size_t((utcMSecs - m_from) / bucketMSecs)];
    while (index < m_at.size() && m_at[index] <= utcMSecs)
        ++index;
    return m_offset[index];
}

std::optional<qint64> ZoneOffsets::firstInstantAt(qint64 localMSecs) const
{
    if (m_fixed)
        return localMSecs - qint64(m_offset.front()) * 1000;
    if (localMSecs > m_from + 48 * msPerHour && localMSecs < m_to - 48 * msPerHour) {
        // Far from any transition the wall time has exactly one instant.
        const qint64 guess = localMSecs - qint64(offsetAt(localMSecs)) * 1000;
        size_t i = m_bucket[size_t((guess - m_from) / bucketMSecs)];
        while (i < m_at.size() && m_at[i] <= guess)
            ++i;
        const qint64 after = i > 0 ? m_at[i - 1] : m_from;
        const qint64 before = i < m_at.size() ? m_at[i] : m_to;
        if (guess - after > 48 * msPerHour && before - guess > 48 * msPerHour) {
            const qint64 utc = localMSecs - qint64(m_offset[i]) * 1000;
            if (utc > after + 24 * msPerHour && utc < before - 24 * msPerHour)
                return utc;
        }
    }
    // Any transition that could make this wall time ambiguous or missing lies within a day of it,
    // so the offsets a day before and after (and at it) are the only candidates.
    const int candidates[3] = {offsetAt(localMSecs - 24 * msPerHour), offsetAt(localMSecs),
                               offsetAt(localMSecs + 24 * msPerHour)};
    std::optional<qint64> best;
    for (int offset : candidates) {
        const qint64 utc = localMSecs - qint64(offset) * 1000;
        if (offsetAt(utc) == offset && (!best || utc < *best))
            best = utc;
    }
    return best;
}

qint64 ZoneOffsets::firstInstantAtOrAfter(qint64 localMSecs) const
{
    if (std::optional<qint64> exact = firstInstantAt(localMSecs))
        return *exact;
    // In a gap: read with the offset in force before it, the wall time lies past the transition;
    // the transition itself is the first instant after the gap.
    const int before = offsetAt(localMSecs - 24 * msPerHour);
    const qint64 past = localMSecs - qint64(before) * 1000;
    if (past >= m_from && past < m_to && !m_at.empty()) {
        auto it = std::upper_bound(m_at.begin(), m_at.end(), past);
        if (it != m_at.begin())
            return *(it - 1);
    }
    const QTimeZone::OffsetData t = m_zone.previousTransition(QDateTime::fromMSecsSinceEpoch(past + 1, Qt::UTC));
    if (t.atUtc.isValid())
        return t.atUtc.toMSecsSinceEpoch();
    return past;
}
