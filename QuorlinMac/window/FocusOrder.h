#pragma once

#include <QList>

class QWidget;

// The window's Tab order, worked out from the widgets themselves each time Tab is pressed, so that
// pages that rebuild keep reading order: the regions in their order, inside each region the
// widgets in tree order (children in the order they were added).
namespace FocusOrder {

// Tab stops of the regions, in order: visible, enabled widgets that accept Tab focus.
QList<QWidget *> stops(const QList<QWidget *> &regions);
// The stop after (or before) `current`, wrapping around; the first (or last) stop when `current`
// is none of the regions' widgets. Null when there are no stops.
QWidget *next(const QList<QWidget *> &regions, QWidget *current, bool forward);
// Scrolls every scroll area around `widget` so that it is in view.
void reveal(QWidget *widget);

} // namespace FocusOrder
