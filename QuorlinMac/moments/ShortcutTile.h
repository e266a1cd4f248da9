#pragma once

#include "QuorlinMacState/Destination.h"
#include "Shared/components/TactileCardButton.h"
#include "Shared/motion/HoverProgress.h"
#include "Shared/tokens/SurfacePalette.h"

#include <functional>

// A small flat button leading to another sidebar destination: symbol badge, title and chevron.
class ShortcutTile : public TactileCardButton
{
    Q_OBJECT
public:
    ShortcutTile(Destination destination, SurfacePalette palette, std::function<void()> action,
                 QWidget *parent = nullptr);

    static QString symbol(Destination destination);

    Destination destination() const { return m_destination; }
    bool isHovered() const { return m_hover.isHovered(); }
    void setHovered(bool hovered, bool animated = true);
    void setSurfacePalette(SurfacePalette palette);
    // How far the chevron has moved right (2 while hovered, never with reduce motion).
    double chevronOffset() const;
    QColor backgroundColor() const;
    void finishAnimations() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    double hoverProgress() const;

    Destination m_destination;
    SurfacePalette m_palette;
    std::function<void()> m_action;
    HoverProgress m_hover;
};
