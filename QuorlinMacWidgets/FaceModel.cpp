#include "QuorlinMacWidgets/FaceModel.h"

#include "Shared/tokens/Color.h"

namespace FaceModel {

std::optional<qsizetype> primary(const WidgetSnapshot &snapshot, const QDateTime &date, const CivilCalendar &calendar)
{
    for (qsizetype i = 0; i < snapshot.moments.size(); ++i) {
        if (snapshot.moments[i].days(date, calendar))
            return i;
    }
    if (snapshot.moments.isEmpty())
        return std::nullopt;
    return 0;
}

QList<qsizetype> further(const WidgetSnapshot &snapshot, qsizetype primary, const QDateTime &date,
                         const CivilCalendar &calendar)
{
    QList<qsizetype> rows;
    const QString &primaryID = snapshot.moments[primary].id;
    for (qsizetype i = 0; i < snapshot.moments.size() && rows.size() < 3; ++i) {
        const WidgetMoment &moment = snapshot.moments[i];
        if (moment.id != primaryID && moment.days(date, calendar))
            rows.append(i);
    }
    return rows;
}

QList<qsizetype> shown(const std::optional<WidgetSnapshot> &snapshot, WidgetFamily family, const QDateTime &date,
                       const CivilCalendar &calendar)
{
    if (!snapshot)
        return {};
    const auto main = primary(*snapshot, date, calendar);
    if (!main)
        return {};
    QList<qsizetype> indices{*main};
    if (family == WidgetFamily::systemLarge)
        indices += further(*snapshot, *main, date, calendar);
    return indices;
}

std::optional<QString> caption(const WidgetMoment &moment, const QDateTime &date, const CivilCalendar &calendar)
{
    if (const auto occurrence = moment.occurrence(date, calendar))
        return occurrence->label;
    return moment.sinceLabel;
}

QString unit(const WidgetLabels &labels, qint64 days) { return days == 1 ? labels.dayOne : labels.dayOther; }

QString count(qint64 days, const QLocale &locale) { return locale.toString(days); }

std::optional<QUrl> link(const WidgetMoment &moment)
{
    // The snapshot is a file anyone running as the user can write: only the app's own links are
    // opened, never a web page, a local file or another program's scheme.
    const QUrl url(moment.url, QUrl::StrictMode);
    if (moment.url.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("quorlin") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QColor textColor(const WidgetTheme &theme, ColorScheme scheme)
{
    return Color::quorlinHex(scheme == ColorScheme::dark ? theme.darkText : theme.deep);
}

QColor tintColor(const WidgetTheme &theme, ColorScheme scheme)
{
    return Color::quorlinHex(scheme == ColorScheme::dark ? theme.darkSoft : theme.soft);
}

}
