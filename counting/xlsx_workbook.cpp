#include "counting/xlsx_workbook.h"
#include "vcl/exception.h"
#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {

// Digits from `i` on; returns how many.
int skipDigits(const QString &text, qsizetype &i) {
  int n = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    ++i;
    ++n;
  }
  return n;
}

// Holds a workbook open until it is closed or the write fails. It is written at `file`; messages
// name `path`, where it goes once complete.
class Workbook {
public:
  Workbook(const QString &file, const QString &path) : path_(path), encoded_(QFile::encodeName(file)) {
    book_ = workbook_new(encoded_.constData());
    if (!book_)
      fail(QStringLiteral("cannot create the file"));
    sheet_ = workbook_add_worksheet(book_, "Data");
    if (!sheet_)
      fail(QStringLiteral("cannot add a sheet"));
  }
  ~Workbook() {
    if (book_)
      workbook_close(book_);
  }
  void number(int row, int col, double value) {
    check(worksheet_write_number(sheet_, row, col, value, nullptr));
  }
  void text(int row, int col, const QString &value) {
    const QByteArray utf8 = value.toUtf8();
    check(worksheet_write_string(sheet_, row, col, utf8.constData(), nullptr));
  }
  void close() {
    lxw_workbook *book = book_;
    book_ = nullptr;
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
      fail(QString::fromUtf8(lxw_strerror(error)));
  }
  [[noreturn]] void fail(const QString &reason) const { throw EInOutError(message(reason)); }

private:
  void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
      fail(QString::fromUtf8(lxw_strerror(error)));
  }
  QString message(const QString &reason) const {
    return QStringLiteral("Cannot write workbook \"%1\": %2").arg(path_, reason);
  }
  QString path_;
  QByteArray encoded_;
  lxw_workbook *book_ = nullptr;
  lxw_worksheet *sheet_ = nullptr;
};

} // namespace

bool spreadsheetNumber(const QString &text, QChar decimalSeparator, double &value) {
  qsizetype i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    ++i;
  int digits = skipDigits(text, i);
  if (i < text.size() && text[i] == decimalSeparator) {
    ++i;
    digits += skipDigits(text, i);
  }
  if (digits == 0)
    return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
      ++i;
    if (skipDigits(text, i) == 0)
      return false;
  }
  if (i != text.size())
    return false;
  QString plain = text;
  plain.replace(decimalSeparator, QChar('.'));
  bool ok = false;
  const double number = plain.toDouble(&ok);
  // Too large for a spreadsheet's numbers: it stays the text it was.
  if (!ok || !std::isfinite(number))
    return false;
  value = number;
  return true;
}

void writeWorkbook(const TableTexts &table, const QString &path, QChar decimalSeparator,
                   const QList<int> &textColumns) {
  // Written beside the target under another name, which goes with it when the write fails: a
  // workbook of that name is replaced only by a complete one.
  QTemporaryFile part(path + QStringLiteral(".XXXXXX"));
  if (!part.open())
    throw EInOutError(QStringLiteral("Cannot write workbook \"%1\": %2").arg(path, part.errorString()));
  part.close();
  Workbook book(part.fileName(), path);
  for (int r = 0; r < table.size(); ++r) {
    const QStringList &row = table[r];
    for (int c = 0; c < row.size(); ++c) {
      const QString &cell = row[c];
      double number = 0;
      if (cell.isEmpty())
        continue;
      if (!textColumns.contains(c) && spreadsheetNumber(cell, decimalSeparator, number))
        book.number(r, c, number);
      else
        book.text(r, c, cell);
    }
  }
  book.close();
  // The library's last writes may still wait for room on the disk.
  QFile written(part.fileName());
  if (!written.open(QIODevice::ReadOnly))
    book.fail(written.errorString());
  if (::fsync(written.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
    book.fail(QString::fromLocal8Bit(std::strerror(errno)));
  if (::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
    book.fail(QString::fromLocal8Bit(std::strerror(errno)));
  part.setAutoRemove(false);
}
