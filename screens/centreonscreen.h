#pragma once
// Places a top-level window in the middle of the primary screen's working
// area, as the program's windows open.

class QSize;
class QWidget;

namespace hoshi {

// Esc hides the window, as the close button does.
void closeOnEscape(QWidget& window);

void centreOnScreen(QWidget& window);

// A resizable window: `wanted` or as much of it as the working area holds
// (with room for the window's frame), in the middle of it.
void fitAndCentre(QWidget& window, const QSize& wanted);

} // namespace hoshi
