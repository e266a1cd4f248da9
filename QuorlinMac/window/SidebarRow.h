#pragma once

#include "QuorlinMacState/Destination.h"
#include "Shared/components/TactileCardButton.h"
#include "Shared/motion/HoverProgress.h"
#include "Shared/tokens/SurfacePalette.h"

#include <functional>
#include <optional>

// One destination of the sidebar: symbol, title and count badge. The selection pill is drawn by
// the sidebar behind the rows so that it can slide from row to row; the row draws its hover wash.
class SidebarRow : public TactileCardButton
{
    Q_OBJECT
public:
    SidebarRow(Destination destination, QWidget *parent = nullptr);

    Destination destination() const { return m_destination; }
    bool isSelected() const { return m_selected; }
    std::optional<int> count() const { return m_count; }
    void setState(bool selected, std::optional<int> count, SurfacePalette palette);

    QString symbolName() const;
    QColor badgeForeground() const;
    QColor badgeBackground() const;
    QString badgeText() const;
    bool isHovered() const { return m_hover.isHovered(); }

    static constexpr double cornerRadius = 9;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void finishAnimations() override;

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override { return {faceRect(), cornerRadius}; }
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);
    void prefetchSymbol() const;
    QFont titleFont() const;
    QFont badgeFont() const;

    Destination m_destination;
    bool m_selected = false;
    std::optional<int> m_count;
    SurfacePalette m_palette;
    HoverProgress m_hover;
};
