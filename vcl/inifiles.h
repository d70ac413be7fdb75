#pragma once
// TMemIniFile: an ini file read whole into memory. Section and key names match without
// regard to case; values are taken as they stand (no escapes, no quotes, no lists).
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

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
  // Names are looked up folded to one case, in hashes, so that a file of many keys or sections
  // is read in time that grows with its size.
  struct ValueKey {
    qsizetype section; // place in sections_
    QString key;       // folded
    bool operator==(const ValueKey &) const = default;
  };
  friend size_t qHash(const ValueKey &k, size_t seed) { return qHashMulti(seed, k.section, k.key); }
  std::optional<qsizetype> sectionIndex(const QString &section) const;
  QHash<QString, qsizetype> sectionIndex_; // folded section name -> its place in sections_
  QHash<ValueKey, QString> values_;
  QStringList sections_;
};
