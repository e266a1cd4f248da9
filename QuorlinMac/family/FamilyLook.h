#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringView>

class QLabel;

// The small drawing helpers the family page's panels share: plain-text labels, their ink, the
// page's coral and its tinted symbols.
namespace FamilyLook {

QLabel *textLabel(const QFont &font, bool wraps = false);
void colour(QLabel *label, const QColor &color);
QPixmap symbolPixmap(QStringView symbol, double side, const QColor &color, qreal ratio);
QColor coral();
SurfacePalette surface();

} // namespace FamilyLook
