#include "QuorlinMac/window/StageRules.h"

#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacCore/model/NewMomentId.h"
#include "QuorlinMacCore/model/QuickAddParser.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/SurfacePalette.h"

#include <algorithm>

namespace StageRules {

bool isMomentDestination(Destination destination)
{
    switch (destination) {
    case Destination::all:
    case Destination::pinned:
    case Destination::countdowns:
    case Destination::countups: return true;
    default: return false;
    }
}

QList<Moment> filtered(const DesktopModel &model, const QDateTime &now)
{
    const Destination destination = model.destination();
    const QString search = model.search();
    const bool everything = search.isEmpty() && destination != Destination::pinned
        && destination != Destination::countdowns && destination != Destination::countups;
    if (everything) // sorted straight from the model's list, without a copy of it first
        return MomentOrdering::sort(model.moments(), now, model.calendar());
    QList<Moment> kept;
    kept.reserve(model.moments().size());
    for (const Moment &moment : model.moments()) {
        switch (destination) {
        case Destination::pinned:
            if (!moment.pinned)
                continue;
            break;
        case Destination::countdowns:
            if (moment.direction != Direction::countdown)
                continue;
            break;
        case Destination::countups:
            if (moment.direction != Direction::countup)
                continue;
            break;
        default: break;
        }
        if (!search.isEmpty() && !model.displayTitle(moment).contains(search, Qt::CaseInsensitive))
            continue;
        kept.append(moment);
    }
    return MomentOrdering::sort(kept, now, model.calendar());
}

Layout layout(const DesktopModel &model, const QDateTime &now) { return layout(filtered(model, now), model); }

namespace {

template<typename A, typename B> bool sameIds(const A &a, const B &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Moment &x, const Moment &y) { return x.id == y.id; });
}

} // namespace

Change change(const Layout &shown, const Layout &next)
{
    const auto heroId = [](const Layout &l) { return l.hero ? std::optional(l.hero->id) : std::nullopt; };
    const bool sameFrame = heroId(shown) == heroId(next) && sameIds(shown.pinned, next.pinned)
        && (shown.keptCount == 0) == (next.keptCount == 0) && shown.sectionTitle == next.sectionTitle
        && shown.grid.isEmpty() == next.grid.isEmpty();
    if (!sameFrame)
        return Change::page;
    return sameIds(shown.grid, next.grid) ? Change::moments : Change::grid;
}

Layout layout(const QList<Moment> &filtered, const DesktopModel &model) { return layout(MomentRows(filtered), model); }

Layout layout(const MomentRows &kept, const DesktopModel &model)
{
    Layout result;
    result.keptCount = kept.size();
    for (const Moment &moment : kept) {
        if (moment.pinned)
            result.pinned.append(moment);
    }
    const bool searching = !model.search().isEmpty();
    const Destination destination = model.destination();

    if (!searching) {
        if (!result.pinned.isEmpty()) {
            result.hero = result.pinned.first();
            for (const Moment &moment : std::as_const(result.pinned)) {
                if (model.activePinnedId() && moment.id == *model.activePinnedId()) {
                    result.hero = moment;
                    break;
                }
            }
        } else if (!kept.isEmpty() && destination != Destination::pinned) {
            result.hero = kept.first();
        }
    }

    if (searching)
        result.grid = kept;
    else if (destination == Destination::pinned)
        result.grid = kept.filtered([](const Moment &moment) { return moment.pinned; });
    else if (!result.pinned.isEmpty())
        result.grid = kept.filtered([](const Moment &moment) { return !moment.pinned; });
    else
        result.grid = kept.filtered([&](const Moment &moment) { return !result.hero || moment.id != result.hero->id; });

    if (searching)
        result.sectionTitle = QStringLiteral("Search Results");
    else if (destination == Destination::pinned)
        result.sectionTitle = QStringLiteral("Pinned Moments");
    else if (destination == Destination::countups)
        result.sectionTitle = QStringLiteral("Count-ups");
    else
        result.sectionTitle = QStringLiteral("Upcoming Moments");
    return result;
}

QString pageTitle(Destination destination)
{
    return destination == Destination::all ? QStringLiteral("Moments") : Destinations::title(destination);
}

Moment newMoment(const QDateTime &now)
{
    Moment moment;
    moment.id = newMomentId();
    moment.date = now;
    moment.type = EventType::custom;
    moment.direction = Direction::countdown;
    moment.calendarSystem = CalendarSystem::gregorian;
    moment.allDay = true;
    moment.pinned = false;
    return moment;
}

std::optional<Moment> quickAddMoment(const QString &text, const std::optional<Moment> &parsed,
                                     const QDateTime &fallbackDate, bool pin)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    std::optional<Moment> moment = parsed;
    if (!moment) {
        moment = newMoment(fallbackDate);
        moment->title = trimmed;
    }
    if (pin)
        moment->pinned = true;
    return moment;
}

std::optional<Moment> quickAddMoment(const QString &text, const QDateTime &fallbackDate, bool pin, const QDateTime &now,
                                     const CivilCalendar &calendar)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return quickAddMoment(trimmed, QuickAdd::parse(trimmed, now, calendar), fallbackDate, pin);
}

Moment shareCopy(const Moment &moment, const CivilCalendar &calendar)
{
    Moment copy = moment;
    copy.date = moment.dateIn(calendar);
    return copy;
}

} // namespace StageRules

namespace SidebarRules {

QString symbolName(Destination destination, bool selected, std::optional<int> count)
{
    switch (destination) {
    case Destination::all: return QStringLiteral("calendar");
    case Destination::pinned:
        return selected || (count && *count > 0) ? QStringLiteral("pin.fill") : QStringLiteral("pin");
    case Destination::countdowns: return QStringLiteral("hourglass");
    case Destination::countups: return QStringLiteral("clock.arrow.circlepath");
    case Destination::holidays: return QStringLiteral("globe.europe.africa");
    case Destination::tools: return QStringLiteral("calendar.badge.clock");
    case Destination::family: return QStringLiteral("person.2");
    case Destination::themes: return QStringLiteral("sparkles");
    }
    return QStringLiteral("calendar");
}

BadgeColors badgeColors(Destination destination, bool selected, std::optional<int> count, const SurfacePalette &palette)
{
    if (selected)
        return {palette.onAccentSoft(), Color::withOpacity(palette.onAccentSoft(), 0.14)};
    if (destination == Destination::pinned && count && *count > 0)
        return {palette.onPinSoft(), palette.pinSoft()};
    return {palette.muted(), Color::withOpacity(palette.ink(), 0.07)};
}

} // namespace SidebarRules
