#include "vcl/inifiles.h"
#include "vcl/strings.h"
#include "vcl/sysutils.h"

TMemIniFile::TMemIniFile(const QString &path) {
  // Only a missing file means "no settings"; one that exists but cannot be read raises EFOpenError.
  if (!FileExists(path))
    return;
  TEncoding encoding = TEncoding::Ansi;
  parse(decodeText(readWholeFile(path), encoding));
}

TMemIniFile TMemIniFile::fromText(const QString &text) {
  TMemIniFile ini;
  ini.parse(text);
  return ini;
}

namespace {

// As Trim, on a part of the text.
QStringView trimmed(QStringView text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= ' ')
    ++first;
  while (last > first && text[last - 1].unicode() <= ' ')
    --last;
  return text.sliced(first, last - first);
}

QString folded(QStringView name) {
  return name.toString().toCaseFolded();
}

} // namespace

void TMemIniFile::parse(const QString &text) {
  // Lines are looked at in place; only the names and values kept are copied.
  qsizetype section = -1; // none before the first section
  // No file has more keys than "=" signs: a large file is hashed without growing the table again
  // and again.
  values_.reserve(text.count(QLatin1Char('=')));
  const auto readLine = [&](QStringView raw) {
    const QStringView line = trimmed(raw);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
      return;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      const QStringView name = trimmed(line.sliced(1, line.size() - 2));
      const QString key = folded(name);
      auto it = sectionIndex_.constFind(key);
      if (it == sectionIndex_.constEnd()) {
        it = sectionIndex_.insert(key, sections_.size());
        sections_ << name.toString();
      }
      section = *it;
      return;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (section < 0 || equals < 0)
      return; // keys before the first section and lines without "=" name nothing
    const QStringView key = trimmed(line.first(equals));
    if (key.isEmpty())
      return;
    ValueKey name{section, folded(key)};
    if (!values_.contains(name)) // the first occurrence of a key wins
      values_.insert(std::move(name), trimmed(line.sliced(equals + 1)).toString());
  };
  // Lines end at CR LF, LF or CR, as TStrings splits them.
  const QStringView all(text);
  qsizetype start = 0;
  for (qsizetype i = 0; i < all.size(); ++i) {
    const QChar c = all[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
      continue;
    readLine(all.sliced(start, i - start));
    if (c == QLatin1Char('\r') && i + 1 < all.size() && all[i + 1] == QLatin1Char('\n'))
      ++i;
    start = i + 1;
  }
  if (start < all.size())
    readLine(all.sliced(start));
}

std::optional<qsizetype> TMemIniFile::sectionIndex(const QString &section) const {
  const auto it = sectionIndex_.constFind(section.toCaseFolded());
  if (it == sectionIndex_.constEnd())
    return std::nullopt;
  return *it;
}

QString TMemIniFile::ReadString(const QString &section, const QString &key, const QString &fallback) const {
  if (const auto index = sectionIndex(section)) {
    if (const auto it = values_.constFind(ValueKey{*index, key.toCaseFolded()}); it != values_.constEnd())
      return *it;
  }
  return fallback;
}

int TMemIniFile::ReadInteger(const QString &section, const QString &key, int fallback) const {
  int value = 0;
  return TryStrToInt(ReadString(section, key, QString()), value) ? value : fallback;
}

bool TMemIniFile::SectionExists(const QString &section) const {
  return sectionIndex(section).has_value();
}

bool TMemIniFile::ValueExists(const QString &section, const QString &key) const {
  const auto index = sectionIndex(section);
  return index && values_.contains(ValueKey{*index, key.toCaseFolded()});
}

QStringList TMemIniFile::sections() const {
  return sections_;
}
