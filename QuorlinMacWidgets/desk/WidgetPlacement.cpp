#include "QuorlinMacWidgets/desk/WidgetPlacement.h"

#include <algorithm>

namespace {

constexpr int margin = 24;
constexpr int gap = 16;

QPoint keptInside(QPoint position, QSize size, const QRect &area)
{
    const int x = std::clamp(position.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(position.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    return {x, y};
}

}

QJsonObject WidgetPlacement::toJson() const
{
    return {{QStringLiteral("size"), WidgetFamilies::name(family)},
            {QStringLiteral("x"), position.x()},
            {QStringLiteral("y"), position.y()},
            {QStringLiteral("screen"), screen}};
}

std::optional<WidgetPlacement> WidgetPlacement::fromJson(const QJsonObject &object)
{
    const auto family = WidgetFamilies::fromName(object.value(QStringLiteral("size")).toString());
    const QJsonValue x = object.value(QStringLiteral("x"));
    const QJsonValue y = object.value(QStringLiteral("y"));
    const QJsonValue screen = object.value(QStringLiteral("screen"));
    if (!family || !x.isDouble() || !y.isDouble() || !(screen.isString() || screen.isUndefined()))
        return std::nullopt;
    // Coordinates far outside any desktop are corrupt, not a placement.
    const double limit = 1e6;
    if (std::abs(x.toDouble()) > limit || std::abs(y.toDouble()) > limit)
        return std::nullopt;
    return WidgetPlacement{*family, QPoint(int(x.toDouble()), int(y.toDouble())), screen.toString()};
}

namespace WidgetPlacements {

WidgetPlacement fitted(const WidgetPlacement &placement, const QList<ScreenArea> &screens)
{
    if (screens.isEmpty())
        return placement;
    const QSize size = WidgetFamilies::size(placement.family);
    const auto own =
        std::find_if(screens.begin(), screens.end(), [&](const ScreenArea &s) { return s.name == placement.screen; });
    WidgetPlacement result = placement;
    if (own != screens.end()) {
        result.position = keptInside(placement.position, size, own->available);
        return result;
    }
    // The screen is gone: a position that still lies on some screen stays there, else it moves to
    // the primary screen.
    for (const ScreenArea &screen : screens) {
        if (screen.available.contains(placement.position)) {
            result.screen = screen.name;
            result.position = keptInside(placement.position, size, screen.available);
            return result;
        }
    }
    result.screen = screens.first().name;
    result.position = keptInside(placement.position, size, screens.first().available);
    return result;
}

WidgetPlacement nextFree(WidgetFamily family, const QList<WidgetPlacement> &placed, const QList<ScreenArea> &screens)
{
    const ScreenArea area = screens.isEmpty() ? ScreenArea{QString(), QRect(0, 0, 1920, 1080)} : screens.first();
    const QSize size = WidgetFamilies::size(family);
    QPoint spot(area.available.left() + margin, area.available.top() + margin);
    auto overlaps = [&](QPoint at) {
        const QRect candidate(at, size);
        return std::any_of(placed.begin(), placed.end(), [&](const WidgetPlacement &p) {
            return QRect(p.position, WidgetFamilies::size(p.family))
                .adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2)
                .intersects(candidate);
        });
    };
    // Step right, then down a row, until the spot is free; bounded by the screen's size.
    for (int row = 0; row < 64; ++row) {
        for (int col = 0; col < 64; ++col) {
            const QPoint at(area.available.left() + margin + col * (170 + gap),
                            area.available.top() + margin + row * (170 + gap));
            if (at.x() + size.width() > area.available.right() + 1)
                break;
            if (!overlaps(at))
                return {family, at, area.name};
        }
        if (area.available.top() + margin + (row + 1) * (170 + gap) + size.height() > area.available.bottom() + 1)
            break;
    }
    return {family, spot, area.name};
}

}
