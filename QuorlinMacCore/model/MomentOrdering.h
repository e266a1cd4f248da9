#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"

#include <QList>

#include <optional>

// The one order of moment lists (pinned first, then soonest, then id), the moments still worth
// showing, the featured one, and pin changes. Pure functions returning new values.
namespace MomentOrdering {

QList<Moment> sort(const QList<Moment> &moments, const QDateTime &from, const CivilCalendar &calendar);

// One moment's place in that order, for models that sort row by row.
struct SortKey {
    bool pinned = false;
    qint64 when = 0; // the next occurrence from the reference time, else the moment's own date
    bool hasOccurrence = false;
    QString id;
    friend bool operator==(const SortKey &, const SortKey &) = default;
};
SortKey sortKey(const Moment &moment, const QDateTime &from, const CivilCalendar &calendar);
bool sortsBefore(const SortKey &a, const SortKey &b);

// Every count-up and every countdown that still has an occurrence, in sorted order.
QList<Moment> activeMoments(const QList<Moment> &moments, const QDateTime &from, const CivilCalendar &calendar);

std::optional<Moment> resolveFeatured(const QList<Moment> &moments, const std::optional<QString> &activePinnedID,
                                      const QDateTime &from, const CivilCalendar &calendar);

// Which pinned moment to feature after `afterUnpinning` is unpinned.
std::optional<QString> nextActivePinnedID(const QString &afterUnpinning, const std::optional<QString> &currentActiveID,
                                          const QList<Moment> &moments, const QDateTime &from,
                                          const CivilCalendar &calendar);

struct TogglePinResult {
    QList<Moment> moments;
    std::optional<Moment> changed;
    bool isPinned = false;
};
// Flips `pinned` of the first moment with the id.
TogglePinResult togglePin(const QString &id, const QList<Moment> &moments);

struct SetPinnedResult {
    QList<Moment> moments;
    std::optional<Moment> changed; // present only when something changed
};
SetPinnedResult setPinned(const QString &id, bool pinned, const QList<Moment> &moments);

// Code-point order of two texts (UTF-16 order differs above U+FFFF).
bool codePointLess(const QString &a, const QString &b);

}
