#pragma once

#include "QuorlinMacCore/snapshot/WidgetLabels.h"
#include "QuorlinMacCore/snapshot/WidgetMoment.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class CivilCalendar;
struct Moment;

// The only thing that passes from the application to the widget program: a self-contained
// document with each moment's colours, occurrences, labels and link.
struct WidgetSnapshot {
    static constexpr qint64 currentVersion = 1;

    qint64 v = currentVersion;
    double generatedAt = 0; // milliseconds since 1970 UTC
    QString bgStyle;
    WidgetLabels labels;
    QList<WidgetMoment> moments;

    WidgetSnapshot() = default;
    WidgetSnapshot(QString bgStyle, WidgetLabels labels, QList<WidgetMoment> moments, const QDateTime &now);

    // The snapshot of `moments` at `now`: pinned first, countdowns before count-ups, soonest
    // first; the first 20 plus any later one named in `includeIDs`. Only the calendar's zone
    // takes part; `locale` picks the date labels and the interface texts. Never fails.
    static WidgetSnapshot build(const QList<Moment> &moments, const QString &bgStyle, const QLocale &locale,
                                const QDateTime &now, const CivilCalendar &calendar, const QStringList &includeIDs);

    // Compact UTF-8 JSON with the keys in their documented order.
    QByteArray toJson() const;
    // Throws JsonDecodeError for malformed text, a version other than 1 or a bad required field;
    // moments that do not decode are dropped one by one.
    static WidgetSnapshot fromJson(const QByteArray &json);

    friend bool operator==(const WidgetSnapshot &, const WidgetSnapshot &) = default;
};
