#pragma once

#include "QuorlinMac/window/MomentRows.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacState/Destination.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class DesktopModel;
struct SurfacePalette;

// What the moments page shows for a destination and search, as pure functions of the model's
// state, so that each rule can be checked without building a view.
namespace StageRules {

bool isMomentDestination(Destination destination);

// The stored moments kept by the destination and the search text (no trimming: a search of
// spaces matches titles holding those spaces), in list order.
QList<Moment> filtered(const DesktopModel &model, const QDateTime &now);

struct Layout {
    qsizetype keptCount = 0;    // moments kept by the destination and the search
    QList<Moment> pinned;       // the pinned ones among them, in their order
    std::optional<Moment> hero; // the deck's shown moment or the up-next moment
    MomentRows grid;            // picked from the same list as the kept moments
    QString sectionTitle;       // a localisation key
};
Layout layout(const DesktopModel &model, const QDateTime &now);
// The same for moments already kept by the destination and the search, in the moment order.
Layout layout(const QList<Moment> &filtered, const DesktopModel &model);
// The same for such moments picked from a list: a page lays out the rows of its view without
// copying every moment.
Layout layout(const MomentRows &kept, const DesktopModel &model);
// How a page showing `shown` comes to show `next`: by redrawing the changed moments alone (the same
// moments in the same places), by laying out its grid again (the same hero, deck and headings around
// other grid moments or another order), or as a new page.
enum class Change { moments, grid, page };
Change change(const Layout &shown, const Layout &next);

// The page heading key: "Moments" on the all destination, else the destination's title.
QString pageTitle(Destination destination);

// A blank all-day countdown of the custom type dated `now`, with a fresh id.
Moment newMoment(const QDateTime &now);

// What a quick-add line becomes: `parsed` (the line as the bar parsed it), or an all-day custom
// countdown titled with the trimmed text on `fallbackDate`; pinned when `pin` is set. Nothing for a
// blank line.
std::optional<Moment> quickAddMoment(const QString &text, const std::optional<Moment> &parsed,
                                     const QDateTime &fallbackDate, bool pin);
// The same for a line without a preview: parsed here, once, at `now` in `calendar`.
std::optional<Moment> quickAddMoment(const QString &text, const QDateTime &fallbackDate, bool pin, const QDateTime &now,
                                     const CivilCalendar &calendar);

// The moment copy handed to the share sheet: its date as shown in `calendar`.
Moment shareCopy(const Moment &moment, const CivilCalendar &calendar);

} // namespace StageRules

// The sidebar row's symbol and badge colours.
namespace SidebarRules {

QString symbolName(Destination destination, bool selected, std::optional<int> count);

struct BadgeColors {
    QColor foreground;
    QColor background;
};
BadgeColors badgeColors(Destination destination, bool selected, std::optional<int> count,
                        const SurfacePalette &palette);

} // namespace SidebarRules
