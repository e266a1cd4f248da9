#pragma once

#include "Shared/components/TactileCardButton.h"
#include "Shared/text/Typography.h"

#include <QTimer>

// The capsule and round buttons of the share surfaces: an optional symbol and a title in one of
// a few looks, in the colour scheme of the environment. While busy, a small spinner stands in
// for the symbol.
class ShareCapsuleButton : public TactileCardButton
{
    Q_OBJECT
public:
    enum class Look {
        accent,   // white on the coral capsule
        soft,     // accent text on the soft accent capsule
        sunken,   // ink on the sunken capsule
        plain,    // ink on nothing
        link,     // accent text on nothing
        muted,    // muted symbol on a faint ink circle (the close button)
    };

    struct Metrics
    {
        TextStyle style = TextStyle::caption;
        QFont::Weight weight = QFont::Bold;
        double padH = 11;
        double padV = 8;
        double gap = 6;
        double pressedScale = 0.96;
        double side = 0;        // a round button of this side with the symbol alone
        double symbolSize = 0;  // font size of a round button's symbol
    };

    // `titleKey` is a localisation key; empty for a round button, which takes `accessibleKey`.
    ShareCapsuleButton(QString titleKey, QString symbol, Look look, Metrics metrics, QWidget *parent = nullptr);

    void setLook(Look look);
    Look look() const { return m_look; }
    void setAccessibleKey(const QString &key);
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override { return {faceRect(), faceRect().height() / 2}; }
    void changeEvent(QEvent *event) override;

private:
    void retitle();
    QFont labelFont() const;
    double symbolSide() const;

    QString m_titleKey;
    QString m_accessibleKey;
    QString m_symbol;
    Look m_look;
    Metrics m_metrics;
    bool m_busy = false;
    int m_spin = 0;
    QTimer m_spinner;
};
