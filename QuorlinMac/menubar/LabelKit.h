#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

// Labels of the menu-bar panel and the settings window, drawn in palette colours.
namespace LabelKit {

// A text in a font and colour on a clear background; `elided` makes it give way with "…".
QLabel *text(const QString &value, const QFont &font, const QColor &color, bool elided = false);
// The same as a heading for screen readers (titles, section headers).
QLabel *heading(const QString &value, const QFont &font, const QColor &color);
// A system symbol as a tinted picture of `side` logical pixels.
QLabel *symbol(const QString &name, double side, const QColor &color, QFont::Weight weight = QFont::Bold);

} // namespace LabelKit
