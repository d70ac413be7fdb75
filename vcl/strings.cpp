#include "vcl/strings.h"
#include "vcl/ansi.h"
#include "vcl/exception.h"
#include "vcl/os/large_pages.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
const QByteArray utf16LEMark("\xFF\xFE", 2);
const QByteArray utf16BEMark("\xFE\xFF", 2);

QString decodeUtf16(const QByteArray &bytes, qsizetype start, bool bigEndian) {
  QString text;
  text.reserve((bytes.size() - start) / 2 + 1);
  qsizetype i = start;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text += QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
  }
  if (i < bytes.size())
    text += QChar::ReplacementCharacter; // a lone last byte cannot be a character
  return text;
}

QByteArray encodeUtf16(const QString &text, bool bigEndian) {
  QByteArray bytes(bigEndian ? utf16BEMark : utf16LEMark);
  bytes.reserve(bytes.size() + text.size() * 2);
  for (const QChar c : text) {
    const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
    bytes.append(bigEndian ? high : low);
    bytes.append(bigEndian ? low : high);
  }
  return bytes;
}

qsizetype totalLength(const QStringList &lines) {
  qsizetype length = 0;
  for (const QString &line : lines)
    length += line.size();
  return length;
}

// Windows-1252 with CR LF after every line, in one buffer of the exact size; false (and the
// buffer unfinished) at the first character that the code page cannot hold.
bool encodeLinesAnsi(const QStringList &lines, QByteArray &bytes) {
  bytes = QByteArray(totalLength(lines) + 2 * lines.size(), Qt::Uninitialized);
  char *out = bytes.data();
  for (const QString &line : lines) {
    for (const QChar c : line) {
      const int b = ansiByte(c.unicode());
      if (b < 0)
        return false;
      *out++ = char(b);
    }
    *out++ = '\r';
    *out++ = '\n';
  }
  return true;
}

// UTF-8 as QString::toUtf8 writes it: a surrogate without its partner becomes "?". `write` takes
// each byte; counting them first sizes the buffer exactly.
template <typename Write> void utf8Bytes(const QString &line, Write &&write) {
  const qsizetype n = line.size();
  const char16_t *text = reinterpret_cast<const char16_t *>(line.constData());
  for (qsizetype i = 0; i < n; ++i) {
    const char32_t c = text[i];
    if (c < 0x80) {
      write(char(c));
    } else if (c < 0x800) {
      write(char(0xC0 | c >> 6));
      write(char(0x80 | (c & 0x3F)));
    } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1])) {
      const char32_t u = QChar::surrogateToUcs4(char16_t(c), text[++i]);
      write(char(0xF0 | u >> 18));
      write(char(0x80 | ((u >> 12) & 0x3F)));
      write(char(0x80 | ((u >> 6) & 0x3F)));
      write(char(0x80 | (u & 0x3F)));
    } else if (QChar::isSurrogate(c)) {
      write('?');
    } else {
      write(char(0xE0 | c >> 12));
      write(char(0x80 | ((c >> 6) & 0x3F)));
      write(char(0x80 | (c & 0x3F)));
    }
  }
}

QByteArray encodeLinesUtf8(const QStringList &lines) {
  qsizetype size = utf8Mark.size() + 2 * lines.size();
  for (const QString &line : lines) {
    qsizetype ascii = 0;
    for (const QChar c : line)
      ascii += c.unicode() < 0x80;
    if (ascii == line.size())
      size += ascii;
    else
      utf8Bytes(line, [&](char) { ++size; });
  }
  QByteArray bytes(size, Qt::Uninitialized);
  char *out = bytes.data();
  out = std::copy(utf8Mark.begin(), utf8Mark.end(), out);
  for (const QString &line : lines) {
    utf8Bytes(line, [&](char b) { *out++ = b; });
    *out++ = '\r';
    *out++ = '\n';
  }
  return bytes;
}

QByteArray encodeLinesUtf16(const QStringList &lines, bool bigEndian) {
  QByteArray bytes(2 + 2 * (totalLength(lines) + 2 * lines.size()), Qt::Uninitialized);
  char *out = std::copy_n((bigEndian ? utf16BEMark : utf16LEMark).constData(), 2, bytes.data());
  const auto put = [&](char16_t c) {
    *out++ = char(bigEndian ? c >> 8 : c & 0xFF);
    *out++ = char(bigEndian ? c & 0xFF : c >> 8);
  };
  for (const QString &line : lines) {
    for (const QChar c : line)
      put(c.unicode());
    put(u'\r');
    put(u'\n');
  }
  return bytes;
}

