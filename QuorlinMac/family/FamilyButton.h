#pragma once

#include "Shared/components/TactileCardButton.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QTimer>

// The capsule buttons of the family page: the full-width coral primary action, the compact warm
// secondary one (optionally prominent coral), and "Continue with Google" with its G mark. A busy
// button turns a small spinner in front of its title.
class FamilyButton : public TactileCardButton
{
    Q_OBJECT
public:
    enum class Kind { coral, warm, warmProminent, google };

    // `titleKey` is a localisation key; `symbol` a system symbol name or empty.
    FamilyButton(Kind kind, QString titleKey, QString symbol = {}, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setTitleKey(const QString &titleKey);
    // A title shown as written (already localised and formatted).
    void setLiteralTitle(const QString &title);
    void setLoading(bool loading);
    bool isLoading() const { return m_loading; }
    void setPalette(SurfacePalette palette);
    // Drawn faded (another sign-in way is busy), whatever its own state.
    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The four-colour G on a 48 by 48 design box, stretched to `rect`.
    static void paintGoogleMark(QPainter &painter, const QRectF &rect);

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override { return {faceRect(), faceRect().height() / 2}; }
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retitle();
    QFont labelFont() const;
    bool wide() const { return m_kind == Kind::coral || m_kind == Kind::google; }

    Kind m_kind;
    QString m_titleKey;
    QString m_literal;
    QString m_symbol;
    SurfacePalette m_palette;
    bool m_loading = false;
    bool m_hovered = false;
    bool m_dimmed = false;
    int m_spin = 0;
    QTimer m_spinner;
};
