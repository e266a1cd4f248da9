#pragma once

#include "Shared/components/TactileCardButton.h"

#include <QColor>
#include <QFont>

#include <functional>

// A pressable capsule of the editor (footer buttons, the pin button, the close button, the
// trailing action of a card), drawn from a look its owner computes afresh at every paint.
class EditorCapsuleButton : public TactileCardButton
{
    Q_OBJECT
public:
    struct Look
    {
        QString text;
        QString symbol;
        bool symbolTrailing = false;
        double symbolSize = 0; // font size of the symbol; 0 = the text's
        QFont font;
        QColor ink;
        QColor fill = Qt::transparent;
        QColor border = Qt::transparent; // stroked inside the capsule at 1 point
        double paddingH = 0;
        double paddingV = 0;
        double opacity = 1;
        std::optional<QSizeF> fixedSize; // a circle of this size (the close button)
    };

    EditorCapsuleButton(double pressedScale, std::function<Look()> look, QWidget *parent = nullptr);

    Look look() const { return m_look(); }
    // Re-reads the look: new text, size or colours.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override;

private:
    std::function<Look()> m_look;
};
