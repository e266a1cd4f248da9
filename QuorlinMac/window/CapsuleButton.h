#pragma once

#include "Shared/components/TactileCardButton.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/SurfacePalette.h"

// A symbol and a title on a soft accent capsule ("New Moment" of the page header), or bare in the
// ink colour (the menu-bar panel's footer).
class CapsuleButton : public TactileCardButton
{
    Q_OBJECT
public:
    struct Metrics
    {
        TextStyle style = TextStyle::subheadline;
        QFont::Weight weight = QFont::Bold;
        FontDesign design = FontDesign::rounded;
        double padH = 15;
        double padV = 8;
        double gap = 5;
        bool filled = true; // the accent capsule; otherwise no background and ink text
        double pressedScale = 0.96;
    };

    // `titleKey` is a localisation key.
    CapsuleButton(QString titleKey, QString symbol, QWidget *parent = nullptr);
    CapsuleButton(QString titleKey, QString symbol, Metrics metrics, QWidget *parent = nullptr);

    void setTitleKey(const QString &titleKey);
    void setPalette(SurfacePalette palette);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override { return {faceRect(), faceRect().height() / 2}; }

private:
    void retitle();
    QFont labelFont() const;

    QString m_titleKey;
    QString m_symbol;
    Metrics m_metrics;
    SurfacePalette m_palette;
};
