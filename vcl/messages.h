#pragma once
// Keys as virtual-key codes, the modal move loop and the mouse capture.
#include <functional>

class TControl;

// Virtual-key codes of the keys the windows look at; letters and digits are their capitals.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
// The virtual-key code of a Qt key, 0 for keys without one here.
int virtualKeyOf(int qtKey);

// The modal move loop: the control follows the pointer, keeping the offset at which it was grabbed,
// until the left button is released; Esc puts it back where it started. Mouse and key input
// reaches nothing else meanwhile. Returns false when Esc ended it.
bool runMoveLoop(TControl &control);
// Runs once a move loop listens to the pointer, before it waits (tests post the pointer's path).
void setMoveLoopObserver(std::function<void(TControl &)> observer);
// Releases the mouse capture that a control holds, so that a move loop gets the pointer.
void ReleaseCapture();
