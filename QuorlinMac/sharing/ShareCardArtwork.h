#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QSizeF>
#include <QString>

class QPainter;

// The picture a moment is shared as: a fixed 460 by 276 card in the moment's theme colours and
// artwork with its type tag, title, day counter, optional date and notes, and the brand footer.
// One value draws both the sheet's preview and the exported image, so the two always agree.
struct ShareCardArtwork {
    Moment moment;
    QString title;        // printed verbatim; empty prints "New Moment"
    QString artworkStyle; // "clay" or "island", already resolved
    bool showExactDate = false;
    bool showNotes = false;
    QDateTime now; // the instant the counter and the date row are computed for
    QLocale locale = QLocale(QStringLiteral("en"));
    ColorScheme scheme = ColorScheme::light;
    CivilCalendar calendar = CivilCalendar::system();

    static constexpr double width = 460;
    static constexpr double height = 276;
    // Room around the card that keeps its shadow inside an exported image.
    static constexpr double exportPadding = 16;
    static constexpr double exportScale = 3;

    static QSizeF cardSize() { return {width, height}; }
    static QSizeF paddedSize() { return {width + 2 * exportPadding, height + 2 * exportPadding}; }

    // What the parts of the card show, for tests and the screen reader.
    QString tagSymbol() const;
    QString tagText() const;
    QString printedTitle() const;
    // The trimmed notes when the card shows them, else empty.
    QString printedNotes() const;
    // The date row's text when it is shown, else empty.
    QString dateText() const;

    // Draws the card (and its shadow, which spills outside) with its top-left corner at `origin`.
    void paint(QPainter &painter, QPointF origin) const;
    // The card with the export padding around it, at a device-pixel ratio; null when the image
    // cannot be allocated.
    QImage render(qreal devicePixelRatio = exportScale) const;
};
