#pragma once

#include <QWidget>

// A theme's art icon ("icon-<art>-<style>", or "cut-<art>-<style>" as a cutout), scaled to fit.
class ArtIcon : public QWidget
{
    Q_OBJECT
public:
    ArtIcon(const QString &art, const QString &style, bool cutout = false, QWidget *parent = nullptr);

    QString art() const { return m_art; }
    QString style() const { return m_style; }
    bool cutout() const { return m_cutout; }
    void setArt(const QString &art);
    void setStyle(const QString &style);
    QString imageName() const;

    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_art;
    QString m_style;
    bool m_cutout;
};

// Draws the named picture fitted (aspect kept, centred) into a rectangle, in the environment's
// colour scheme; nothing for a missing name.
void paintFittedArt(QPainter &painter, const QRectF &frame, const QString &imageName);
// Starts rendering what that draws into an untransformed frame of `frame` size on a device of
// that ratio.
void prefetchFittedArt(QSizeF frame, const QString &imageName, qreal devicePixelRatio);
