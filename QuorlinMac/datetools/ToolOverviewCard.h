#pragma once

#include "QuorlinMacCore/datetools/DateCalculator.h"
#include "Shared/components/TactileCardButton.h"
#include "Shared/motion/HoverProgress.h"
#include "Shared/tokens/SurfacePalette.h"

class QGraphicsDropShadowEffect;

// A calculator's card on the tools home: its art, a live badge, its name and a detail line with a
// chevron. Lifts and shows its badge colour while hovered (no lift with reduce motion).
class ToolOverviewCard : public TactileCardButton
{
    Q_OBJECT
public:
    ToolOverviewCard(DateCalculator tool, bool compact, QWidget *parent = nullptr);

    DateCalculator tool() const { return m_tool; }
    void setContent(const QString &artworkStyle, const QString &badge, const QString &detail);
    QString badge() const { return m_badge; }
    QString detail() const { return m_detail; }

    static QColor pillBackground(DateToolGroup group, SurfacePalette palette);
    static QColor pillForeground(DateToolGroup group, SurfacePalette palette);

    bool isHovered() const { return m_hover.isHovered(); }
    void setHovered(bool hovered, bool animated = true);
    void finishAnimations() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    RingShape focusRingShape() const override;

private:
    double padding() const { return m_compact ? 14 : 16; }
    double rowGap() const { return m_compact ? 8 : 10; }
    void hoverMoved();
    void updateAccessibleName();

    DateCalculator m_tool;
    bool m_compact;
    QString m_style = QStringLiteral("clay");
    QString m_badge;
    QString m_detail;
    HoverProgress m_hover;
    QGraphicsDropShadowEffect *m_shadow;
};
