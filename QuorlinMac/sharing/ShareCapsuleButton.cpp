#include "QuorlinMac/sharing/ShareCapsuleButton.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

const QColor coral(0xFF, 0x6A, 0x45);

} // namespace

ShareCapsuleButton::ShareCapsuleButton(QString titleKey, QString symbol, Look look, Metrics metrics, QWidget *parent)
    : TactileCardButton(metrics.pressedScale, parent), m_titleKey(std::move(titleKey)), m_symbol(std::move(symbol)),
      m_look(look), m_metrics(metrics)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    m_spinner.setInterval(80);
    connect(&m_spinner, &QTimer::timeout, this, [this] {
        m_spin = (m_spin + 1) % 12;
        update();
    });
    connect(&Localization::instance(), &Localization::languageChanged, this, &ShareCapsuleButton::retitle);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] { update(); });
    retitle();
}

void ShareCapsuleButton::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void ShareCapsuleButton::setAccessibleKey(const QString &key)
{
    m_accessibleKey = key;
    retitle();
}

void ShareCapsuleButton::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        m_spinner.start();
    else
        m_spinner.stop();
    update();
}

void ShareCapsuleButton::retitle()
{
    setText(m_titleKey.isEmpty() ? QString() : Text::key(m_titleKey));
    const QString name = !m_accessibleKey.isEmpty() ? Text::key(m_accessibleKey) : text();
    setAccessibleName(name);
    if (m_titleKey.isEmpty())
        setToolTip(name);
    updateGeometry();
    update();
}

void ShareCapsuleButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    TactileCardButton::changeEvent(event);
}

QFont ShareCapsuleButton::labelFont() const
{
    return Typography::font(m_metrics.style, m_metrics.weight, FontDesign::rounded);
}

double ShareCapsuleButton::symbolSide() const
{
    if (m_symbol.isEmpty())
        return 0;
    return SystemSymbols::boxSide(m_metrics.side > 0 ? m_metrics.symbolSize : labelFont().pixelSize());
}

QSize ShareCapsuleButton::sizeHint() const
{
    if (m_metrics.side > 0)
        return QSize(int(m_metrics.side), int(m_metrics.side));
    const QFontMetricsF fm(labelFont());
    const double symbol = symbolSide();
    const double gap = symbol > 0 && !text().isEmpty() ? m_metrics.gap : 0;
    return QSize(int(std::ceil(2 * m_metrics.padH + symbol + gap + fm.horizontalAdvance(text()))),
                 int(std::ceil(2 * m_metrics.padV + std::max(symbol, fm.height()))));
}

void ShareCapsuleButton::paintLabel(QPainter &p, const QRectF &face)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    QColor fill = Qt::transparent, ink = palette.ink();
    switch (m_look) {
    case Look::accent: fill = coral; ink = Qt::white; break;
    case Look::soft: fill = palette.accentSoft(); ink = palette.onAccentSoft(); break;
    case Look::sunken: fill = palette.sunken(); break;
    case Look::plain: break;
    case Look::link: ink = palette.onAccentSoft(); break;
    case Look::muted: fill = Color::withOpacity(palette.ink(), 0.07); ink = palette.muted(); break;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    if (!isEnabled())
        p.setOpacity(0.5);
    if (fill.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(face, face.height() / 2, face.height() / 2);
    }
    const double symbol = symbolSide();
    if (m_metrics.side > 0) {
        SystemSymbols::paintGlyph(p, face.center(), m_metrics.symbolSize, m_symbol, ink, QFont::Bold);
        p.restore();
        return;
    }
    const QFont font = labelFont();
    const double gap = symbol > 0 && !text().isEmpty() ? m_metrics.gap : 0;
    const double contentWidth = symbol + gap + QFontMetricsF(font).horizontalAdvance(text());
    double x = face.center().x() - contentWidth / 2;
    if (symbol > 0) {
        const QPointF centre(x + symbol / 2, face.center().y());
        if (m_busy) {
            // A small spinner of twelve fading spokes.
            p.save();
            p.translate(centre);
            for (int i = 0; i < 12; ++i) {
                const int age = (m_spin - i + 12) % 12;
                p.setPen(QPen(Color::withOpacity(ink, 1.0 - age / 13.0), 1.4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(0, -symbol * 0.22), QPointF(0, -symbol * 0.45));
                p.rotate(30);
            }
            p.restore();
        } else {
            SystemSymbols::paintGlyph(p, centre, font.pixelSize(), m_symbol, ink, QFont::Bold);
        }
        x += symbol + gap;
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(x, face.top(), face.right() - x, face.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    p.restore();
}
