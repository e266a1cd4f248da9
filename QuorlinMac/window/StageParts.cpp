#include "QuorlinMac/window/StageParts.h"

#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/PinnedHeroDeck.h"
#include "QuorlinMac/moments/ShortcutTile.h"
#include "QuorlinMac/moments/UpNextHeroCard.h"
#include "QuorlinMacState/DesktopModel.h"

namespace StageParts {

QWidget *card(const DesktopModel &model, const Moment &moment, const QDateTime &now, bool heroFocused,
              SurfacePalette palette, MomentActions actions)
{
    MomentCard::Callbacks callbacks{actions.onEdit,     actions.onShare,  actions.onTogglePin,
                                    actions.onCopyLink, actions.onDelete, actions.onFocusHero};
    return new MomentCard(moment, model.displayTitle(moment), model.settings().artwork, now, heroFocused, palette,
                          std::move(callbacks), model.calendar(), model.chosenLocale());
}

QWidget *upNextHero(const DesktopModel &model, const Moment &moment, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, MomentActions actions)
{
    UpNextHeroCard::Callbacks callbacks{actions.onEdit, actions.onShare, actions.onTogglePin, actions.onCopyLink,
                                        actions.onDelete};
    auto *hero = new UpNextHeroCard(moment, model.displayTitle(moment), model.settings().artwork, palette, renderDate,
                                    std::move(callbacks));
    const DesktopModel *counting = &model;
    hero->hero()->setClock([counting] { return counting->now(); });
    hero->hero()->setCalendar(model.calendar());
    hero->setObjectName(QStringLiteral("upNextHero"));
    hero->setProperty("momentId", moment.id);
    return hero;
}

QWidget *pinnedDeck(const QList<Moment> &moments, DesktopModel &model, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, std::function<MomentActions(const Moment &)> actions)
{
    const auto run = [actions](auto member) {
        return [actions, member](const Moment &moment) {
            const MomentActions bound = actions(moment);
            if (bound.*member)
                (bound.*member)();
        };
    };
    PinnedHeroDeck::Callbacks callbacks{run(&MomentActions::onEdit), run(&MomentActions::onShare),
                                        run(&MomentActions::onTogglePin), run(&MomentActions::onCopyLink),
                                        run(&MomentActions::onDelete)};
    auto *deck = new PinnedHeroDeck(moments, &model, palette, renderDate, std::move(callbacks));
    deck->setObjectName(QStringLiteral("pinnedHeroDeck"));
    return deck;
}

QWidget *shortcut(Destination destination, SurfacePalette palette, std::function<void()> action)
{
    return new ShortcutTile(destination, palette, std::move(action));
}

} // namespace StageParts
