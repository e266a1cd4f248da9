// The card grid of the moments page: cards built in batches, and kept across page rebuilds when
// neither their moment nor their look changed.
#include "QuorlinMac/window/MomentsStage.h"

#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/window/StageParts.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

int MomentsStage::cardsForHeight(int height) const
{
    // Rows of cards that fit the page's height wherever the grid starts, one more for a row cut
    // at the bottom; before the page has its size, the screen's height stands in.
    if (height <= 0 || !isVisible())
        height = std::max(height, screen() ? screen()->availableGeometry().height() : 1200);
    const int row = m_cards.isEmpty() ? 120 : m_cards.first()->sizeHint().height() + m_gridLayout->verticalSpacing();
    return 3 * (height / std::max(1, row) + 2);
}

void MomentsStage::buildFirstFrameCards()
{
    if (!m_gridLayout)
        return;
    const int wanted = std::min<int>(m_cardsToCome, int(m_grid.size()));
    if (m_cards.isEmpty())
        buildMoreCards(std::min(wanted, 3)); // one row tells the height of all
    buildMoreCards(std::min(wanted, cardsForHeight(height())));
    keepRowsFor(wanted);
}

void MomentsStage::keepRowsFor(int cards)
{
    if (m_rowsToCome) {
        m_gridLayout->removeWidget(m_rowsToCome);
        delete m_rowsToCome;
        m_rowsToCome = nullptr;
    }
    const int builtRows = (int(m_cards.size()) + 2) / 3;
    const int rows = (cards + 2) / 3 - builtRows;
    if (rows <= 0 || m_cards.isEmpty())
        return;
    // One blank block as tall as the rows it stands for, spacing between them included.
    const int spacing = m_gridLayout->verticalSpacing();
    m_rowsToCome = new QWidget;
    m_rowsToCome->setObjectName(QStringLiteral("rowsToCome"));
    m_rowsToCome->setFixedHeight(rows * m_cards.first()->sizeHint().height() + (rows - 1) * spacing);
    m_gridLayout->addWidget(m_rowsToCome, builtRows, 0, 1, 3);
    m_rowsToCome->show();
}

void MomentsStage::buildMoreCards(int upTo)
{
    if (!m_gridLayout)
        return;
    if (m_rowsToCome && upTo > m_cards.size()) {
        m_gridLayout->removeWidget(m_rowsToCome);
        delete m_rowsToCome;
        m_rowsToCome = nullptr;
    }
    const int end = std::min<int>(upTo, int(m_grid.size()));
    for (int index = int(m_cards.size()); index < end; ++index) {
        const Moment &moment = m_grid.at(index);
        const QString look = cardLook(moment);
        QWidget *card = nullptr;
        if (const auto kept = m_keptCards.constFind(moment.id);
            kept != m_keptCards.constEnd() && kept->card && kept->moment == moment && kept->look == look) {
            card = kept->card;
            if (auto *momentCard = qobject_cast<MomentCard *>(card))
                momentCard->setHovered(false, false); // it may have moved out from under the pointer
            m_keptCards.remove(moment.id);
        } else {
            card = makeCard(moment, look);
        }
        m_gridLayout->addWidget(card, index / 3, index % 3);
        card->show(); // counted by the page's height at once (see rebuild)
        m_cards.append(card);
    }
}

QWidget *MomentsStage::makeCard(const Moment &moment, const QString &look)
{
    MomentActions actions = actionsFor(moment);
    const bool isHero = m_layout.hero && m_layout.hero->id == moment.id;
    if (!(moment.pinned && !isHero))
        actions.onFocusHero = nullptr;
    const bool deckShowsMany = m_layout.pinned.size() >= 2;
    QWidget *card = StageParts::card(m_model, moment, now(), deckShowsMany && isHero,
                                     VisualEnvironment::instance().palette(), actions);
    card->setProperty("momentId", moment.id);
    card->setProperty("look", look);
    return card;
}

void MomentsStage::replaceCard(int index, const Moment &moment)
{
    QWidget *old = m_cards.at(index);
    QWidget *card = makeCard(moment, cardLook(moment));
    swapWidget(m_gridLayout, old, card);
    m_cards[index] = card;
}

// A change that leaves every moment in its place: only the cards and faces of changed moments are
// drawn again (the deck redraws its own).
void MomentsStage::redrawChangedMoments(const StageRules::Layout &next)
{
    const StageRules::Layout shown = std::exchange(m_layout, next);
    if (m_deck && m_deckMoments != next.pinned) {
        m_deck->setMoments(next.pinned);
        m_deckMoments = next.pinned;
    }
    if (!m_deck && m_upNextHero && next.hero && shown.hero && !(*next.hero == *shown.hero))
        replaceUpNextHero(*next.hero);
    for (int index = 0; index < m_cards.size(); ++index) {
        const Moment &moment = next.grid.at(index);
        if (!(moment == m_grid.at(index)) || m_cards.at(index)->property("look").toString() != cardLook(moment))
            replaceCard(index, moment);
    }
    m_grid = next.grid;
}

// Everything besides the moment that a card draws or does.
QString MomentsStage::cardLook(const Moment &moment) const
{
    const bool isHero = m_layout.hero && m_layout.hero->id == moment.id;
    const bool deckShowsMany = m_layout.pinned.size() >= 2;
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
