#pragma once

#include "QuorlinMac/explore/ExploreCapsuleLook.h"
#include "Shared/components/CapsuleButton.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// Small pieces the Explore page's header, search bar and sections share.
namespace ExploreParts {

// The stronger coral of selected chips and the region button's globe.
QColor strongAccent();
QPixmap symbolPixmap(const QString &symbol, double size, const QColor &color, QFont::Weight weight = QFont::DemiBold);
// A muted line of text ("No matching holidays", the unavailable catalogue).
QLabel *mutedText(const QString &text, double verticalPadding, QWidget *parent);
// A category chip (filled coral when selected) or a region chip (soft accent when selected).
CapsuleLook chipLook(bool selected, bool region);
// Cards in as many columns of at least `minimumColumnWidth` as fit.
QWidget *grid(int minimumColumnWidth, const QList<QWidget *> &cards);
// The empty search result: a card with a magnifying glass and "No matching holidays".
QWidget *emptyResults(QWidget *parent);

} // namespace ExploreParts
