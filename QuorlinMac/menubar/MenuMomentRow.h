#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "Shared/motion/HoverProgress.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

#include <functional>

class QuickPinButton;
class QuickShareButton;
class TactileCardButton;

// One row of the panel's "Up Next" list: a strip in the moment's theme colours with its art icon,
// title and day count, which opens the moment in the editor, followed by round share and pin
// buttons. The row decides nothing: each action is the caller's callback.
class MenuMomentRow : public QWidget
{
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onEdit, onShare, onTogglePin;
    };

    MenuMomentRow(const Moment &moment, const QString &title, const QString &style, const QDateTime &now,
                  SurfacePalette palette, const CivilCalendar &calendar, const QLocale &locale, Callbacks callbacks,
                  QWidget *parent = nullptr);

    struct Look {
        QColor ink;
        QColor surface;
        QColor outline; // clear while not hovered
        QString art;
    };
    static Look look(const Moment &moment, SurfacePalette palette, double hover);

    static constexpr double iconSide = 25;
    static constexpr double buttonSide = 24;
    static constexpr double radius = 10;

    const Moment &moment() const { return m_moment; }
    qint64 days() const { return m_days; }
    QString dayText() const;
    Look currentLook() const;
    bool isHovered() const { return m_hover.isHovered(); }
    void setHovered(bool hovered, bool animated = true);
    void finishAnimations();

    // The area that opens the editor: icon, title, gap and day count.
    TactileCardButton *openButton() const { return m_open; }
    QuickShareButton *shareButton() const { return m_share; }
    QuickPinButton *pinButton() const { return m_pin; }
    // Where the title is drawn, cut to one line.
    QRectF titleRect() const;
    QString shownTitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void relayout();
    QRectF badgeRect() const;

    Moment m_moment;
    QString m_title;
    QString m_style;
    qint64 m_days;
    SurfacePalette m_palette;
    QLocale m_locale;
    Callbacks m_callbacks;
    HoverProgress m_hover;
    TactileCardButton *m_open;
    QWidget *m_icon;
    QuickShareButton *m_share;
    QuickPinButton *m_pin;
};
