#pragma once

class QAbstractButton;
class QKeyEvent;

// Keys the desktop expects of every window that Qt leaves to the application.
namespace KeyboardAccess {

// Shift+F10 opens the focused widget's context menu, as the Menu key does (idempotent).
void install();

// Return and Enter click a button as Space does; true when `event` was such a press (accepted).
bool clickOnReturn(QAbstractButton *button, QKeyEvent *event);

} // namespace KeyboardAccess
