#include "QuorlinMac/explore/ExploreSectionHeader.h"

#include "QuorlinMac/moments/PaintKit.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/Accessibility.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
QFont titleFont() { return Typography::font(TextStyle::title3, QFont::Black, FontDesign::rounded); }
QFont countFont() { return Typography::font(TextStyle::caption2, QFont::Bold, FontDesign::rounded); }
constexpr double symbolSize = 17;
}

ExploreSectionHeader::ExploreSectionHeader(const QString &titleKey, const QString &symbol, int count, QWidget *parent)
    : QWidget(parent), m_title(Text::key(titleKey)), m_symbol(symbol), m_count(count)
{
    Accessibility::setRole(this, QAccessible::Heading);
    Accessibility::setName(this, m_title + QStringLiteral(", ") + QString::number(count));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ExploreSectionHeader::sizeHint() const
{
    const QFontMetricsF title(titleFont());
    const double count = Typography::monospacedDigitsWidth(countFont(), QString::number(m_count)) + 14;
    const double width = SystemSymbols::boxSide(symbolSize) + 6 + title.horizontalAdvance(m_title) + 8 + count;
    return {int(std::ceil(width)) + 2, int(std::ceil(title.height())) + 2};
}

void ExploreSectionHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const double mid = height() / 2.0;
    const double side = SystemSymbols::boxSide(symbolSize);
    SystemSymbols::paintGlyph(p, {side / 2, mid}, symbolSize, m_symbol, palette.ink(), QFont::Black);
    double x = side + 6;
    const QFontMetricsF title(titleFont());
    p.setFont(titleFont());
    p.setPen(palette.ink());
    p.drawText(QRectF(x, 0, title.horizontalAdvance(m_title) + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    x += title.horizontalAdvance(m_title) + 8;
    const QString digits = QString::number(m_count);
    const QFontMetricsF count(countFont());
    const QRectF badge(x, mid - count.height() / 2 - 2, Typography::monospacedDigitsWidth(countFont(), digits) + 14,
                       count.height() + 4);
    PaintKit::capsule(p, badge, palette.accentSoft());
    p.setPen(palette.onAccentSoft());
    Typography::drawMonospacedDigits(p, badge, Qt::AlignCenter, countFont(), digits);
}
