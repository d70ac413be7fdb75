#include "counting/marks.h"
#include "vcl/sysutils.h"

MarkRect markCorners(std::int64_t x, std::int64_t y, std::int64_t size) {
  // Integer division truncates toward zero, as the mark rule wants for every size.
  const std::int64_t half = size / 2;
  return {x - size, y - size, x + half, y + half};
}

MarkSizeChange markSizeFromText(const QString &text, int sizeInUse) {
  int value = 0;
  if (!TryStrToInt(text, value))
    return {sizeInUse, false};
  if (value < 1)
    return {1, true};
  return {value, false};
}
