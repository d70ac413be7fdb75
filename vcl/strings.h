#pragma once
// TStrings: a list of text lines that remembers the encoding of the file it came from.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

enum class TEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

class TStrings {
public:
  TStrings() = default;
  TStrings(const TStrings &) = default;
  TStrings &operator=(const TStrings &) = default;
  virtual ~TStrings() = default;

  int Count() const { return int(lines_.size()); }
  // Raise EListError "List index out of bounds (%d)" outside 0..Count-1.
  QString Strings(int index) const;
  void setStrings(int index, const QString &text);
  QString operator[](int index) const { return Strings(index); }
  int Add(const QString &text);
  // index may be Count (appends).
  void Insert(int index, const QString &text);
  void Delete(int index);
  void Clear();
  // First line equal to text without regard to case, as the classic list compares; -1 when none.
  int IndexOf(const QString &text) const;
  // Appends every line at once: the list is told of one change.
  void AddStrings(const QStringList &lines);
  // Copies the lines and the remembered encoding.
  void Assign(const TStrings &other);
  // Lines joined with CR LF after each, like the classic Text property.
  QString Text() const;
  void setText(const QString &text);
  const QStringList &lines() const { return lines_; }

  // Whole file: byte-order marks of UTF-8, UTF-16LE and UTF-16BE are detected and remembered,
  // otherwise Windows-1252. Lines end at CR LF, LF or CR. Raises EFOpenError when unreadable.
  void LoadFromFile(const QString &path);
  // CR LF after every line, in the remembered encoding with its mark. A text that Windows-1252
  // cannot hold is written as UTF-8 with its mark. Written atomically; raises EFOpenError or
  // EInOutError on failure and leaves an existing file as it was.
  void SaveToFile(const QString &path) const;
  void LoadFromBytes(const QByteArray &bytes);
  QByteArray SaveToBytes() const;

  TEncoding Encoding() const { return encoding_; }
  void setEncoding(TEncoding encoding) { encoding_ = encoding; }

  // Called after every change of the lines; list boxes use it to redraw.
  std::function<void()> onChanged;

private:
  void changed();
  QStringList lines_;
  TEncoding encoding_ = TEncoding::Ansi;
};

// A whole file's bytes. Raises EFOpenError for a missing file, a folder or anything that is not a
// regular file (checked before opening, so a pipe never blocks), EInOutError for a failed read.
QByteArray readWholeFile(const QString &path);

// Writes `bytes` as the whole file at `path`: into a temporary file beside it, every byte flushed
// and synced to the disk, then renamed over it. Raises EFOpenError ("Cannot create file ...") or
// EInOutError ("Cannot write file ...", with the reason) and leaves an existing file as it was.
void writeWholeFile(const QString &path, const QByteArray &bytes);

// Splits text at CR LF, LF or CR; a final line end does not start another line.
QStringList splitLines(const QString &text);
// Decodes file bytes: detects a byte-order mark and returns the text and its encoding.
QString decodeText(const QByteArray &bytes, TEncoding &encoding);
// The bytes of a file in that encoding, its byte-order mark first (Ansi has none). An Ansi text
// that Windows-1252 cannot hold comes out as UTF-8 with its mark.
QByteArray encodeText(const QString &text, TEncoding encoding);
// The same bytes as encodeText of the lines with CR LF after each, written in one pass into one
// buffer of the exact size (a file of millions of lines is not joined into one text first).
QByteArray encodeLines(const QStringList &lines, TEncoding encoding);
