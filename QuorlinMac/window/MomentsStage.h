#pragma once

#include "QuorlinMacCore/model/Moment.h"
#include "Shared/components/FocusKeys.h"
#include "QuorlinMac/window/StageParts.h"
#include "QuorlinMac/window/StageRules.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class CapsuleButton;
#include "QuorlinMac/moments/PinnedHeroDeck.h"
class QuickAddBar;
class DesktopModel;
class QGridLayout;
class QLabel;
#include <QMessageBox>
class QScrollArea;
class QVBoxLayout;
class StageToast;

// The page of the four moment destinations: header, quick add, hero, card grid or empty state,
// shortcuts and the toast. Every lasting change goes through the model.
class MomentsStage : public QWidget
{
    Q_OBJECT
public:
    MomentsStage(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent = nullptr);

    QDateTime now() const;
    StageRules::Layout currentLayout() const { return StageRules::layout(m_model, now()); }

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
    void scheduleRefresh();
    void rebuild();
    void updateChrome();
    void updateMargins();
    void buildMoreCards(int upTo);
    void revealHighlighted();
    void restoreFocus(const FocusKeys::Memo &memo);
    MomentActions actionsFor(const Moment &moment);
    void newMoment();

    DesktopModel &m_model;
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
    QGridLayout *m_gridLayout = nullptr;
    QList<Moment> m_grid;
    QList<QWidget *> m_cards;
    // The cards of the page before a rebuild, by moment id: one whose moment and look are the same
    // is moved into the new grid instead of being drawn again.
    struct KeptCard {
        QPointer<QWidget> card;
        Moment moment;
        QString look;
    };
    QHash<QString, KeptCard> m_keptCards;
    QString cardLook(const Moment &moment, bool isHero, bool deckShowsMany) const;
    StageRules::Layout m_layout;
    StageToast *m_toast = nullptr;
    bool m_refreshPending = false;
    QDate m_shownDay; // the civil day the day counts were computed for
};