[[noreturn]] void raiseIndex(int index) {
  throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString quoted(const QString &path) {
  return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace

QStringList splitLines(const QString &text) {
  QStringList lines;
  // One growth for a file of a million lines, not twenty.
  lines.reserve(text.count(QLatin1Char('\n')) + 1);
  preferLargePages(lines.data(), lines.capacity() * qsizetype(sizeof(QString)));
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
      continue;
    lines << text.mid(start, i - start);
    if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
      ++i;
    start = i + 1;
  }
  if (start < n)
    lines << text.mid(start);
  return lines;
}

QString decodeText(const QByteArray &bytes, TEncoding &encoding) {
  if (bytes.startsWith(utf8Mark)) {
    encoding = TEncoding::Utf8;
    return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  }
  if (bytes.startsWith(utf16LEMark)) {
    encoding = TEncoding::Utf16LE;
    return decodeUtf16(bytes, 2, false);
  }
  if (bytes.startsWith(utf16BEMark)) {
    encoding = TEncoding::Utf16BE;
    return decodeUtf16(bytes, 2, true);
  }
  encoding = TEncoding::Ansi;
  return decodeAnsi(bytes);
}

QByteArray encodeText(const QString &text, TEncoding encoding) {
  switch (encoding) {
  case TEncoding::Ansi: {
    QByteArray bytes;
    if (encodeAnsi(text, bytes))
      return bytes;
    break; // not representable: UTF-8 keeps every character
  }
  case TEncoding::Utf8:
    break;
  case TEncoding::Utf16LE:
    return encodeUtf16(text, false);
  case TEncoding::Utf16BE:
    return encodeUtf16(text, true);
  }
  return utf8Mark + text.toUtf8();
}

QByteArray encodeLines(const QStringList &lines, TEncoding encoding) {
  switch (encoding) {
  case TEncoding::Ansi: {
    QByteArray bytes;
    if (encodeLinesAnsi(lines, bytes))
      return bytes;
    break; // not representable: UTF-8 keeps every character
  }
  case TEncoding::Utf8:
    break;
  case TEncoding::Utf16LE:
    return encodeLinesUtf16(lines, false);
  case TEncoding::Utf16BE:
    return encodeLinesUtf16(lines, true);
  }
  return encodeLinesUtf8(lines);
}

void TStrings::changed() {
  if (onChanged)
    onChanged();
}

QString TStrings::Strings(int index) const {
  if (index < 0 || index >= Count())
    raiseIndex(index);
  return lines_[index];
}

void TStrings::setStrings(int index, const QString &text) {
  if (index < 0 || index >= Count())
    raiseIndex(index);
  lines_[index] = text;
  changed();
}

int TStrings::Add(const QString &text) {
  lines_.append(text);
  changed();
  return Count() - 1;
}

void TStrings::Insert(int index, const QString &text) {
  if (index < 0 || index > Count())
    raiseIndex(index);
  lines_.insert(index, text);
  changed();
}

void TStrings::Delete(int index) {
  if (index < 0 || index >= Count())
    raiseIndex(index);
  lines_.removeAt(index);
  changed();
}

void TStrings::Clear() {
  lines_.clear();
  changed();
}

int TStrings::IndexOf(const QString &text) const {
  for (int i = 0; i < Count(); ++i)
    if (lines_[i].compare(text, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

void TStrings::AddStrings(const QStringList &lines) {
  if (lines_.isEmpty())
    lines_ = lines;
  else
    lines_ += lines;
  changed();
}

void TStrings::Assign(const TStrings &other) {
  lines_ = other.lines_;
  encoding_ = other.encoding_;
  changed();
}

QString TStrings::Text() const {
  QString text;
  for (const QString &line : lines_)
    text += line + QLatin1String("\r\n");
  return text;
}

void TStrings::setText(const QString &text) {
  lines_ = splitLines(text);
  changed();
}

void TStrings::LoadFromBytes(const QByteArray &bytes) {
  TEncoding encoding = TEncoding::Ansi;
  const QString text = decodeText(bytes, encoding);
  lines_ = splitLines(text);
  encoding_ = encoding;
  changed();
}

QByteArray TStrings::SaveToBytes() const {
  return encodeLines(lines_, encoding_);
}

QByteArray readWholeFile(const QString &path) {
  const auto cannotOpen = [&](const QString &reason) {
    return EFOpenError(QStringLiteral("Cannot open file %1. %2").arg(quoted(path), reason));
  };
  // Checked first: opening a pipe or a device would block or never end.
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists())
    throw cannotOpen(QStringLiteral("No such file or directory"));
  if (info.isDir())
    throw cannotOpen(QStringLiteral("Is a directory"));
  if (!info.isFile())
    throw cannotOpen(QStringLiteral("Not a regular file"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw cannotOpen(file.errorString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EInOutError(QStringLiteral("Cannot read file %1. %2").arg(quoted(path), file.errorString()));
  return bytes;
}

void TStrings::LoadFromFile(const QString &path) {
  const QByteArray bytes = readWholeFile(path);
  LoadFromBytes(bytes);
}

void writeWholeFile(const QString &path, const QByteArray &bytes) {
  const auto cannotCreate = [&](const QString &reason) {
    return EFOpenError(QStringLiteral("Cannot create file %1. %2").arg(quoted(path), reason));
  };
  // Replacing a directory, a device or a pipe by a file is never what a save means.
  const QFileInfo info(path);
  if (path.isEmpty())
    throw cannotCreate(QStringLiteral("No file name"));
  if (info.isDir())
    throw cannotCreate(QStringLiteral("Is a directory"));
  if (info.exists() && !info.isFile())
    throw cannotCreate(QStringLiteral("Not a regular file"));

  // The bytes go to a temporary file beside the target and replace it only when all are on disk.
  // Unbuffered: the file's own buffer would hold a short file's bytes back until commit(), which
  // does not notice when writing them fails (a full disk) and puts a cut or empty file in place of
  // the old one; and a short write retried here reports its reason.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw cannotCreate(file.errorString());
  const auto cannotWrite = [&](const QString &reason) {
    file.cancelWriting();
    return EInOutError(QStringLiteral("Cannot write file %1. %2").arg(quoted(path), reason));
  };
  const auto reason = [&] {
    return file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("Write failed");
  };
  // A short write is retried: the retry reports the reason (a full disk, a size limit).
  qsizetype done = 0;
  while (done < bytes.size()) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0)
      throw cannotWrite(reason());
    done += written;
  }
  if (!file.flush())
    throw cannotWrite(reason());
  // Some file systems take the bytes and find no room for them only when they go to the disk.
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
    throw cannotWrite(QString::fromLocal8Bit(std::strerror(errno)));
  if (!file.commit())
    throw EInOutError(QStringLiteral("Cannot write file %1. %2").arg(quoted(path), file.errorString()));
}

void TStrings::SaveToFile(const QString &path) const {
  writeWholeFile(path, SaveToBytes());
}
