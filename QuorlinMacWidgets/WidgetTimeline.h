#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One timeline entry: from `date` on the widget shows `snapshot` as of `date`.
struct WidgetEntry {
    QDateTime date;
    std::optional<WidgetSnapshot> snapshot;

    friend bool operator==(const WidgetEntry &, const WidgetEntry &) = default;
};

// Plans when the widget face must be redrawn. Stateless: every request reads the snapshot afresh
// through the loader it is given.
namespace DesktopWidgetProvider {

using SnapshotLoader = std::function<std::optional<WidgetSnapshot>()>;

// An entry dated now without a snapshot; reads nothing.
WidgetEntry placeholder(const QDateTime &now);
// One entry dated now with the snapshot loaded once.
WidgetEntry snapshotEntry(const QDateTime &now, const SnapshotLoader &load);

// The instants at which the face changes within the next four hours: every hour from now, the
// next midnight and each timed moment's next occurrence, strictly inside the horizon; ascending,
// without duplicates.
QList<QDateTime> entryDates(const QDateTime &now, const std::optional<WidgetSnapshot> &snapshot,
                            const CivilCalendar &calendar);
// The timeline for those instants, each entry carrying the one snapshot loaded for the request.
// The host asks for a new one once the last entry is current.
QList<WidgetEntry> timeline(const QDateTime &now, const SnapshotLoader &load, const CivilCalendar &calendar);

}
