#pragma once

#include <QWidget>

// Full-bleed artwork of a theme, scaled to fill and clipped, placed by `alignment`. The "solemn"
// theme draws a quiet diagonal gradient instead of a picture; a name without artwork draws nothing.
class SceneArt : public QWidget
{
    Q_OBJECT
public:
    SceneArt(const QString &themeID, const QString &style, bool mediumCrop = false,
             Qt::Alignment alignment = Qt::AlignCenter, QWidget *parent = nullptr);

    QString themeID() const { return m_themeID; }
    QString style() const { return m_style; }
    bool mediumCrop() const { return m_mediumCrop; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setThemeID(const QString &themeID);
    void setStyle(const QString &style);
    void setMediumCrop(bool mediumCrop);
    void setAlignment(Qt::Alignment alignment);

    // The image name asked for; empty for "solemn", which is a gradient.
    QString imageName() const;
    // Where the picture lands, scaled to fill the rectangle and aligned in it.
    static QRectF fillRect(QSizeF natural, const QRectF &frame, Qt::Alignment alignment);

    QSize sizeHint() const override { return {300, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_themeID;
    QString m_style;
    bool m_mediumCrop;
    Qt::Alignment m_alignment;
};
