#pragma once
// The hourglass over the whole program while a file is read or written, so that a long open or
// save shows that the program is working. The cursor it replaced comes back however the work ends,
// an exception included; a message shown about the work comes after the scope, with the usual cursor.
#include "vcl/forms.h"

class BusyCursor {
public:
  BusyCursor() : previous_(Screen->Cursor()) { Screen->setCursor(crHourGlass); }
  ~BusyCursor() { Screen->setCursor(previous_); }
  BusyCursor(const BusyCursor &) = delete;
  BusyCursor &operator=(const BusyCursor &) = delete;

private:
  TCursor previous_;
};
