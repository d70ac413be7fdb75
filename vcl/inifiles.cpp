#include "vcl/inifiles.h"
#include "vcl/strings.h"
#include "vcl/sysutils.h"

namespace {
bool sameName(const QString &a, const QString &b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

TMemIniFile::TMemIniFile(const QString &path) {
  // Only a missing file means "no settings"; one that exists but cannot be read raises EFOpenError.
  if (!FileExists(path))
    return;
  TStrings file;
  file.LoadFromFile(path);
  parse(file.Text());
}

TMemIniFile TMemIniFile::fromText(const QString &text) {
  TMemIniFile ini;
  ini.parse(text);
  return ini;
}

void TMemIniFile::parse(const QString &text) {
  QString section;
  bool inSection = false;
  for (const QString &raw : splitLines(text)) {
    const QString line = Trim(raw);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
      continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = Trim(line.mid(1, line.size() - 2));
      inSection = true;
      if (!SectionExists(section))
        sections_ << section;
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (!inSection || equals < 0)
      continue; // keys before the first section and lines without "=" name nothing
    const QString key = Trim(line.left(equals));
    if (key.isEmpty() || ValueExists(section, key))
      continue; // the first occurrence of a key wins
    entries_.push_back({section, key, Trim(line.mid(equals + 1))});
  }
}

QString TMemIniFile::ReadString(const QString &section, const QString &key, const QString &fallback) const {
  for (const Entry &entry : entries_)
    if (sameName(entry.section, section) && sameName(entry.key, key))
      return entry.value;
  return fallback;
}

int TMemIniFile::ReadInteger(const QString &section, const QString &key, int fallback) const {
  int value = 0;
  return TryStrToInt(ReadString(section, key, QString()), value) ? value : fallback;
}

bool TMemIniFile::SectionExists(const QString &section) const {
  for (const QString &name : sections_)
    if (sameName(name, section))
      return true;
  return false;
}

bool TMemIniFile::ValueExists(const QString &section, const QString &key) const {
  for (const Entry &entry : entries_)
    if (sameName(entry.section, section) && sameName(entry.key, key))
      return true;
  return false;
}

QStringList TMemIniFile::sections() const {
  return sections_;
}
