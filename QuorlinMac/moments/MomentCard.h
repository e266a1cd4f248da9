#pragma once

#include "QuorlinMac/moments/CardShadow.h"
#include "QuorlinMac/moments/MomentMenu.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "Shared/components/TactileCardButton.h"
#include "Shared/motion/HoverProgress.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QDateTime>
#include <QLocale>

#include <functional>
#include <optional>

class QuickPinButton;
class QuickShareButton;
class QGraphicsDropShadowEffect;

// One cell of the moments grid: art icon, day badge, title and next date on a card tinted by the
// moment's theme. A click edits; round buttons share and pin; the context menu offers every action.
class MomentCard : public TactileCardButton
{
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onEdit, onShare, onTogglePin, onCopyLink, onDelete;
        std::function<void()> onFocusHero; // empty: the card does not offer "Focus in Hero"
    };

    MomentCard(const Moment &moment, const QString &title, const QString &style, const QDateTime &now,
               bool isHeroFocused, SurfacePalette palette, Callbacks callbacks, QWidget *parent = nullptr);
    // Reads its dates in the given calendar and locale from the start.
    MomentCard(const Moment &moment, const QString &title, const QString &style, const QDateTime &now,
               bool isHeroFocused, SurfacePalette palette, Callbacks callbacks, const CivilCalendar &calendar,
               const QLocale &locale, QWidget *parent = nullptr);

    struct Border {
        QColor color;
        double width = 1;
        bool operator==(const Border &) const = default;
    };
    // Hero focus wins over hover, hover over pin; otherwise no visible border.
    static Border border(bool isHeroFocused, bool hovered, bool pinned, const QColor &ink);
    static QList<MomentMenuEntry> menuEntries(bool pinned, bool offersFocus);
    // The next occurrence from `now`, or the moment's own date, as month, day and year.
    static QString dateLine(const Moment &moment, const QDateTime &now, const CivilCalendar &calendar,
                            const QLocale &locale);

    static constexpr int margin = 4; // room for the hover growth
    // The narrowest card that keeps its day badge clear of the art icon and the quick buttons.
    static constexpr int minimumWidth = 220 + 2 * margin;

    const Moment &moment() const { return m_moment; }
    QList<MomentMenuEntry> menuEntries() const;
    void run(MomentAction action);
    QColor ink() const;
    QColor surface() const;
    bool isHovered() const { return m_hover.isHovered(); }
    void setHovered(bool hovered, bool animated = true);
    void setCalendar(const CivilCalendar &calendar);
    void setLocale(const QLocale &locale);
    void setSurfacePalette(SurfacePalette palette);
    // The name a screen reader gives the card: title, day count and date as the card shows them.
    QString accessibleText() const;
    QuickShareButton *shareButton() const { return m_share; }
    QuickPinButton *pinButton() const { return m_pin; }
    void finishAnimations() override;

    // Whether the card's resting shadow is left to its grid (see MomentGridHost), and that shadow.
    bool leavesShadowToGrid() const;
    CardShadow restingShadow() const;
    QImage restingShadowImage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeButtons();
    void updateAccessibility();
    void applyHoverLook();
    void updateShadowOwner();
    void updateGridShadow(const QRect &geometry);
    void prefetchRestingShadow() const;
    QString artName() const;
    static CardShadow shadowLook(double hover);
    double hoverProgress() const;

    Moment m_moment;
    QString m_title;
    QString m_style;
    QDateTime m_now;
    bool m_heroFocused;
    SurfacePalette m_palette;
    Callbacks m_callbacks;
    CivilCalendar m_calendar;
    QLocale m_locale;
    HoverProgress m_hover;
    QuickShareButton *m_share;
    QuickPinButton *m_pin;
    QGraphicsDropShadowEffect *m_shadow;
};
