#pragma once

#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/MomentMenu.h"

#include <functional>

class FrostedCircleButton;
class QuickPinButton;
class QuickShareButton;

// The hero of the moments page when nothing is pinned: the face of the next moment, clickable to
// edit, with share, pin and edit buttons over its top-trailing corner and a context menu.
class UpNextHeroCard : public QWidget
{
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onEdit, onShare, onTogglePin, onCopyLink, onDelete;
    };

    UpNextHeroCard(const Moment &moment, const QString &title, const QString &style, SurfacePalette palette,
                   std::optional<QDateTime> renderDate, Callbacks callbacks, QWidget *parent = nullptr);

    // Always the unpinned entries: the card shows only while nothing is pinned.
    static QList<MomentMenuEntry> menuEntries() { return MomentMenu::heroEntries(false); }

    MomentHero *hero() const { return m_hero; }
    QuickShareButton *shareButton() const { return m_share; }
    QuickPinButton *pinButton() const { return m_pin; }
    FrostedCircleButton *editButton() const { return m_edit; }
    void run(MomentAction action);
    void setSurfacePalette(SurfacePalette palette);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    SurfacePalette m_palette;
    Callbacks m_callbacks;
    MomentHero *m_hero;
    QuickShareButton *m_share;
    QuickPinButton *m_pin;
    FrostedCircleButton *m_edit;
};

// Places round buttons in a row at the top-trailing corner of `area`, `inset` from both edges, by
// their circles (their widgets keep room for shadows).
void placeCornerButtons(const QList<class RoundIconButton *> &buttons, const QRect &area, double inset, double spacing);
