#include "QuorlinMacWidgets/WidgetTimeline.h"

#include <algorithm>

namespace DesktopWidgetProvider {

WidgetEntry placeholder(const QDateTime &now) { return {now, std::nullopt}; }

WidgetEntry snapshotEntry(const QDateTime &now, const SnapshotLoader &load) { return {now, load()}; }

QList<QDateTime> entryDates(const QDateTime &now, const std::optional<WidgetSnapshot> &snapshot,
                            const CivilCalendar &calendar)
{
    QList<QDateTime> hourly;
    for (int i = 0; i <= 4; ++i) {
        const QDateTime instant = now.addSecs(qint64(i) * 3600);
        if (instant.isValid())
            hourly.append(instant);
    }

    QList<QDateTime> candidates;
    const QDate today = calendar.date(now);
    if (today.isValid()) {
        const QDateTime midnight = calendar.startOfDay(today.addDays(1));
        if (midnight.isValid())
            candidates.append(midnight);
    }
    if (snapshot) {
        for (const WidgetMoment &moment : snapshot->moments) {
            if (moment.allDay)
                continue;
            if (const auto occurrence = moment.occurrence(now, calendar))
                candidates.append(QDateTime::fromMSecsSinceEpoch(qint64(occurrence->at), QTimeZone::utc()));
        }
    }

    const QDateTime horizon = hourly.isEmpty() ? now : hourly.last();
    QList<QDateTime> dates = hourly;
    for (const QDateTime &instant : std::as_const(candidates)) {
        if (instant > now && instant < horizon)
            dates.append(instant);
    }
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

QList<WidgetEntry> timeline(const QDateTime &now, const SnapshotLoader &load, const CivilCalendar &calendar)
{
    const std::optional<WidgetSnapshot> snapshot = load();
    QList<WidgetEntry> entries;
    for (const QDateTime &date : entryDates(now, snapshot, calendar))
        entries.append({date, snapshot});
    return entries;
}

}
