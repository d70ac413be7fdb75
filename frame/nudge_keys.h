#pragma once
// The nudge keys of the windows whose overlay the user lines up over the picture by hand.

class TControl;
class TForm;

// D, U, Q and P move the overlay one pixel down, up, left and right. Letters typed into a text
// entry of the form (a title, a cell) are text, not nudges, and other keys do nothing here.
void nudgeOverlay(const TForm &form, TControl &overlay, int key);
