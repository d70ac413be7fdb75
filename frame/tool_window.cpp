/*
 * Keeps one program-wide list of live tool windows: each constructor appends itself and each
 * destructor removes itself, so the list stays oldest first and the end-of-program question
 * reaches only windows still alive.
 */
#include "frame/tool_window.h"
#include <algorithm>

// A function-local static exists before the first window is constructed, whatever the order of
// static initialisation.
static std::vector<ToolWindow *> &registry() {
  static std::vector<ToolWindow *> windows;
  return windows;
}

ToolWindow::ToolWindow() {
  registry().push_back(this);
}

ToolWindow::~ToolWindow() {
  auto &list = registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<ToolWindow *> &toolWindows() {
  return registry();
}

bool askToolWindowsBeforeEnding() {
  // A copy: a question may run handlers that create or free windows.
  std::vector<ToolWindow *> windows = registry();
  // Stops at the first window that refuses, and skips any window freed by an earlier question.
  for (ToolWindow *w : windows)
    if (std::find(registry().begin(), registry().end(), w) != registry().end() && !w->queryEndProgram())
      return false;
  return true;
}
