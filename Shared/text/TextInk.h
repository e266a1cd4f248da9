#pragma once

class QColor;
class QWidget;

// The colour a label draws its text in, set in its palette. A style sheet would do the same but
// sends the widget through the style-sheet style, and one sheet anywhere above a widget tree
// makes every widget in it pay for rule matching when it is parented and polished.
namespace TextInk {

void set(QWidget *widget, const QColor &colour);

} // namespace TextInk
