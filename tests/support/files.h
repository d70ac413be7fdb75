#pragma once
// Files for tests: paths in a temporary folder that lives as long as the test program, the sample
// files in tests/data, and a file's bytes written or read whole.
#include <QByteArray>
#include <QString>

// A path in a temporary folder that lives as long as the test program.
QString tempPath(const QString &name);
// A file's bytes; empty when it cannot be read.
QByteArray bytesOf(const QString &path);
// The bytes of a sample file in tests/data; a test failure when it is missing.
QByteArray fixture(const QString &name);
// Writes the bytes as the whole file, making its folder first; a test failure when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);
// A file in the temporary folder with these bytes; its path.
QString fileWith(const QString &name, const QByteArray &bytes);
// Sets the modification time of a file, folder or link (not its target) to that many hours ago.
void setModifiedHoursAgo(const QString &path, int hours);
