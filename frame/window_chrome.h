#pragma once
// The pieces of window chrome every fitted window repeats: the body of its hidden BtnEscalado
// (scale to the screen), the button-font passes of its BtnPantalla, the Sholl window's optional
// control positions, and the way a window reaches the welcome window.
#include "frame/fitting.h"
#include "vcl/forms.h"
#include <functional>

// BtnEscalado of a window shown at its own size: scales the whole window by ScaleBy(M, 100) with
// the factor of its table's row when the screen's width and height match one exactly; where the
// window's frame would then still lie outside the screen's available area (a screen the table
// does not list, a desktop panel), by the largest factor that brings it inside. Otherwise nothing
// changes. The window keeps its position; every control's position, size and font scale with it.
void fitWindowToScreen(TForm &window, FittedWindow kind);
// BtnEscalado of a maximised window: the same table, and where the window, laid out for the screen
// by `layOut` (the steps of its BtnPantalla that move controls; none for a window without), would
// then not show every control (one past the maximised client area, or over another that it does
// not lie over at its design; the frame around the picture may be covered at its edge), the
// largest factor at which it does. Only the scaling stays: the window's own BtnPantalla lays it
// out afterwards.
void fitMaximisedWindowToScreen(TForm &window, FittedWindow kind, const std::function<void()> &layOut = {},
                                const TControl *pictureFrame = nullptr);
// A window that no table fits: on a screen whose available area is too small for its frame, it is
// scaled by the largest factor that brings the frame within that area, as fitWindowToScreen
// scales; elsewhere nothing changes.
void fitWindowToAvailableArea(TForm &window);
// The M that the window was fitted by (any of the above); 100 for a window at its design size.
int fittingFactor(const TForm &window);

// The screen's available area: the screen less the desktop's panels, where the platform knows them.
QRect availableScreenArea();
// The client size the window has when maximised on that area (its menu bar taken off).
QSize maximisedClientSize(const TForm &window);
// After the layout steps of BtnPantalla: every control of the window that passes the right or
// bottom edge of the maximised window's client area moves back by as much, and one longer than
// the client area (a banner, a strip along the bottom) is cut to it.
void keepControlsInsideMaximisedWindow(TForm &window);
// The window's frame on the screen: its bounds with the usual title bar and borders allowed for,
// or the frame the window manager drew where that is larger.
QRect windowFrame(const TForm &window);
// A window placed by a rule (beside the palette, beside a picture): moved by as much as its frame
// would lie outside the available area.
void keepWindowOnScreen(TForm &window);

// The first two steps of BtnPantalla: on a screen at most 600 high every component whose class
// is exactly TButton or TBitBtn gets a 6-point font; at most 480 high a second pass then gives
// TButton 5 and TBitBtn 4 points. Speed buttons, labels and edits keep their fonts.
void smallScreenButtonFonts(TForm &window);

// Moves the Sholl window's controls to the positions in "ctrl_pos.ini" beside the executable.
// Nothing happens unless the window's RBSholl (placement mode) is on and its RBF4A (data window
// up) is off, or when the file does not exist. A file that exists but cannot be read raises.
void LoadControlPositions(TForm &W);
// The same with the file named explicitly (tests, and the folder of the executable above).
void loadControlPositionsFrom(TForm &W, const QString &iniPath);

// The welcome window (the application's main window), as the windows below it in the
// dependency order reach it; its controls are taken by name with findComponent.
TForm &welcomeWindow();
