#include "QuorlinMac/family/FamilyButton.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/Accessibility.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QColor hex(const char *text)
{
    return Color::quorlinHex(QString::fromLatin1(text));
}

QLinearGradient coralGradient(const QRectF &face, bool hovered)
{
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, hex(hovered ? "#EB5832" : "#FF754F"));
    gradient.setColorAt(1, hex(hovered ? "#CF3E1B" : "#E34C27"));
    return gradient;
}

const QByteArray googleMarkSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<path fill="#EA4335" d="M24 9.5c3.54 0 6.71 1.22 9.21 3.6l6.85-6.85C35.9 2.38 30.47 0 24 0 14.62 0 6.51 5.38 2.56 13.22l7.98 6.19C12.43 13.72 17.74 9.5 24 9.5z"/>
<path fill="#4285F4" d="M46.98 24.55c0-1.57-.15-3.09-.38-4.55H24v9.02h12.94c-.58 2.96-2.26 5.48-4.78 7.18l7.73 6c4.51-4.18 7.09-10.36 7.09-17.65z"/>
<path fill="#FBBC05" d="M10.53 28.59c-.48-1.45-.76-2.99-.76-4.59s.27-3.14.76-4.59l-7.98-6.19C.92 16.46 0 20.12 0 24c0 3.88.92 7.54 2.56 10.78l7.97-6.19z"/>
<path fill="#34A853" d="M24 48c6.48 0 11.93-2.13 15.89-5.81l-7.73-6c-2.15 1.45-4.92 2.3-8.16 2.3-6.26 0-11.57-4.22-13.47-9.91l-7.98 6.19C6.51 42.62 14.62 48 24 48z"/>
</svg>)";

} // namespace

FamilyButton::FamilyButton(Kind kind, QString titleKey, QString symbol, QWidget *parent)
    : TactileCardButton(kind == Kind::coral ? 0.98 : kind == Kind::google ? 0.985 : 0.97, parent), m_kind(kind),
      m_titleKey(std::move(titleKey)), m_symbol(std::move(symbol))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(wide() ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_spinner.setInterval(60);
    connect(&m_spinner, &QTimer::timeout, this, [this] {
        m_spin = (m_spin + 30) % 360;
        update();
    });
    connect(&Localization::instance(), &Localization::languageChanged, this, &FamilyButton::retitle);
    retitle();
}

void FamilyButton::setTitleKey(const QString &titleKey)
{
    m_literal.clear();
    m_titleKey = titleKey;
    retitle();
}

void FamilyButton::setLiteralTitle(const QString &title)
{
    if (title == m_literal)
        return;
    m_literal = title;
    retitle();
}

void FamilyButton::retitle()
{
    const QString title = !m_literal.isEmpty() ? m_literal
                          : m_kind == Kind::google ? Text::key(u"Continue with Google")
                                                   : Text::key(m_titleKey);
    setText(Text::literalLabel(title));
    Accessibility::setName(this, title);
    updateGeometry();
    update();
}

void FamilyButton::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (loading && !reduceMotion())
        m_spinner.start();
    else
        m_spinner.stop();
    Accessibility::setDescription(this, loading ? Text::key(u"In progress") : QString());
    updateGeometry();
    update();
}

void FamilyButton::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    update();
}

void FamilyButton::setPalette(SurfacePalette palette)
{
    m_palette = palette;
    update();
}

QFont FamilyButton::labelFont() const
{
    switch (m_kind) {
    case Kind::coral:
        return Typography::system(14, QFont::Bold, FontDesign::rounded);
    case Kind::google:
        return Typography::system(15, QFont::DemiBold, FontDesign::rounded);
    case Kind::warm:
    case Kind::warmProminent:
        break;
    }
    return Typography::system(13, QFont::DemiBold, FontDesign::rounded);
}

QSize FamilyButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const double height = m_kind == Kind::google ? 44 : m_kind == Kind::coral ? 42 : 36;
    double width = metrics.horizontalAdvance(QString(text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
    if (m_kind == Kind::google)
        width += 18 + 10;
    else if (m_loading)
        width += 14 + (m_kind == Kind::coral ? 8 : 6);
    if (!m_symbol.isEmpty() && !m_loading)
        width += 14 + 6;
    width += wide() ? 40 : 28;
    return QSize(int(std::ceil(width)), int(height));
}

QSize FamilyButton::minimumSizeHint() const
{
    return sizeHint();
}

void FamilyButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    TactileCardButton::enterEvent(event);
}

void FamilyButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    TactileCardButton::leaveEvent(event);
}

void FamilyButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    TactileCardButton::changeEvent(event);
}

void FamilyButton::paintGoogleMark(QPainter &painter, const QRectF &rect)
{
    static QSvgRenderer renderer(googleMarkSvg);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, rect);
}

void FamilyButton::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_dimmed)
        painter.setOpacity(0.55);
    const bool enabled = isEnabled();
    const bool dark = m_palette.isDark();
    const double radius = face.height() / 2;
    QColor ink;

    switch (m_kind) {
    case Kind::coral:
        if (enabled) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(coralGradient(face, m_hovered));
            ink = Qt::white;
        } else {
            painter.setPen(QPen(m_palette.line(), 1));
            painter.setBrush(hex(dark ? "#312B27" : "#EADFD7"));
            ink = dark ? QColor(255, 255, 255, 115) : hex("#6D5E55");
        }
        painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        break;
    case Kind::warm:
    case Kind::warmProminent: {
        const bool prominent = m_kind == Kind::warmProminent && enabled;
        if (prominent) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(coralGradient(face, m_hovered));
            ink = Qt::white;
        } else {
            QColor fill = hex(dark ? (m_hovered && enabled ? "#3A332E" : "#2F2925")
                                   : (m_hovered && enabled ? "#EDE2D8" : "#F5EDE6"));
            if (!enabled)
                fill.setAlphaF(0.65);
            QColor border = m_palette.line();
            if (enabled && m_hovered) {
                border = m_palette.ink();
                border.setAlphaF(0.18);
            }
            painter.setPen(QPen(border, 1));
            painter.setBrush(fill);
            ink = m_palette.ink();
            if (!enabled) {
                ink = m_palette.muted();
                ink.setAlphaF(0.75);
            }
        }
        painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        break;
    }
    case Kind::google: {
        QColor border = dark ? QColor(255, 255, 255) : hex("#747775");
        border.setAlphaF(dark ? (m_hovered ? 0.34 : 0.22) : (m_hovered ? 0.62 : 0.38));
        painter.setPen(QPen(border, 1));
        painter.setBrush(dark ? hex(m_hovered ? "#282320" : "#1B1715") : (m_hovered ? hex("#FAF7F4") : QColor(Qt::white)));
        painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        ink = hex(dark ? "#EFEAE5" : "#1F1F1F");
        break;
    }
    }

    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const QString title = QString(text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    const double gap = m_kind == Kind::google ? 10 : m_kind == Kind::coral ? 8 : 6;
    const double lead = m_kind == Kind::google ? 18 : (m_loading ? 14 : (m_symbol.isEmpty() ? 0 : 14));
    const double contentWidth = metrics.horizontalAdvance(title) + (lead > 0 ? lead + gap : 0);
    double x = wide() ? face.center().x() - contentWidth / 2 : face.left() + 14;
    const QRectF leadRect(x, face.center().y() - lead / 2, lead, lead);
    if (m_loading) {
        QColor tint = m_kind == Kind::coral ? (enabled ? QColor(Qt::white) : m_palette.muted()) : ink;
        const QRectF spin = leadRect.adjusted(lead / 2 - 7, lead / 2 - 7, -(lead / 2 - 7), -(lead / 2 - 7));
        painter.setPen(QPen(tint, 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(spin.adjusted(1, 1, -1, -1), -m_spin * 16, 270 * 16);
    } else if (m_kind == Kind::google) {
        paintGoogleMark(painter, leadRect);
    } else if (!m_symbol.isEmpty()) {
        SystemSymbols::paint(painter, leadRect.adjusted(1, 1, -1, -1), m_symbol, ink, QFont::DemiBold);
    }
    if (lead > 0)
        x += lead + gap;
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(x, face.top(), face.right() - x, face.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
}
