/*
 * Gives tests files in one temporary folder, made on first use and removed when the program exits;
 * it reads and writes files whole, loads sample files and backdates timestamps, and fileWith
 * chains tempPath and writeFile, so every file it makes lands in that shared folder.
 */
#include "support/files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

QString tempPath(const QString &name) {
  static QTemporaryDir dir;
  return QDir(dir.path()).filePath(name);
}

QByteArray bytesOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fixture(const QString &name) {
  QFile file(QStringLiteral(MORVANE_TEST_DATA "/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QString fileWith(const QString &name, const QByteArray &bytes) {
  const QString path = tempPath(name);
  writeFile(path, bytes);
  return path;
}

void setModifiedHoursAgo(const QString &path, int hours) {
  // Access and modification time both become now minus hours × 3600 seconds, so 2 hours sets them
  // 7200 seconds back; AT_SYMLINK_NOFOLLOW changes a link itself rather than its target.
  const timespec when{time(nullptr) - hours * 3600, 0};
  const timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
      << path.toStdString();
}
