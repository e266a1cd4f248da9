#include "QuorlinMac/family/FamilyLook.h"

#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QLabel>

namespace FamilyLook {

QLabel *textLabel(const QFont &font, bool wraps)
{
    auto *label = new QLabel;
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    return label;
}

void colour(QLabel *label, const QColor &color)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
}

QPixmap symbolPixmap(QStringView symbol, double side, const QColor &color, qreal ratio)
{
    return QPixmap::fromImage(
        SystemSymbols::tinted(SystemSymbols::resourcePath(symbol, QFont::DemiBold), QSizeF(side, side), color, ratio));
}

QColor coral() { return Color::quorlinHex(u"#E34C27"); }

SurfacePalette surface() { return VisualEnvironment::instance().palette(); }

} // namespace FamilyLook
