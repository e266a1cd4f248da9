#pragma once

#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/MomentMenu.h"
#include "QuorlinMacCore/model/Moment.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class DesktopModel;
class FrostedCircleButton;
class GhostFace;
class PinnedSwitcherPill;
class QHBoxLayout;
class QScrollArea;
class QuickPinButton;
class QuickShareButton;
class TrackpadSwipeFilter;

// The hero of the moments page while pinned moments are listed: one pinned moment at a time as the
// hero face, stepped by arrows, drags, arrow keys and trackpad swipes, with a strip of pills below
// for jumping to any of them. The shown moment is the desktop model's active pinned id; the deck
// only reads and moves it.
class PinnedHeroDeck : public QWidget
{
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const Moment &)> onEdit, onShare, onTogglePin, onCopyLink, onDelete;
    };

    PinnedHeroDeck(const QList<Moment> &moments, DesktopModel *model, SurfacePalette palette,
                   std::optional<QDateTime> renderDate, Callbacks callbacks, QWidget *parent = nullptr);
    ~PinnedHeroDeck() override;

    // The rules, as pure functions.
    struct Move {
        int index = 0;
        int slideDirection = 1; // +1: the new face enters from the trailing edge
        bool operator==(const Move &) const = default;
    };
    static int activeIndex(const QList<Moment> &moments, const std::optional<QString> &activePinnedId);
    // Wraps around; nothing with fewer than two moments.
    static std::optional<Move> stepMove(int activeIndex, int count, int step);
    // Nothing unless the index is valid and not the active one.
    static std::optional<Move> selectMove(int activeIndex, int index, int count);
    static constexpr double dragLimit = 120;
    // The drag offset after a change, or nothing to keep it.
    static std::optional<double> dragOffsetOnChange(int count, QPointF translation);
    // The step a finished drag makes: a leftward fling shows the next moment.
    static int dragEndStep(int count, QPointF translation, double predictedEndWidth);
    static QString badgeText(int count, int activeIndex);
    static QList<MomentMenuEntry> menuEntries() { return MomentMenu::heroEntries(true); }

    // A list of the same moments in the same order redraws only the changed ones.
    void setMoments(const QList<Moment> &moments);
    // Redraws every face and pill in the current language and artwork style.
    void applySettings();
    void setSurfacePalette(SurfacePalette palette);
    const QList<Moment> &moments() const { return m_moments; }
    // The instant the faces and pills count at: the render date, else the model's clock.
    QDateTime now() const;
    int activeIndex() const;
    std::optional<Moment> activeMoment() const;
    int slideDirection() const { return m_slideDirection; }
    double dragOffset() const { return m_dragOffset; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);

    void stepSelection(int step);
    void selectIndex(int index);
    void run(MomentAction action);
    void finishAnimations();
    // Holds a running face change at a fraction of its time (previews and tests).
    void seekTransition(double fraction);
    bool isChangingFace() const;

    MomentHero *hero() const { return m_hero; }
    QWidget *heroBlock() const { return m_block; }
    FrostedCircleButton *previousButton() const { return m_previous; }
    FrostedCircleButton *nextButton() const { return m_next; }
    QWidget *strip() const { return m_strip; }
    QList<PinnedSwitcherPill *> pills() const { return m_pills; }
    TrackpadSwipeFilter *swipeFilter() const { return m_swipe; }
    double arrowOpacity() const;

    // Drag entry points (mouse handling feeds these; tests call them directly).
    void dragChanged(QPointF translation);
    void dragEnded(QPointF translation, double predictedEndWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void rebuildParts();
    // Pills up to an index, and (before the first paint) those the strip's width shows.
    void addPills(int upTo);
    void addPillsThatFit();
    PinnedSwitcherPill *makePill(int index, bool selected);
    void replacePill(int index);
    void refreshActive(bool animate);
    void layoutBlock();
    // At rest (no slide, drag, press or focus ring) the deck paints the block's shadow from a
    // shared picture; otherwise the block's own effect draws it with the face as it moves.
    bool blockAtRest() const;
    void updateBlockShadow();
    void prefetchBlockShadow() const;
    void focus(const Moment &moment);
    void startTransition();
    void centreActivePill(bool animate);
    void updateKeyboardAccess(const Moment &active, const QString &badge);
    bool reduceMotion() const;

    QList<Moment> m_moments;
    QPointer<DesktopModel> m_model;
    SurfacePalette m_palette;
    std::optional<QDateTime> m_renderDate;
    Callbacks m_callbacks;

    int m_slideDirection = 1;
    bool m_hovered = false;
    double m_dragOffset = 0;
    QString m_shownId;

    QWidget *m_block;
    MomentHero *m_hero = nullptr;
    GhostFace *m_ghost = nullptr; // the leaving face during a transition
    QGraphicsEffect *m_blockShadow = nullptr;
    QVariantAnimation m_transition;
    QVariantAnimation m_dragReturn;
    QuickShareButton *m_share;
    QuickPinButton *m_pin;
    FrostedCircleButton *m_edit;
    FrostedCircleButton *m_previous = nullptr;
    FrostedCircleButton *m_next = nullptr;
    QWidget *m_strip = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_row = nullptr;
    QHBoxLayout *m_rowLayout = nullptr;
    QList<PinnedSwitcherPill *> m_pills;
    // Until the deck is first painted the strip holds only the pills its first frame shows; the
    // rest follow that frame.
    bool m_painted = false;
    TrackpadSwipeFilter *m_swipe = nullptr;
    QVariantAnimation m_scrollAnimation;

    // Mouse drag tracking.
    bool m_mouseDown = false;
    bool m_dragging = false;
    bool m_suppressClick = false;
    QPointF m_pressPos;
    struct Sample {
        QPointF pos;
        qint64 ms;
    };
    QList<Sample> m_samples;
    QElapsedTimer m_clock;
};
