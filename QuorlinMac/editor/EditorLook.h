#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

class QLabel;
class QPainter;
struct SurfacePalette;

// Fonts and small drawing pieces shared by the editor's cards.
namespace EditorLook {

inline constexpr QColor accent{0xFF, 0x6A, 0x45};

QFont caption(QFont::Weight weight);
QFont caption2(QFont::Weight weight);
QFont subheadline(QFont::Weight weight);

// A label's text colour.
void setInk(QLabel *label, const QColor &colour);
// The look of the editor's text fields: `sunken`, corner radius 12, an accent border while focused.
// `widgetClass` is the Qt class the rules apply to ("QLineEdit", "QPlainTextEdit").
QString fieldStyleSheet(const QString &widgetClass, const SurfacePalette &palette, int paddingV, int paddingH);

} // namespace EditorLook
