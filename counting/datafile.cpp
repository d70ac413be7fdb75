#include "counting/datafile.h"
#include "counting/cell_editing.h"
#include "vcl/ansi.h"
#include "vcl/os/large_pages.h"
#include "vcl/sysutils.h"
#include <QStringDecoder>

QString ToolTag(Tool tool) {
  switch (tool) {
  case Tool::Sholl:
    return QStringLiteral("SHOLL");
  case Tool::Counter:
    return QStringLiteral("COUNTER");
  case Tool::Grid:
    return QStringLiteral("GRID");
  case Tool::Area:
    return QStringLiteral("AREA");
  }
  return QString();
}

QString tagRefusalMessage(Tool writer) {
  switch (writer) {
  case Tool::Sholl:
    return QStringLiteral("That file was produced with the Sholl application. To open, close this "
                          "application and click Sholl in the main form");
  case Tool::Counter:
    return QStringLiteral("That file was produced with the Counter application. To open, close this "
                          "application and click Simple counter in the main form");
  case Tool::Grid:
    return QStringLiteral("That file was produced with the Grid application. To open, close this "
                          "application and click Grid in the main form");
  case Tool::Area:
    return QStringLiteral("That file was produced with the Area application. To open, close this "
                          "application and click Area in the main form");
  }
  return QString();
}

DataFileLayout dataFileLayout(Tool tool) {
  DataFileLayout layout;
  layout.tool = tool;
  switch (tool) {
  case Tool::Sholl:
    layout.refusedTags = {Tool::Counter, Tool::Grid, Tool::Area};
    layout.recordLines = ShollRecordLines;
    layout.wholeNumberColumns = {1, 2, 3, 4, 5, 6, 7, 8}; // the seven bands and the total
    layout.rowEmptyWhenAllCellsEmpty = true;
    break;
  case Tool::Counter:
    layout.refusedTags = {Tool::Sholl, Tool::Grid, Tool::Area};
    break;
  case Tool::Grid:
    layout.refusedTags = {Tool::Sholl, Tool::Counter, Tool::Area};
    break;
  case Tool::Area:
    layout.refusedTags = {Tool::Sholl, Tool::Counter, Tool::Grid};
    break;
  }
  if (tool != Tool::Sholl)
    layout.wholeNumberColumns = {ValueColumn};
  return layout;
}

namespace {

DataFileReading broken(const QString &message) {
  DataFileReading reading;
  reading.outcome = DataFileReading::Outcome::Broken;
  reading.message = message;
  return reading;
}

// A NUL or a lone half of a surrogate pair cannot come from a text file; such a file is most
// likely a picture or another binary file picked by mistake.
bool holdsOnlyText(const QString &text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isNull())
      return false;
    if (c.isHighSurrogate()) {
      if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
        return false;
      ++i;
    } else if (c.isLowSurrogate()) {
      return false;
    }
  }
  return true;
}

} // namespace

DataFileReading readDataListFile(const QByteArray &bytes, const DataFileLayout &layout) {
  TEncoding encoding = TEncoding::Ansi;
  const QString text = decodeText(bytes, encoding);
  if (encoding == TEncoding::Utf8) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString checked = utf8(QByteArrayView(bytes).sliced(3));
    if (utf8.hasError())
      return broken(QStringLiteral("The file is not valid UTF-8 text"));
  } else if (encoding == TEncoding::Utf16LE || encoding == TEncoding::Utf16BE) {
    if (bytes.size() % 2 != 0 || !holdsOnlyText(text))
      return broken(QStringLiteral("The file is not valid UTF-16 text"));
  }
  return readDataListLines(splitLines(text), encoding, layout);
}

