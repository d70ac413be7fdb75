#pragma once
// A window that closes as soon as the pointer enters one of its controls uncovers whatever lay
// beneath just before the user's click lands: the click was aimed at the control, not at that.
#include <functional>

class TControl;

// Runs `close`, which closes the control's window because the pointer entered the control. When the
// window went out of sight by it, a press inside the control's former rectangle on the screen, its
// release and a double click there reach no window of the program until the pointer has been seen
// outside that rectangle; the hold also ends when the window shows again or is destroyed.
void closeOnPointerEntry(TControl &control, const std::function<void()> &close);
