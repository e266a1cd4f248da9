#include "QuorlinMac/moments/PaintKit.h"

#include "Shared/symbols/SystemSymbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace {

struct Wrapped {
    QStringList lines;
    qsizetype lastStart = 0;
    bool overflow = false;
};

Wrapped wrap(const QString &text, const QFont &font, double width, int maxLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    Wrapped out;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (out.lines.size() == maxLines) {
            out.overflow = true;
            break;
        }
        out.lastStart = line.textStart();
        out.lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

} // namespace

PaintKit::FittedText PaintKit::fit(const QString &text, const QFont &font, double width, int maxLines, double minScale)
{
    width = std::max(1.0, width);
    const double base = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    QFont f = font;
    for (double scale = 1.0; scale >= minScale - 1e-9; scale -= 0.04) {
        f.setPixelSize(std::max(1, int(std::lround(base * scale))));
        const Wrapped wrapped = wrap(text, f, width, maxLines);
        const QFontMetricsF fm(f);
        bool wide = false;
        for (const QString &line : wrapped.lines)
            wide = wide || fm.horizontalAdvance(line) > width + 0.5;
        if (!wrapped.overflow && !wide)
            return {f, wrapped.lines};
    }
    f.setPixelSize(std::max(1, int(std::lround(base * minScale))));
    Wrapped wrapped = wrap(text, f, width, maxLines);
    if (wrapped.lines.isEmpty())
        return {f, {}};
    // What does not fit joins the last line, cut at the end.
    wrapped.lines.last() = QFontMetricsF(f).elidedText(text.mid(wrapped.lastStart).simplified(), Qt::ElideRight, width);
    return {f, wrapped.lines};
}

double PaintKit::height(const FittedText &text) { return QFontMetricsF(text.font).height() * text.lines.size(); }

double PaintKit::drawLines(QPainter &painter, QPointF topLeft, const FittedText &text, const QColor &color)
{
    const QFontMetricsF fm(text.font);
    painter.save();
    painter.setFont(text.font);
    painter.setPen(color);
    double y = topLeft.y();
    for (const QString &line : text.lines) {
        painter.drawText(QPointF(topLeft.x(), y + fm.ascent()), line);
        y += fm.height();
    }
    painter.restore();
    return y - topLeft.y();
}

void PaintKit::capsule(QPainter &painter, const QRectF &rect, const QColor &fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const double r = std::min(rect.width(), rect.height()) / 2;
    painter.drawRoundedRect(rect, r, r);
    painter.restore();
}

void PaintKit::innerBorder(QPainter &painter, const QRectF &rect, double radius, const QColor &color, double width)
{
    if (color.alpha() == 0 || width <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    const QRectF inner = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const double r = std::max(0.0, std::min(radius, std::min(rect.width(), rect.height()) / 2) - width / 2);
    painter.drawRoundedRect(inner, r, r);
    painter.restore();
}

double PaintKit::symbolTextWidth(const QString &symbol, const QString &text, const QFont &font, double spacing)
{
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    double width = symbol.isEmpty() ? 0 : SystemSymbols::boxSide(size);
    if (!text.isEmpty())
        width += (symbol.isEmpty() ? 0 : spacing) + QFontMetricsF(font).horizontalAdvance(text);
    return width;
}

namespace {

double symbolSize(const QFont &font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }

} // namespace

void PaintKit::prefetchSymbol(const QString &symbol, const QFont &font, const QColor &color, qreal devicePixelRatio)
{
    if (!symbol.isEmpty())
        SystemSymbols::prefetchGlyph(symbolSize(font), symbol, color, font.weight(), devicePixelRatio);
}

double PaintKit::drawSymbolText(QPainter &painter, QPointF leftCentre, const QString &symbol, const QString &text,
                                const QFont &font, const QColor &color, double spacing)
{
    const double size = symbolSize(font);
    double x = leftCentre.x();
    if (!symbol.isEmpty()) {
        const double side = SystemSymbols::boxSide(size);
        SystemSymbols::paintGlyph(painter, QPointF(x + side / 2, leftCentre.y()), size, symbol, color, font.weight());
        x += side + (text.isEmpty() ? 0 : spacing);
    }
    if (!text.isEmpty()) {
        const QFontMetricsF fm(font);
        painter.save();
        painter.setPen(color);
        painter.setFont(font);
        painter.drawText(QPointF(x, leftCentre.y() + (fm.ascent() - fm.descent()) / 2), text);
        painter.restore();
        x += fm.horizontalAdvance(text);
    }
    return x - leftCentre.x();
}
