#include "QuorlinMac/menubar/PopoverRules.h"

#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacState/DesktopModel.h"

#include <algorithm>

namespace PopoverRules {

Content content(const DesktopModel &model, const QDateTime &now)
{
    Content result;
    const CivilCalendar &calendar = model.calendar();
    result.featured = MomentOrdering::resolveFeatured(model.moments(), model.activePinnedId(), now, calendar);

    QList<Moment> pinned;
    for (const Moment &moment : model.moments()) {
        if (!moment.pinned)
            continue;
        if (moment.direction == Direction::countup || MomentEngine::nextOccurrence(moment, now, calendar))
            pinned.append(moment);
    }
    result.pinned = MomentOrdering::sort(pinned, now, calendar);
    if (result.featured) {
        for (int i = 0; i < result.pinned.size(); ++i) {
            if (result.pinned.at(i).id == result.featured->id) {
                result.activeIndex = i;
                break;
            }
        }
    }

    const std::optional<QString> excluded = result.featured ? std::optional(result.featured->id) : std::nullopt;
    for (const Moment &moment : model.upcoming(excluded, now)) {
        if (result.upNext.size() == upNextLimit)
            break;
        if (!moment.pinned)
            result.upNext.append(moment);
    }
    return result;
}

namespace {

bool sameIds(const QList<Moment> &a, const QList<Moment> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Moment &x, const Moment &y) { return x.id == y.id; });
}

} // namespace

bool sameArrangement(const Content &a, const Content &b)
{
    const auto featured = [](const Content &c) {
        return c.featured ? std::optional(std::pair(c.featured->id, c.featured->pinned)) : std::nullopt;
    };
    return featured(a) == featured(b) && a.activeIndex == b.activeIndex && sameIds(a.pinned, b.pinned)
        && sameIds(a.upNext, b.upNext);
}

int previousIndex(int active, int count) { return count > 0 ? (active + count - 1) % count : 0; }

int nextIndex(int active, int count) { return count > 0 ? (active + 1) % count : 0; }

QString artworkTitleKey(const QString &artwork)
{
    return artwork == QLatin1String("clay") ? QStringLiteral("Clay") : QStringLiteral("Island");
}

QString toggledArtwork(const QString &artwork)
{
    return artwork == QLatin1String("clay") ? QStringLiteral("island") : QStringLiteral("clay");
}

bool canAdd(const QString &line) { return !line.trimmed().isEmpty(); }

} // namespace PopoverRules
