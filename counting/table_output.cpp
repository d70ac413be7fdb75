#include "counting/table_output.h"
#include "counting/export_folders.h"
#include "counting/xlsx_workbook.h"
#include "frame/busy_cursor.h"
#include "vcl/forms.h"
#include "vcl/os/output_seams.h"
#include "vcl/printers.h"
#include "vcl/sysutils.h"
#include <QDir>
#include <QTemporaryDir>

namespace {

// Stands in for the classic monospaced printer font on this system.
const QString kMonospacedFont = QStringLiteral("Courier New");

void fillBuffer(TRichEdit &buffer, const QStringList &lines) {
  // One assignment: a buffer of many thousand lines is not re-laid out line by line.
  TStrings filled;
  for (const QString &line : lines)
    filled.Add(line);
  buffer.Lines().Assign(filled);
}

} // namespace

TableTexts tableTexts(const TStringGrid &grid) {
  TableTexts table;
  table.reserve(grid.RowCount());
  for (int r = 0; r < grid.RowCount(); ++r) {
    QStringList row;
    row.reserve(grid.ColCount());
    for (int c = 0; c < grid.ColCount(); ++c)
      row << grid.Cells(c, r);
    table << row;
  }
  return table;
}

bool PrintTable(TPrintDialog &dialog, TRichEdit &buffer, const TStringGrid &grid, const QString &title,
                const QString &filePath, const QStringList &meansLines) {
  const bool confirmed = dialog.Execute();
  buffer.Lines().Clear();
  if (!confirmed)
    return false;
  fillBuffer(buffer, tableReportLines(title, filePath, tableTexts(grid), meansLines));
  buffer.Font().setName(kMonospacedFont);
  Printer()->setOrientation(poLandscape);
  buffer.Print("DATA");
  return true;
}

bool PrintFileBuffer(TPrintDialog &dialog, TRichEdit &buffer, const QStringList &fileLines) {
  if (!dialog.Execute())
    return false;
  Printer()->setOrientation(poPortrait);
  fillBuffer(buffer, fileBufferReportLines(fileLines));
  try {
    buffer.Print("Data");
  } catch (...) {
    // A print that failed (a full disk) leaves the buffer as one that went through.
    buffer.Lines().Clear();
    throw;
  }
  buffer.Lines().Clear();
  return true;
}

QStringList currentDataFileLines(Tool tool, const QString &title, const QList<QStringList> &rows) {
  DataListFile file;
  file.title = title;
  file.rows = rows;
  return dataFileLines(file, dataFileLayout(tool));
}

void ExportToExcel(const TStringGrid &grid, const QList<int> &textColumns) {
  QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + exportFolderTemplate());
  if (!folder.isValid())
    throw EInOutError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
  const QString path = folder.filePath("Data.xlsx");
  {
    BusyCursor busy;
    writeWorkbook(tableTexts(grid), path, FormatSettings.DecimalSeparator, textColumns);
    // The mark lets a later start tell this folder from the user's own and remove it once it is
    // no longer read.
    markExportFolder(path);
  }
  if (!spreadsheetSeam().open(path)) {
    Application->MessageBox("Probablye Microsoft Excel is not installed", Application->Title,
                            MB_OK | MB_ICONERROR);
    return;
  }
  // The spreadsheet program reads the workbook after this returns, and the user may save it there.
  folder.setAutoRemove(false);
}