DataFileReading readDataListLines(const QStringList &lines, TEncoding encoding,
                                  const DataFileLayout &layout) {
  for (const QString &line : lines)
    if (!holdsOnlyText(line))
      return broken(QStringLiteral("The file is not a text file"));
  if (lines.isEmpty())
    return broken(QStringLiteral("The file is empty"));

  // The tag test comes before any other check, so a file of another tool gets its own message.
  for (const Tool other : layout.refusedTags) {
    if (lines[0].contains(ToolTag(other), Qt::CaseSensitive)) {
      DataFileReading reading;
      reading.outcome = DataFileReading::Outcome::RefusedTag;
      reading.message = tagRefusalMessage(other);
      return reading;
    }
  }
  if (lines.size() < 2)
    return broken(QStringLiteral("The file has no title line"));
  const qsizetype dataLines = lines.size() - 2;
  if (dataLines == 0)
    return broken(QStringLiteral("The file holds no data rows"));
  const int n = layout.recordLines;
  if (n <= 0)
    return broken(QStringLiteral("The file holds no data rows"));
  if (dataLines % n != 0)
    return broken(QStringLiteral("The last data row of the file is incomplete: it has %1 of its %2 lines")
                      .arg(dataLines % n)
                      .arg(n));

  DataListFile file;
  file.tag = lines[0];
  file.title = lines[1];
  file.encoding = encoding;
  file.lines = lines;
  file.rows.reserve(dataLines / n);
  preferLargePages(file.rows.data(), file.rows.capacity() * qsizetype(sizeof(QStringList)));
  for (qsizetype start = 2; start < lines.size(); start += n) {
    QStringList row = lines.mid(start, n);
    for (const int column : layout.wholeNumberColumns) {
      int value = 0;
      if (column < n && !row[column].isEmpty() && !TryStrToInt(row[column], value))
        return broken(QStringLiteral("Line %1 of the file: %2")
                          .arg(start + column + 1)
                          .arg(notAnIntegerMessage(row[column])));
    }
    file.rows.append(std::move(row));
  }

  DataFileReading reading;
  reading.outcome = DataFileReading::Outcome::Accepted;
  reading.file = std::move(file);
  return reading;
}

QStringList fileBufferLines(const DataListFile &file) {
  // A file that was read is its own lines: a million-row buffer is shared, not built again.
  if (!file.lines.isEmpty())
    return file.lines;
  QStringList lines{file.tag, file.title};
  qsizetype count = lines.size();
  for (const QStringList &row : file.rows)
    count += row.size();
  lines.reserve(count);
  for (const QStringList &row : file.rows)
    lines += row;
  return lines;
}

namespace {

bool rowHoldsData(const QStringList &row, const DataFileLayout &layout) {
  if (!layout.rowEmptyWhenAllCellsEmpty)
    return ValueColumn < row.size() && !row[ValueColumn].isEmpty();
  for (const QString &cell : row)
    if (!cell.isEmpty())
      return true;
  return false;
}

} // namespace

int rowsToSave(const QList<QStringList> &rows, const DataFileLayout &layout) {
  int count = int(rows.size());
  while (count > 1 && !rowHoldsData(rows[count - 1], layout))
    --count;
  return count;
}

namespace {

// A cell as a save writes it: line breaks as blanks, an empty cell as "0". A cell that needs no
// change is shared, not copied: a table of a million rows is not built again.
QString savedCell(const QString &cell) {
  static const QString zero = QStringLiteral("0");
  if (cell.isEmpty())
    return zero;
  for (const QChar c : cell)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.isNull())
      return withoutLineBreaks(cell);
  return cell;
}

} // namespace

QStringList dataFileLines(const DataListFile &file, const DataFileLayout &layout) {
  const int count = rowsToSave(file.rows, layout);
  QStringList lines;
  lines.reserve(2 + qsizetype(count) * layout.recordLines);
  lines << ToolTag(layout.tool) << withoutLineBreaks(file.title);
  for (int r = 0; r < count; ++r) {
    const QStringList &row = file.rows[r];
    for (int c = 0; c < layout.recordLines; ++c)
      lines << savedCell(c < row.size() ? row[c] : QString());
  }
  return lines;
}

QByteArray encodeDataFileLines(const QStringList &lines, TEncoding encoding) {
  return encodeLines(lines, encoding);
}

