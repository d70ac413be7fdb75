#pragma once
// What every tool window offers the frame: its pictures and the question asked before the
// program ends.
#include "vcl/forms.h"
#include <vector>

class TImage;

class ToolWindow {
public:
  ToolWindow();
  virtual ~ToolWindow();
  ToolWindow(const ToolWindow &) = delete;
  ToolWindow &operator=(const ToolWindow &) = delete;

  // Asks "Data changed. Do you want to save?" when the window holds unsaved data and saves on
  // Yes; false when the program must keep running (Cancel, or a save that did not happen).
  virtual bool queryEndProgram() { return true; }
};

// Every tool window alive, oldest first.
const std::vector<ToolWindow *> &toolWindows();

// The one place the program's end goes through: every tool window with unsaved data is asked
// first; false when one of them keeps the program running.
bool askToolWindowsBeforeEnding();
