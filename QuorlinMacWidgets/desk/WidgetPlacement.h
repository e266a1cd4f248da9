#pragma once

#include "QuorlinMacWidgets/WidgetFamily.h"

#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// One widget the user placed on the desktop: its size and where its window's top-left corner sits,
// with the name of the screen it was on so a later start can tell a vanished screen.
struct WidgetPlacement {
    WidgetFamily family = WidgetFamily::systemMedium;
    QPoint position;
    QString screen;

    QJsonObject toJson() const;
    // Nothing for an object that is not a placement (unknown size, missing or mistyped field).
    static std::optional<WidgetPlacement> fromJson(const QJsonObject &object);

    friend bool operator==(const WidgetPlacement &, const WidgetPlacement &) = default;
};

// A screen as placement sees it: its name and the part of it windows may use.
struct ScreenArea {
    QString name;
    QRect available;
};

namespace WidgetPlacements {

// Where a widget of the given size goes on the screens there are now: on its own screen, kept inside
// it; when that screen is gone, at the same offset on the first screen (the primary), kept inside.
WidgetPlacement fitted(const WidgetPlacement &placement, const QList<ScreenArea> &screens);

// A free spot for a new widget: right of the existing ones on the first screen, wrapping to a new row.
WidgetPlacement nextFree(WidgetFamily family, const QList<WidgetPlacement> &placed, const QList<ScreenArea> &screens);

}
