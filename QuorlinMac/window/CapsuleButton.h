#pragma once

#include "Shared/components/TactileCardButton.h"
#include "Shared/tokens/SurfacePalette.h"

// The soft accent capsule with a symbol and a title ("New Moment" of the page header).
class CapsuleButton : public TactileCardButton
{
    Q_OBJECT
public:
    // `titleKey` is a localisation key.
    CapsuleButton(QString titleKey, QString symbol, QWidget *parent = nullptr);

    void setPalette(SurfacePalette palette);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override { return {faceRect(), faceRect().height() / 2}; }

private:
    QFont labelFont() const;

    QString m_titleKey;
    QString m_symbol;
    SurfacePalette m_palette;
};
