#pragma once

#include "QuorlinMac/moments/MomentHero.h"

#include <QImage>
#include <QVariantAnimation>

// The editor's live preview: the hero face of the moment being edited, in its preview form (184
// high, status and type pills, the compact counter and the next date). It counts at the instant of
// each redraw and has no timer; a change of theme, artwork style or pin cross-fades the card with
// the list animation. It has no hit targets and takes no focus.
class EditorPreview : public MomentHero
{
    Q_OBJECT
public:
    EditorPreview(const Moment &moment, const QString &title, const QString &style, SurfacePalette palette,
                  const QDateTime &now, QWidget *parent = nullptr);

    static constexpr int previewHeight = 184;

    // Shows the copy as it is now; `now` is the instant the counter and date line are computed for.
    void showCopy(const Moment &moment, const QString &title, const QString &style, SurfacePalette palette,
                  const QDateTime &now);

    bool isAnimating() const { return m_fade.state() == QAbstractAnimation::Running; }
    void finishAnimations() override;

    QSize sizeHint() const override { return {616, previewHeight}; }
    QSize minimumSizeHint() const override { return {360, previewHeight}; }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;

private:
    struct Key {
        QString themeId;
        QString style;
        bool pinned = false;
        bool operator==(const Key &) const = default;
    };
    Key key() const;
    void paintFace(QPainter &painter, const QRectF &face);
    QImage faceImage();

    QString m_previewTitle;
    QString m_previewStyle;
    SurfacePalette m_previewPalette;
    QImage m_from; // the card before the last animated change
    QVariantAnimation m_fade;
};
