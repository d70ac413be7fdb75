#include "vcl/ansi.h"
#include "vcl/os/large_pages.h"

namespace {

// Bytes 0x80..0x9F; the rest of Windows-1252 coincides with Latin-1. The five bytes that the code
// page leaves undefined stand for the control characters of the same value, so they survive a save.
constexpr char16_t highControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

} // namespace

int ansiHighByte(char16_t c) {
  for (int i = 0; i < 32; ++i)
    if (highControls[i] == c)
      return 0x80 + i;
  return -1;
}

QString decodeAnsi(const QByteArray &bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar *out = text.data();
  preferLargePages(out, text.size() * qsizetype(sizeof(QChar)));
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    *out++ = QChar(u >= 0x80 && u < 0xA0 ? highControls[u - 0x80] : char16_t(u));
  }
  return text;
}

bool encodeAnsi(const QString &text, QByteArray &bytes) {
  bytes.clear();
  bytes.reserve(text.size());
  bool complete = true;
  for (const QChar c : text) {
    const int b = ansiByte(c.unicode());
    if (b < 0) {
      complete = false;
      bytes.append('?');
    } else {
      bytes.append(char(b));
    }
  }
  return complete;
}
