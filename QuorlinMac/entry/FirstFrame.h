#pragma once

#include <functional>

class QWidget;

// Start-up work the first frame does not need (catalogue refresh, the menu-bar clock) runs once the
// window's first frame has been painted, so it never delays that frame; a window that is never
// painted (kept hidden by the desktop) gets the work after `latestMs` all the same.
namespace FirstFrame {

void after(QWidget *window, std::function<void()> work, int latestMs = 2000);

} // namespace FirstFrame
