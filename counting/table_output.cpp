#include "counting/table_output.h"
#include "counting/xlsx_workbook.h"
#include "frame/busy_cursor.h"
#include "vcl/forms.h"
#include "vcl/os/output_seams.h"
#include "vcl/printers.h"
#include "vcl/sysutils.h"
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <unistd.h>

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

QString exportFolderTemplate() {
  return QStringLiteral("morvane-XXXXXX");
}

void removeOldExportFolders(const QString &tempFolder) {
  static const QRegularExpression exportFolder(QStringLiteral("^morvane-[A-Za-z0-9]{6}$"));
  QFileInfoList folders;
  for (const QFileInfo &entry :
       QDir(tempFolder)
           .entryInfoList({QStringLiteral("morvane-*")},
                          QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
    if (exportFolder.match(entry.fileName()).hasMatch() && entry.isDir() && !entry.isSymLink() &&
        entry.ownerId() == ::getuid())
      folders << entry;
  }
  if (folders.size() < 2)
    return;
  std::sort(folders.begin(), folders.end(),
            [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
  // Removing a folder removes links inside it without following them.
  for (qsizetype i = 1; i < folders.size(); ++i)
    QDir(folders[i].absoluteFilePath()).removeRecursively();
}

void ExportToExcel(const TStringGrid &grid) {
  QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + exportFolderTemplate());
  if (!folder.isValid())
    throw EInOutError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
  const QString path = folder.filePath("Data.xlsx");
  {
    BusyCursor busy;
    writeWorkbook(tableTexts(grid), path, FormatSettings.DecimalSeparator);
  }
  if (!spreadsheetSeam().open(path)) {
    Application->MessageBox("Probablye Microsoft Excel is not installed", Application->Title,
                            MB_OK | MB_ICONERROR);
    return;
  }
  // The spreadsheet program reads the workbook after this returns, and the user may save it there.
  folder.setAutoRemove(false);
}
