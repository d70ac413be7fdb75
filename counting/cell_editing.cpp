/*
 * Cleans typed or pasted cell text and works out what deleting the last row leaves. checkCellInput
 * strips line breaks before its integer test. deleteLastRow labels the new last row through
 * dataSetLabel.
 */
#include "counting/cell_editing.h"
#include "counting/datafile.h"
#include "vcl/sysutils.h"

QString withoutLineBreaks(const QString &text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) {
      result += QLatin1Char(' ');
      // Skipping the LF turns "a\r\nb" into "a b" with one blank, while "a\n\rb" gives two blanks.
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
        ++i; // CR LF is one line break
    } else if (c == QLatin1Char('\n') || c.isNull()) {
      result += QLatin1Char(' ');
    } else {
      result += c;
    }
  }
  return result;
}

QString notAnIntegerMessage(const QString &text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

CellInput checkCellInput(const QString &typed, bool countColumn) {
  const QString text = withoutLineBreaks(typed);
  int value = 0;
  if (countColumn && !text.isEmpty() && !TryStrToInt(text, value))
    return {false, text, notAnIntegerMessage(text)};
  return {true, text, QString()};
}

LastRowDeletion deleteLastRow(int rowCount) {
  LastRowDeletion result;
  // With 3 rows the result is 2 rows and data set "1"; with 2 rows it stays at 2 and the row is
  // emptied.
  result.emptyOnlyRow = rowCount <= 2;
  result.RowCount = result.emptyOnlyRow ? 2 : rowCount - 1;
  result.LabelCellNum = QString::number(result.RowCount - 1);
  result.LabelCell = dataSetLabel(result.LabelCellNum);
  return result;
}
