#pragma once

#include "Shared/components/FocusRing.h"

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

// How a capsule button is drawn: a value its owner computes for what the button shows now. The
// parts (a leading symbol or art, the text, a count, a trailing symbol) sit in a row on a filled
// capsule or rounded rectangle with an optional 1-point border.
struct CapsuleLook {
    enum class Align {
        centre,         // the row centred on the face
        leading,        // the row from the leading padding
        leadingCentred, // from the padding, moved to the middle when the face is stretched wider
    };

    QString text;
    QFont font;
    QColor ink; // the text, and the symbols without a colour of their own
    QColor fill = Qt::transparent;
    QGradientStops gradient;         // top to bottom over the face, instead of `fill`
    QColor border = Qt::transparent; // a 1-point line inside the face's edge
    bool framed = false;             // fill and border drawn as one shape half a point inside the edge
    double radius = -1;              // a rounded rectangle of this corner radius; below 0 a capsule
    double padH = 0;
    double padV = 0;
    double gap = 5; // between the parts of the row
    Align align = Align::centre;
    double opacity = 1;
    int margin = FocusRing::reach;     // room around the face for the focus ring and the press
    double height = 0;                 // a face of this height; 0: as tall as the content
    std::optional<QSizeF> fixedSize;   // a face of this size (a round close button)
    bool elides = false;               // a text longer than its room is cut with an ellipsis
    bool reservesSymbolHeight = false; // as tall as with a leading symbol, without one

    // The leading part: a system symbol, or what `leadPainter` draws in a box of `leadSide`.
    QString symbol;
    double symbolSize = 0;                     // font size of the symbol; 0: the text's
    std::optional<QFont::Weight> symbolWeight; // default: bold with a semibold or heavier text
    QColor symbolInk;
    bool symbolTrailing = false; // the symbol after the text instead
    double leadSide = 0;         // a leading box of this side; 0: the symbol's own
    double leadInset = 0;        // the symbol drawn this much inside its box
    std::function<void(QPainter &, const QRectF &)> leadPainter;
    enum class Spinner { arc, spokes };
    Spinner spinner = Spinner::arc; // while busy it takes the leading box: a turning arc or fading spokes
    QColor spinnerInk;              // invalid: `ink`

    // After the text: a count in monospaced digits, then a smaller symbol (a chevron).
    std::optional<int> count;
    QFont countFont;
    QString trailingSymbol;
    QColor trailingInk;

    // The face for this look; `busy` keeps the leading box for the spinner.
    QSizeF faceSize(bool busy) const;
    // `spin` is the spinner's turn in degrees.
    void paint(QPainter &painter, const QRectF &face, bool busy, int spin) const;
    // Starts rendering the symbols `paint` draws at rest (not busy, unscaled) on a device of
    // `devicePixelRatio`, so the paint finds them ready.
    void prefetchSymbols(qreal devicePixelRatio) const;

private:
    double symbolFontSize() const;
    QColor leadInk() const;
    QFont::Weight leadWeight() const;
    double trailingSide() const;
    QColor trailingColour() const;
    double leadWidth(bool busy) const;
    double rowWidth(bool busy) const;
};
