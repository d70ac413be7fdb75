#pragma once
// The program's start: the application object and the four windows that live for the whole run.
#include <functional>

// A file-size limit (ulimit -f) makes a write past it fail with "File too large", reported like a
// full disk, instead of ending the process and the unsaved data of every window with it. Called
// first thing at start.
void reportFileSizeLimitAsWriteError();
// Creates the welcome, calibration, brightness and contrast and transform windows in this order.
void createStartupWindows();
// Runs the whole program; returns its exit code: 0 after a normal end, 1 when the start failed
// (a window that could not be built), after showing the error.
int runMorvane();
// The same with the start-up windows made by createWindows.
int runMorvane(const std::function<void()> &createWindows);
