#pragma once

#include "Shared/components/TactileCardButton.h"

// One tile of the theme strip: the theme's cut-out art icon over its label, in the theme's tint,
// with an accent border and check mark when it is the moment's choice. A checkable button whose
// checked state (the selected trait) its owner sets.
class ThemeTile : public TactileCardButton
{
    Q_OBJECT
public:
    ThemeTile(QString themeId, QWidget *parent = nullptr);

    static constexpr QSize faceSize{88, 68};

    // The theme whose colours and art it shows (the automatic tile follows the moment's type).
    void setThemeId(const QString &themeId);
    QString themeId() const { return m_themeId; }
    void setLabel(const QString &label);
    void setArtworkStyle(const QString &style);
    void setSelected(bool selected) { setChecked(selected); }
    bool isSelected() const { return isChecked(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override { return {faceRect(), 14}; }
    void nextCheckState() override {}

private:
    QString m_themeId;
    QString m_style = QStringLiteral("clay");
};
