// The card grid of the moments page: cards built in batches, and kept across page rebuilds when
// neither their moment nor their look changed.
#include "QuorlinMac/window/MomentsStage.h"

#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/window/StageParts.h"
#include "QuorlinMacCore/model/MomentOrdering.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

int MomentsStage::cardsForHeight(int height) const
{
    // The rows that reach into the page's first screen below the grid's top, and one more for a
    // first scroll.
    const int row = m_cards.first()->sizeHint().height() + m_gridLayout->verticalSpacing();
    const int below = std::max(0, height - gridTop());
    return 3 * ((below + row - 1) / row + 1);
}

int MomentsStage::gridTop() const
{
    // The parts above the grid keep the heights they ask for: the page's stretch takes the rest.
    int top = m_column->contentsMargins().top();
    const auto addUntil = [&top](QLayout *layout, QWidget *until) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == until)
                return;
            if (!item->isEmpty())
                top += item->sizeHint().height() + layout->spacing();
        }
    };
    addUntil(m_column, m_dynamic);
    addUntil(m_dynamic->layout(), m_gridLayout->parentWidget());
    return top;
}

void MomentsStage::buildFirstFrameCards()
{
    if (!m_gridLayout)
        return;
    const int wanted = std::min<int>(m_cardsToCome, int(m_grid.size()));
    if (m_cards.isEmpty())
        buildMoreCards(std::min(wanted, 3)); // one row tells the height of all
    // The rest of the first screen waits for the height the page is given, before it is painted.
    if (testAttribute(Qt::WA_Resized) && !m_cards.isEmpty())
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

void MomentsStage::keepBuiltCards()
{
    m_keptCards.clear();
    for (int index = 0; index < m_cards.size(); ++index) {
        const Moment &shown = m_grid.at(index);
        m_keptCards.insert(shown.id,
                           KeptCard{m_cards.at(index), shown, m_cards.at(index)->property("look").toString()});
    }
}

// The hero keeps its moment: the deck redraws its own changed faces and pills; the up-next face is
// drawn again when its moment changed.
void MomentsStage::redrawHero(const StageRules::Layout &shown)
{
    if (m_deck && m_deckMoments != m_layout.pinned) {
        m_deck->setMoments(m_layout.pinned);
        m_deckMoments = m_layout.pinned;
    }
    if (!m_deck && m_upNextHero && m_layout.hero && shown.hero && !(*m_layout.hero == *shown.hero))
        replaceUpNextHero(*m_layout.hero);
}

// A change that leaves every moment in its place: only the cards and faces of changed moments are
// drawn again.
void MomentsStage::redrawChangedMoments(const StageRules::Layout &next)
{
    redrawHero(std::exchange(m_layout, next));
    for (int index = 0; index < m_cards.size(); ++index) {
        const Moment &moment = next.grid.at(index);
        if (!(moment == m_grid.at(index)) || m_cards.at(index)->property("look").toString() != cardLook(moment))
            replaceCard(index, moment);
    }
    m_grid = next.grid;
}

// Moments came into the grid, left it or moved in it, under the same hero and headings: the grid
// takes its new order in place, keeping every card whose moment and look did not change.
void MomentsStage::layOutGridAgain(StageRules::Layout next)
{
    const std::optional<FocusKeys::Memo> focus = FocusKeys::remember(m_dynamic);
    const int built = std::max<int>(cardBatch, int(m_cards.size()));
    keepBuiltCards();
    for (QWidget *card : std::as_const(m_cards))
        m_gridLayout->removeWidget(card);
    m_cards.clear();
    redrawHero(std::exchange(m_layout, std::move(next)));
    m_grid = m_layout.grid;
    if (auto *count = m_dynamic->findChild<QLabel *>(QStringLiteral("sectionCount")))
        count->setText(QLocale::system().toString(m_grid.size()));
    buildMoreCards(m_renderDate ? int(m_grid.size()) : built);
    // Tab follows the tree order: the cards take the grid's.
    for (QWidget *card : std::as_const(m_cards))
        card->raise();
    // Cards no longer shown go; focus on one of them is parked first (hiding would hand it to the
    // next card) and given to the same control of the moment's new card.
    bool refocus = false;
    for (const KeptCard &left : std::as_const(m_keptCards)) {
        if (!left.card)
            continue;
        QWidget *focused = QApplication::focusWidget();
        if (focused && (focused == left.card || left.card->isAncestorOf(focused))) {
            focused->clearFocus();
            refocus = true;
        }
        left.card->hide();
        left.card->setParent(nullptr);
        left.card->deleteLater();
    }
    m_keptCards.clear();
    if (focus && refocus)
        restoreFocus(*focus);
}

// Everything besides the moment that a card draws or does.
QString MomentsStage::cardLook(const Moment &moment) const
{
    const bool isHero = m_layout.hero && m_layout.hero->id == moment.id;
    const bool deckShowsMany = m_layout.pinned.size() >= 2;
    return QStringList{QString::number(int(VisualEnvironment::instance().colorScheme())),
                       m_model.displayTitle(moment),
                       m_model.settings().artwork,
                       m_model.chosenLocale().name(),
                       m_shownDay.toString(Qt::ISODate),
                       QString::number(MomentOrdering::sortKey(moment, now(), m_model.calendar()).when),
                       QString::number(isHero),
                       QString::number(deckShowsMany)}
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
