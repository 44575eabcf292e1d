#pragma once

class QWidget;

// What every window of the program shares in how it is built and shown.
namespace platform {

// Shows a window, or brings the one already shown to the front: a minimised window comes back
// first, and it becomes the active window (a child window the active child of its main window).
void showOrRaise(QWidget *window);

} // namespace platform
