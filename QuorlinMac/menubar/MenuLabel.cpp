#include "QuorlinMac/menubar/MenuLabel.h"

#include "QuorlinMac/moments/DaysBadge.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"

MenuLabel MenuLabel::of(const DesktopModel &model)
{
    MenuLabel label;
    const QDateTime at = model.menuBarNow();
    label.featured = MomentOrdering::resolveFeatured(model.moments(), model.activePinnedId(), at, model.calendar());
    if (!label.featured) {
        label.symbol = QStringLiteral("hourglass");
        label.title = Text::key(u"Quorlin");
        return label;
    }
    const QString style = model.settings().menuLabel;
    if (style != QLatin1String("title"))
        label.symbol = label.featured->direction == Direction::countup ? QStringLiteral("clock.arrow.circlepath")
                                                                       : QStringLiteral("hourglass");
    if (style != QLatin1String("compact"))
        label.title = model.displayTitle(*label.featured) + QStringLiteral(" ·");
    label.days = MomentEngine::days(*label.featured, at, model.calendar());
    // Written as the day badges are: grouped in the interface locale ("12,345d", "12 345d").
    label.badge = DaysBadge::text(*label.days, model.chosenLocale());
    return label;
}

QString MenuLabel::text() const
{
    if (!days)
        return title;
    return title.isEmpty() ? badge : title + QLatin1Char(' ') + badge;
}
