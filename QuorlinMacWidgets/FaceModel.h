#pragma once

#include "QuorlinMacWidgets/WidgetFamily.h"

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <optional>

// What the widget face shows, worked out from the snapshot as of an instant; drawing aside.
namespace FaceModel {

// Index of the first moment that gives a day count at `date`, else of the first moment;
// nothing without moments.
std::optional<qsizetype> primary(const WidgetSnapshot &snapshot, const QDateTime &date, const CivilCalendar &calendar);
// The large layout's further rows: up to three other moments that give a count, in order.
QList<qsizetype> further(const WidgetSnapshot &snapshot, qsizetype primary, const QDateTime &date,
                         const CivilCalendar &calendar);
// Indices of the moments a family shows: the primary one, plus the further rows when large.
QList<qsizetype> shown(const std::optional<WidgetSnapshot> &snapshot, WidgetFamily family, const QDateTime &date,
                       const CivilCalendar &calendar);

// The current occurrence's label, else the count-up's since label, else nothing.
std::optional<QString> caption(const WidgetMoment &moment, const QDateTime &date, const CivilCalendar &calendar);
QString unit(const WidgetLabels &labels, qint64 days);
// The count with the locale's digit grouping.
QString count(qint64 days, const QLocale &locale);
// Where a tap leads: the moment's link when it parses, else nothing.
std::optional<QUrl> link(const WidgetMoment &moment);

QColor textColor(const WidgetTheme &theme, ColorScheme scheme);
QColor tintColor(const WidgetTheme &theme, ColorScheme scheme);

}
