#pragma once
// The ANSI code page of the data files: Windows-1252. Its five undefined bytes map to
// U+0081, U+008D, U+008F, U+0090 and U+009D and back, so every byte survives a round trip.
#include <QByteArray>
#include <QString>

QString decodeAnsi(const QByteArray &bytes);
// False when a character has no Windows-1252 byte; each such character is written as "?".
bool encodeAnsi(const QString &text, QByteArray &bytes);