namespace {

// The Windows-1252 bytes of the lines that dataFileLines would give, written straight from the
// rows into one buffer: no list of millions of lines is built first. The buffer is sized from the
// cells' lengths alone (a line break inside a cell only makes the text shorter). False, and no
// bytes, when a character needs UTF-8. When `lines` is given, it gets dataFileLines in the same
// pass, while each cell is still in the cache: a cell without a line break is shared, not copied.
bool writeAnsiDataFile(const DataListFile &file, const DataFileLayout &layout, QByteArray &bytes,
                       QStringList *lines) {
  const QString tag = ToolTag(layout.tool);
  const QString title = withoutLineBreaks(file.title);
  const int count = rowsToSave(file.rows, layout);
  qsizetype size = tag.size() + title.size() + 4;
  for (int r = 0; r < count; ++r) {
    const QStringList &row = file.rows[r];
    for (int c = 0; c < layout.recordLines; ++c)
      size += (c < row.size() && !row[c].isEmpty() ? row[c].size() : 1) + 2;
  }
  bytes = QByteArray(size, Qt::Uninitialized);
  char *out = bytes.data();
  preferLargePages(out, size);
  if (lines) {
    lines->clear();
    lines->reserve(2 + qsizetype(count) * layout.recordLines);
    preferLargePages(lines->data(), lines->capacity() * qsizetype(sizeof(QString)));
  }
  const auto line = [&](QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t c = text[i].unicode();
      if (c == u'\r' || c == u'\n' || c == 0) {
        *out++ = ' '; // a line break inside a cell; CR LF is one
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
          ++i;
        continue;
      }
      const int b = ansiByte(c);
      if (b < 0)
        return false;
      *out++ = char(b);
    }
    *out++ = '\r';
    *out++ = '\n';
    return true;
  };
  static const QString zero = QStringLiteral("0");
  bool complete = line(tag) && line(title);
  if (lines)
    *lines << tag << title;
  for (int r = 0; complete && r < count; ++r) {
    const QStringList &row = file.rows[r];
    for (int c = 0; complete && c < layout.recordLines; ++c) {
      const QString &text = c < row.size() && !row[c].isEmpty() ? row[c] : zero;
      complete = line(text);
      // The cell was just read, so its second look (for a line break) costs no memory access.
      if (lines)
        lines->append(savedCell(text));
    }
  }
  if (!complete) {
    bytes.clear();
    if (lines)
      lines->clear();
    return false;
  }
  bytes.truncate(out - bytes.constData());
  return true;
}

} // namespace

QByteArray writeDataListFile(const DataListFile &file, const DataFileLayout &layout) {
  QByteArray bytes;
  if (file.encoding == TEncoding::Ansi && writeAnsiDataFile(file, layout, bytes, nullptr))
    return bytes;
  return encodeDataFileLines(dataFileLines(file, layout), file.encoding);
}

WrittenDataFile writeDataListFileAndLines(const DataListFile &file, const DataFileLayout &layout) {
  WrittenDataFile written;
  if (file.encoding == TEncoding::Ansi && writeAnsiDataFile(file, layout, written.bytes, &written.lines))
    return written;
  written.lines = dataFileLines(file, layout);
  written.bytes = encodeDataFileLines(written.lines, file.encoding);
  return written;
}

QStringList countTableHeaders() {
  return {QStringLiteral("Data"), QStringLiteral("Value"), QStringLiteral("Image")};
}

QString dataSetLabel(int n) {
  return dataSetLabel(QString::number(n));
}

QString dataSetLabel(const QString &n) {
  return QStringLiteral("Data ") + n;
}

TableFromFile tableFromFile(const DataListFile &file, int columnCount) {
  TableFromFile table;
  table.rows.reserve(file.rows.size() + 1);
  preferLargePages(table.rows.data(), table.rows.capacity() * qsizetype(sizeof(QStringList)));
  for (const QStringList &row : file.rows) {
    QStringList cells = row.mid(0, columnCount);
    while (cells.size() < columnCount)
      cells << QString();
    table.rows << cells;
  }
  table.rows << QStringList(columnCount, QString());
  table.RowCount = int(table.rows.size()) + 1;
  table.LabelCellNum = QString::number(table.RowCount - 1);
  table.LabelCell = dataSetLabel(table.LabelCellNum);
  return table;
}
