#pragma once
// The ANSI code page of the data files: Windows-1252. Its five undefined bytes map to
// U+0081, U+008D, U+008F, U+0090 and U+009D and back, so every byte survives a round trip.
#include <QByteArray>
#include <QString>

QString decodeAnsi(const QByteArray &bytes);
// The byte of a character outside Latin-1's plain range (bytes 0x80..0x9F), or -1.
int ansiHighByte(char16_t c);
// The Windows-1252 byte of a character, or -1 when the code page has none.
inline int ansiByte(char16_t c) {
  return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? c : ansiHighByte(c);
}
// False when a character has no Windows-1252 byte; each such character is written as "?".
bool encodeAnsi(const QString &text, QByteArray &bytes);
