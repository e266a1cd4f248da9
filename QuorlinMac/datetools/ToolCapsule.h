#pragma once

#include "Shared/components/TactileCardButton.h"

#include <QColor>
#include <QFont>
#include <QString>

// The capsule buttons of the date tools page (back, calculator chips, Reset, artwork switch): a
// leading system symbol or calculator art, a one-line text, a fill and an optional inner border.
class ToolCapsule : public TactileCardButton
{
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor border = Qt::transparent;
        QColor foreground;
        QFont font;
        QString symbol;  // system symbol name, or
        QString artName; // image of the art library (20 x 20)
        double padH = 10;
        double padV = 6;
        double gap = 6;
    };

    explicit ToolCapsule(double pressedScale, QWidget *parent = nullptr);

    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    // Sets the text and the accessible name.
    void setCaption(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override;

private:
    double leadingSide() const;

    Look m_look;
};
