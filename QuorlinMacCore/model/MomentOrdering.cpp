#include "QuorlinMacCore/model/MomentOrdering.h"

#include "QuorlinMacCore/model/MomentEngine.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
struct Keyed {
    qsizetype index;
    qint64 key;
    bool hasOccurrence;
};

qint64 ownDate(const Moment &m, const CivilCalendar &calendar) { return m.dateIn(calendar).toMSecsSinceEpoch(); }

Keyed keyOf(const QList<Moment> &moments, qsizetype i, qint64 from, const CivilCalendar &calendar)
{
    const std::optional<qint64> next =
        MomentEngine::nextOccurrenceMSecs(moments[i], from, calendar, LeapDayRule::feb28);
    return Keyed{i, next ? *next : ownDate(moments[i], calendar), next.has_value()};
}

QList<Moment> ordered(const QList<Moment> &moments, std::vector<Keyed> keys)
{
    std::stable_sort(keys.begin(), keys.end(), [&](const Keyed &a, const Keyed &b) {
        const Moment &ma = moments[a.index];
        const Moment &mb = moments[b.index];
        if (ma.pinned != mb.pinned)
            return ma.pinned;
        if (a.key != b.key)
            return a.key < b.key;
        return MomentOrdering::codePointLess(ma.id, mb.id);
    });
    QList<Moment> result;
    result.reserve(qsizetype(keys.size()));
    for (const Keyed &k : keys)
        result.append(moments[k.index]);
    return result;
}

// Surrogates sort after U+E000...U+FFFF in code-point order.
inline char16_t fixUp(char16_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        return char16_t(c + 0x2000);
    if (c >= 0xE000)
        return char16_t(c - 0x800);
    return c;
}
}

bool MomentOrdering::codePointLess(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return fixUp(x) < fixUp(y);
    }
    return a.size() < b.size();
}

QList<Moment> MomentOrdering::sort(const QList<Moment> &moments, const QDateTime &from, const CivilCalendar &calendar)
{
    const qint64 now = from.toMSecsSinceEpoch();
    std::vector<Keyed> keys;
    keys.reserve(size_t(moments.size()));
    for (qsizetype i = 0; i < moments.size(); ++i)
        keys.push_back(keyOf(moments, i, now, calendar));
    return ordered(moments, std::move(keys));
}

MomentOrdering::SortKey MomentOrdering::sortKey(const Moment &moment, const QDateTime &from,
                                                const CivilCalendar &calendar)
{
    const std::optional<qint64> next =
        MomentEngine::nextOccurrenceMSecs(moment, from.toMSecsSinceEpoch(), calendar, LeapDayRule::feb28);
    return SortKey{moment.pinned, next ? *next : ownDate(moment, calendar), next.has_value(), moment.id};
}

bool MomentOrdering::sortsBefore(const SortKey &a, const SortKey &b)
{
    if (a.pinned != b.pinned)
        return a.pinned;
    if (a.when != b.when)
        return a.when < b.when;
    return codePointLess(a.id, b.id);
}

QList<Moment> MomentOrdering::activeMoments(const QList<Moment> &moments, const QDateTime &from,
                                            const CivilCalendar &calendar)
{
    const qint64 now = from.toMSecsSinceEpoch();
    std::vector<Keyed> keys;
    keys.reserve(size_t(moments.size()));
    for (qsizetype i = 0; i < moments.size(); ++i) {
        // A countdown's key is its next occurrence, so a kept moment's key is the one sort() uses.
        const Keyed k = keyOf(moments, i, now, calendar);
        if (moments[i].direction == Direction::countup || k.hasOccurrence)
            keys.push_back(k);
    }
    return ordered(moments, std::move(keys));
}

std::optional<Moment> MomentOrdering::resolveFeatured(const QList<Moment> &moments,
                                                      const std::optional<QString> &activePinnedID,
                                                      const QDateTime &from, const CivilCalendar &calendar)
{
    const QList<Moment> active = activeMoments(moments, from, calendar);
    if (activePinnedID) {
        for (const Moment &m : active) {
            if (m.id == *activePinnedID && m.pinned)
                return m;
        }
    }
    for (const Moment &m : active) {
        if (m.pinned)
            return m;
    }
    for (const Moment &m : active) {
        if (m.direction == Direction::countdown)
            return m;
    }
    if (!active.isEmpty())
        return active.first();
    return std::nullopt;
}

std::optional<QString> MomentOrdering::nextActivePinnedID(const QString &afterUnpinning,
                                                          const std::optional<QString> &currentActiveID,
                                                          const QList<Moment> &moments, const QDateTime &from,
                                                          const CivilCalendar &calendar)
{
    QList<Moment> pinned = activeMoments(moments, from, calendar);
    pinned.removeIf([](const Moment &m) { return !m.pinned; });
    if (currentActiveID && *currentActiveID != afterUnpinning) {
        for (const Moment &m : pinned) {
            if (m.id == *currentActiveID)
                return m.id;
        }
    }
    for (const Moment &m : pinned) {
        if (m.id != afterUnpinning)
            return m.id;
    }
    return std::nullopt;
}

MomentOrdering::TogglePinResult MomentOrdering::togglePin(const QString &id, const QList<Moment> &moments)
{
    TogglePinResult result{moments, std::nullopt, false};
    for (Moment &m : result.moments) {
        if (m.id == id) {
            m.pinned = !m.pinned;
            result.changed = m;
            result.isPinned = m.pinned;
            break;
        }
    }
    return result;
}

MomentOrdering::SetPinnedResult MomentOrdering::setPinned(const QString &id, bool pinned, const QList<Moment> &moments)
{
    SetPinnedResult result{moments, std::nullopt};
    for (Moment &m : result.moments) {
        if (m.id == id) {
            if (m.pinned != pinned) {
                m.pinned = pinned;
                result.changed = m;
            }
            break;
        }
    }
    return result;
}
