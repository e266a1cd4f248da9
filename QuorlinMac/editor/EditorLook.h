#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

// Fonts and small drawing pieces shared by the editor's cards.
namespace EditorLook {

inline constexpr QColor accent{0xFF, 0x6A, 0x45};

QFont caption(QFont::Weight weight);
QFont caption2(QFont::Weight weight);
QFont subheadline(QFont::Weight weight);

// The keyboard focus mark of the editor's painted controls: a ring just inside `rect`.
void focusRing(QPainter &painter, const QRectF &rect, double radius);

} // namespace EditorLook
