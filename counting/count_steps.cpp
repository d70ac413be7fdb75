/*
 * Reads, raises and lowers a count cell's value.
 */
#include "counting/count_steps.h"
#include "counting/cell_editing.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"
#include <limits>

int readCountCell(const QString &text) {
  return text.isEmpty() ? 0 : StrToInt(text);
}

int countedUp(int count) {
  if (count == std::numeric_limits<int>::max())
    throw EConvertError(notAnIntegerMessage(IntToStr(count + 1LL)));
  return count + 1;
}

int countedDown(int count) {
  return count > 0 ? count - 1 : 0;
}
