#pragma once
// The program's start: the application object and the four windows that live for the whole run.

// Creates the welcome, calibration, brightness and contrast and transform windows in this order.
void createStartupWindows();
// Runs the whole program; returns its exit code.
int runMorvane();
