// The card grid of the moments page: cards built in batches, and kept across page rebuilds when
// neither their moment nor their look changed.
#include "QuorlinMac/window/MomentsStage.h"

#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QGridLayout>
#include <QScrollArea>

void MomentsStage::buildMoreCards(int upTo)
{
    if (!m_gridLayout)
        return;
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const QDateTime at = now();
    const int end = std::min<int>(upTo, int(m_grid.size()));
    const bool deckShowsMany = m_layout.pinned.size() >= 2;
    for (int index = int(m_cards.size()); index < end; ++index) {
        const Moment &moment = m_grid.at(index);
        MomentActions actions = actionsFor(moment);
        const bool isHero = m_layout.hero && m_layout.hero->id == moment.id;
        if (!(moment.pinned && !isHero))
            actions.onFocusHero = nullptr;
        const QString look = cardLook(moment, isHero, deckShowsMany);
        QWidget *card = nullptr;
        if (const auto kept = m_keptCards.constFind(moment.id);
            kept != m_keptCards.constEnd() && kept->card && kept->moment == moment && kept->look == look) {
            card = kept->card;
            if (auto *momentCard = qobject_cast<MomentCard *>(card))
                momentCard->setHovered(false, false); // it may have moved out from under the pointer
            m_keptCards.remove(moment.id);
        } else {
            card = StageParts::card(m_model, moment, at, deckShowsMany && isHero, palette, actions);
            card->setProperty("momentId", moment.id);
            card->setProperty("look", look);
        }
        m_gridLayout->addWidget(card, index / 3, index % 3);
        card->show(); // counted by the page's height at once (see rebuild)
        m_cards.append(card);
    }
}

// Everything besides the moment that a card draws or does.
QString MomentsStage::cardLook(const Moment &moment, bool isHero, bool deckShowsMany) const
{
    return QStringList{QString::number(int(VisualEnvironment::instance().colorScheme())),
                       m_model.displayTitle(moment), m_model.settings().artwork, m_model.chosenLocale().name(),
                       m_shownDay.toString(Qt::ISODate),
                       QString::number(MomentOrdering::sortKey(moment, now(), m_model.calendar()).when),
                       QString::number(isHero), QString::number(deckShowsMany)}
        .join(u'\x1f');
}

void MomentsStage::revealHighlighted()
{
    const auto id = m_model.highlightedMomentId();
    if (!id || !m_scroll)
        return;
    refreshNow();
    const auto at = std::find_if(m_grid.begin(), m_grid.end(), [&](const Moment &m) { return m.id == *id; });
    if (at == m_grid.end())
        return;
    const int index = int(at - m_grid.begin());
    if (index >= m_cards.size())
        buildMoreCards(index + 1);
    m_scroll->ensureWidgetVisible(m_cards.at(index));
}
