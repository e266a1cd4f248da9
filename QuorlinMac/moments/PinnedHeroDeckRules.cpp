// The deck's rules, as pure functions of the list and the gesture.
#include "QuorlinMac/moments/PinnedHeroDeck.h"

#include "QuorlinMacCore/text/Localization.h"

#include <cmath>

int PinnedHeroDeck::activeIndex(const QList<Moment> &moments, const std::optional<QString> &activePinnedId)
{
    if (!activePinnedId)
        return 0;
    for (int i = 0; i < moments.size(); ++i)
        if (moments[i].id == *activePinnedId)
            return i;
    return 0;
}

std::optional<PinnedHeroDeck::Move> PinnedHeroDeck::stepMove(int activeIndex, int count, int step)
{
    if (count < 2)
        return std::nullopt;
    return Move{((activeIndex + step) % count + count) % count, step < 0 ? -1 : 1};
}

std::optional<PinnedHeroDeck::Move> PinnedHeroDeck::selectMove(int activeIndex, int index, int count)
{
    if (index < 0 || index >= count || index == activeIndex)
        return std::nullopt;
    return Move{index, activeIndex < index ? 1 : -1};
}

std::optional<double> PinnedHeroDeck::dragOffsetOnChange(int count, QPointF translation)
{
    if (count < 2 || !(std::abs(translation.x()) > std::abs(translation.y()) * 1.2))
        return std::nullopt;
    return std::clamp(translation.x(), -dragLimit, dragLimit);
}

int PinnedHeroDeck::dragEndStep(int count, QPointF translation, double predictedEndWidth)
{
    if (count < 2 || !(std::abs(translation.x()) > std::abs(translation.y()) * 1.1))
        return 0;
    if (predictedEndWidth < -55)
        return 1;
    if (predictedEndWidth > 55)
        return -1;
    return 0;
}

QString PinnedHeroDeck::badgeText(int count, int activeIndex)
{
    if (count < 2)
        return Text::key(u"Pinned");
    return Text::format(u"Pinned · %lld / %lld", activeIndex + 1, count);
}
