#include "QuorlinMac/menubar/LabelKit.h"

#include "QuorlinMac/menubar/ElidedLabel.h"
#include "Shared/components/HeadingLabel.h"
#include "Shared/symbols/SystemSymbols.h"

#include <cmath>

namespace LabelKit {

namespace {
QLabel *styled(QLabel *label, const QFont &font, const QColor &color)
{
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}
} // namespace

QLabel *text(const QString &value, const QFont &font, const QColor &color, bool elided)
{
    return styled(elided ? new ElidedLabel(value) : new QLabel(value), font, color);
}

QLabel *heading(const QString &value, const QFont &font, const QColor &color)
{
    auto *label = new HeadingLabel;
    label->setText(value);
    label->setAccessibleName(value);
    return styled(label, font, color);
}

QLabel *symbol(const QString &name, double side, const QColor &color, QFont::Weight weight)
{
    auto *label = new QLabel;
    // Drawn at twice the size so that it stays sharp on high-density screens.
    label->setPixmap(QPixmap::fromImage(
        SystemSymbols::tinted(SystemSymbols::resourcePath(name, weight), QSizeF(side, side), color, 2.0)));
    label->setFixedSize(int(std::ceil(side)), int(std::ceil(side)));
    return label;
}

} // namespace LabelKit
