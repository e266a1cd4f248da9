#pragma once

#include "QuorlinMacCore/model/Moment.h"

#include <QString>

#include <optional>

class DesktopModel;

// What the menu-bar label shows: the featured moment with its day count at the menu-bar clock's
// instant, in the label style of the settings, or the product name when nothing is featured.
struct MenuLabel {
    std::optional<Moment> featured;
    QString symbol;             // "hourglass" or "clock.arrow.circlepath"; empty when the style hides it
    QString title;              // "<title> ·", empty when the style hides it
    std::optional<qint64> days; // absent when nothing is featured
    QString badge;              // "12d", "12,345d" / "12天": the day badge's text

    static MenuLabel of(const DesktopModel &model);
    // The whole label as one line (the tray's tooltip).
    QString text() const;
};
