#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"

#include <QDateTime>
#include <QTimeZone>

// Snapshots built in code around a fixed instant, in Berlin with an English locale.
namespace WidgetFixtures {

inline const CivilCalendar &calendar()
{
    static const CivilCalendar berlin(QTimeZone("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedStates));
    return berlin;
}

// A wall time in Berlin.
inline QDateTime berlin(const QString &isoLocal)
{
    const QDateTime wall = QDateTime::fromString(isoLocal, Qt::ISODate);
    return QDateTime(wall.date(), wall.time(), QTimeZone("Europe/Berlin"));
}

inline WidgetOccurrence occurrenceAt(const QDateTime &at)
{
    return {calendar().date(at).toString(Qt::ISODate), double(at.toMSecsSinceEpoch()),
            QLocale(QLocale::English).toString(calendar().date(at), QStringLiteral("MMM d"))};
}

inline WidgetMoment countdown(const QString &id, const QString &title, const QList<QDateTime> &occurrences,
                              const QString &themeId = QStringLiteral("birthday"), bool allDay = false)
{
    WidgetMoment moment;
    moment.id = id;
    moment.title = title;
    moment.themeId = themeId;
    moment.allDay = allDay;
    moment.kind = QStringLiteral("countdown");
    for (const QDateTime &at : occurrences)
        moment.occurrences.append(occurrenceAt(allDay ? calendar().startOfDay(at) : at));
    moment.url = QStringLiteral("quorlin://event/") + id;
    moment.theme = ThemeRegistry::theme(themeId);
    return moment;
}

inline WidgetMoment countup(const QString &id, const QString &title, const QDate &since,
                            const QString &themeId = QStringLiteral("anniversary"))
{
    WidgetMoment moment;
    moment.id = id;
    moment.title = title;
    moment.themeId = themeId;
    moment.allDay = true;
    moment.kind = QStringLiteral("countup");
    moment.since = since.toString(Qt::ISODate);
    moment.sinceLabel =
        QStringLiteral("Since ") + QLocale(QLocale::English).toString(since, QStringLiteral("MMM d, yyyy"));
    moment.url = QStringLiteral("quorlin://event/") + id;
    moment.theme = ThemeRegistry::theme(themeId);
    return moment;
}

inline WidgetSnapshot snapshot(const QList<WidgetMoment> &moments, const QString &bgStyle = QStringLiteral("clay"))
{
    WidgetSnapshot snapshot;
    snapshot.bgStyle = bgStyle;
    snapshot.labels = WidgetLabels::localized(false);
    snapshot.moments = moments;
    return snapshot;
}

}
