#include "Shared/components/CapsuleLook.h"

#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

double CapsuleLook::symbolFontSize() const
{
    if (symbolSize > 0)
        return symbolSize;
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

double CapsuleLook::leadWidth(bool busy) const
{
    if (symbol.isEmpty() && !leadPainter && !busy)
        return 0;
    return leadSide > 0 ? leadSide : SystemSymbols::boxSide(symbolFontSize());
}

double CapsuleLook::rowWidth(bool busy) const
{
    double width = 0;
    int parts = 0;
    if (const double lead = leadWidth(busy); lead > 0) {
        width += lead;
        ++parts;
    }
    if (!text.isEmpty()) {
        width += QFontMetricsF(font).horizontalAdvance(text);
        ++parts;
    }
    if (count) {
        width += Typography::monospacedDigitsWidth(countFont, QString::number(*count));
        ++parts;
    }
    if (!trailingSymbol.isEmpty()) {
        width += trailingSide();
        ++parts;
    }
    return width + std::max(parts - 1, 0) * gap;
}

QSizeF CapsuleLook::faceSize(bool busy) const
{
    if (fixedSize)
        return *fixedSize;
    double tall = QFontMetricsF(font).height();
    if (const double lead = leadWidth(busy); lead > 0)
        tall = std::max(tall, lead);
    else if (reservesSymbolHeight)
        tall = std::max(tall, SystemSymbols::boxSide(symbolFontSize()));
    return {std::ceil(2 * padH + rowWidth(busy)), height > 0 ? height : std::ceil(2 * padV + tall)};
}

void CapsuleLook::paint(QPainter &p, const QRectF &face, bool busy, int spin) const
{
    p.save();
    p.setOpacity(p.opacity() * opacity);
    const double corner = radius >= 0 ? radius : face.height() / 2;
    QBrush brush(fill);
    if (!gradient.isEmpty()) {
        QLinearGradient shade(face.topLeft(), face.bottomLeft());
        shade.setStops(gradient);
        brush = QBrush(shade);
    }
    const bool filled = !gradient.isEmpty() || fill.alpha() > 0;
    if (framed) {
        p.setPen(border.alpha() > 0 ? QPen(border, 1) : QPen(Qt::NoPen));
        p.setBrush(brush);
        p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
    } else {
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(brush);
            p.drawRoundedRect(face, corner, corner);
        }
        if (border.alpha() > 0) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(border, 1));
            p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), corner - 0.5, corner - 0.5);
        }
    }

    const double mid = face.center().y();
    double x = face.left() + padH;
    if (align == Align::centre)
        x = face.center().x() - rowWidth(busy) / 2;
    else if (align == Align::leadingCentred)
        x += std::max(0.0, (face.width() - faceSize(busy).width()) / 2);
    const QFont::Weight weight = leadWeight();
    const QColor symbolColour = leadInk();
    const double lead = leadWidth(busy);
    const auto drawLead = [&] {
        const QRectF box(x, mid - lead / 2, lead, lead);
        const QColor spinning = spinnerInk.isValid() ? spinnerInk : ink;
        if (busy && spinner == Spinner::spokes) {
            // Twelve spokes, each fainter than the one ahead of it.
            p.save();
            p.translate(box.center());
            const int head = spin / 30;
            for (int i = 0; i < 12; ++i) {
                const int age = (head - i + 12) % 12;
                p.setPen(QPen(Color::withOpacity(spinning, 1.0 - age / 13.0), 1.4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(0, -lead * 0.22), QPointF(0, -lead * 0.45));
                p.rotate(30);
            }
            p.restore();
        } else if (busy) {
            const QRectF wheel(box.center().x() - 6, box.center().y() - 6, 12, 12);
            p.setPen(QPen(spinning, 2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(wheel, -spin * 16, 270 * 16);
        } else if (leadPainter) {
            leadPainter(p, box);
        } else {
            SystemSymbols::paint(p, box.adjusted(leadInset, leadInset, -leadInset, -leadInset), symbol, symbolColour,
                                 weight);
        }
        x += lead + gap;
    };
    if (lead > 0 && !symbolTrailing)
        drawLead();
    if (!text.isEmpty()) {
        const QFontMetricsF metrics(font);
        QString shown = text;
        if (elides) {
            const double room = face.right() - padH - x;
            if (metrics.horizontalAdvance(text) > room + 0.5)
                shown = metrics.elidedText(text, Qt::ElideRight, room);
        }
        const double width = metrics.horizontalAdvance(shown);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(x, face.top(), std::max(width + 1, face.right() - x), face.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, shown);
        x += width + gap;
    }
    if (count) {
        QColor faded = ink;
        faded.setAlphaF(faded.alphaF() * 0.75);
        p.setPen(faded);
        const QString digits = QString::number(*count);
        const double width = Typography::monospacedDigitsWidth(countFont, digits);
        Typography::drawMonospacedDigits(p, QRectF(x, face.top(), width + 1, face.height()),
                                         Qt::AlignVCenter | Qt::AlignLeft, countFont, digits);
        x += width + gap;
    }
    if (lead > 0 && symbolTrailing)
        drawLead();
    if (!trailingSymbol.isEmpty()) {
        const double side = trailingSide();
        SystemSymbols::paint(p, QRectF(x, mid - side / 2, side, side), trailingSymbol, trailingColour(), QFont::Bold);
    }
    p.restore();
}

void CapsuleLook::prefetchSymbols(qreal devicePixelRatio) const
{
    if (!symbol.isEmpty() && !leadPainter) {
        const double side = leadWidth(false) - 2 * leadInset;
        SystemSymbols::prefetch(QSizeF(side, side), symbol, leadInk(), leadWeight(), devicePixelRatio);
    }
    if (!trailingSymbol.isEmpty())
        SystemSymbols::prefetch(QSizeF(trailingSide(), trailingSide()), trailingSymbol, trailingColour(), QFont::Bold,
                                devicePixelRatio);
}

QColor CapsuleLook::leadInk() const { return symbolInk.isValid() ? symbolInk : ink; }

QFont::Weight CapsuleLook::leadWeight() const
{
    if (symbolWeight)
        return *symbolWeight;
    return font.weight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal;
}

double CapsuleLook::trailingSide() const { return SystemSymbols::boxSide(symbolFontSize() * 0.8); }

QColor CapsuleLook::trailingColour() const { return trailingInk.isValid() ? trailingInk : ink; }
