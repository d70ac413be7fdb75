#pragma once
// TMemIniFile: an ini file read whole into memory. Section and key names match without
// regard to case; values are taken as they stand (no escapes, no quotes, no lists).
#include <QString>
#include <QStringList>
#include <vector>

class TMemIniFile {
public:
  // A file that does not exist gives an empty ini; one that exists but cannot be read raises
  // EFOpenError. Blanks around names and values are dropped, ";" lines are comments, and the
  // first occurrence of a key in a section wins (a repeated section adds only new keys).
  explicit TMemIniFile(const QString &path);
  static TMemIniFile fromText(const QString &text);
  QString ReadString(const QString &section, const QString &key, const QString &fallback) const;
  // A missing key or a value that is not an integer gives the fallback.
  int ReadInteger(const QString &section, const QString &key, int fallback) const;
  bool SectionExists(const QString &section) const;
  bool ValueExists(const QString &section, const QString &key) const;
  // Section names in file order, each once, as first written.
  QStringList sections() const;

private:
  TMemIniFile() = default;
  void parse(const QString &text);
  struct Entry {
    QString section, key, value;
  };
  std::vector<Entry> entries_;
  QStringList sections_;
};
