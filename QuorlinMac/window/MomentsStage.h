#pragma once

#include "QuorlinMac/window/StageParts.h"
#include "QuorlinMac/window/StageRules.h"
#include "QuorlinMacCore/model/Moment.h"
#include "Shared/components/FocusKeys.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "QuorlinMac/moments/PinnedHeroDeck.h"

#include <QMessageBox>

class CapsuleButton;
class DesktopModel;
class MomentFilterModel;
class QGridLayout;
class QLabel;
class QLayout;
class QScrollArea;
class QVBoxLayout;
class QuickAddBar;
class StageToast;

// The page of the four moment destinations: header, quick add, hero, card grid or empty state,
// shortcuts and the toast. Every lasting change goes through the model. It reads the moments as the
// rows of the model's moment list: a change of some moments that leaves every moment in its place
// draws those moments' cards and faces again and nothing else; other changes lay the page out anew,
// keeping the cards that did not change.
class MomentsStage : public QWidget
{
    Q_OBJECT
public:
    MomentsStage(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent = nullptr);

    QDateTime now() const;
    // What the page shows now: the destination's rows of the model's moment list.
    StageRules::Layout currentLayout() const;

    // Per-view state.
    QuickAddBar *quickAddBar() const { return m_quickAdd; }
    const std::optional<Moment> &pendingDelete() const { return m_pendingDelete; }
    QMessageBox *deleteConfirmation() const { return m_confirm; }

    void submitQuickAdd();
    void togglePin(const Moment &moment);
    void askToDelete(const Moment &moment);

    // Applies pending model changes to the page now (normally done once per event-loop turn).
    void refreshNow();
    void finishAnimations();
    QScrollArea *scrollArea() const { return m_scroll; }
    StageToast *toast() const { return m_toast; }
    PinnedHeroDeck *deck() const { return m_deck; }
    // Cards built so far, in grid order (the grid is built in batches as it scrolls).
    QList<QWidget *> cards() const { return m_cards; }
    int gridCount() const { return int(m_grid.size()); }

    // The width the page needs to show a row of three cards whole, scroll bar included.
    int minimumPageWidth() const;

    static constexpr int maxWidth = 1160;
    static constexpr int cardBatch = 48;
    static constexpr int gridSpacing = 16;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Gathers changes until the event loop runs: of the whole page, or of moment rows only.
    void scheduleRefresh();
    void scheduleRowRefresh();
    void refresh();
    void rebuild(StageRules::Layout layout);
    void redrawChangedMoments(const StageRules::Layout &next);
    void layOutGridAgain(StageRules::Layout next);
    void redrawHero(const StageRules::Layout &shown);
    void keepBuiltCards();
    void replaceCard(int index, const Moment &moment);
    void replaceUpNextHero(const Moment &moment);
    QWidget *makeCard(const Moment &moment, const QString &look);
    // Puts `replacement` in the place of `old` (layout cell, Tab order, focus) and lets `old` go.
    void swapWidget(QLayout *layout, QWidget *old, QWidget *replacement);
    void updateChrome();
    void updateMargins();
    void buildMoreCards(int upTo);
    void buildFirstFrameCards();
    int cardsForHeight(int height) const;
    int gridTop() const;
    void keepRowsFor(int cards);
    void revealHighlighted();
    void restoreFocus(const FocusKeys::Memo &memo);
    MomentActions actionsFor(const Moment &moment);
    void newMoment();

    DesktopModel &m_model;
    MomentFilterModel *m_view; // the destination and search over the model's moment list
    std::optional<QDateTime> m_renderDate;
    std::optional<Moment> m_pendingDelete;
    QPointer<QMessageBox> m_confirm;

    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLabel *m_title = nullptr;
    CapsuleButton *m_newButton = nullptr;
    QuickAddBar *m_quickAdd = nullptr;
    QWidget *m_dynamic = nullptr;
    // Kept across page rebuilds so that it can animate a change of the shown moment itself.
    QPointer<PinnedHeroDeck> m_deck;
    QList<Moment> m_deckMoments;
    QPointer<QWidget> m_upNextHero;
    QGridLayout *m_gridLayout = nullptr;
    MomentRows m_grid;
    QList<QWidget *> m_cards;
    // Until the page is first painted only the cards its first frame can show are built; the rest
    // of the batch follows that frame, in rows of the same height kept free for them meanwhile.
    bool m_painted = false;
    int m_cardsToCome = 0;
    QWidget *m_rowsToCome = nullptr;
    // The cards of the page before a rebuild, by moment id: one whose moment and look are the same
    // is moved into the new grid instead of being drawn again.
    struct KeptCard {
        QPointer<QWidget> card;
        Moment moment;
        QString look;
    };
    QHash<QString, KeptCard> m_keptCards;
    QString cardLook(const Moment &moment) const;
    StageRules::Layout m_layout;
    StageToast *m_toast = nullptr;
    bool m_refreshPending = false;
    bool m_wholePagePending = false;
    QDate m_shownDay; // the civil day the day counts were computed for
};
