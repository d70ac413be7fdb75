#pragma once
// The folders that "Export to Excel" leaves in the temporary folder, one per workbook, and their
// clean-up at start. Each folder is marked when the export makes it; start-up removes an older
// one only while it holds that mark and the workbook exactly as the export wrote it.
#include <QByteArray>
#include <QString>
#include <optional>

// The folder that ExportToExcel makes for each workbook, in QDir::tempPath(): "morvane-" and six
// letters or digits.
QString exportFolderTemplate();

// The file in an export folder that marks it as made by an export.
inline constexpr char kExportMarkFileName[] = ".morvane-export";

// What the mark records of the workbook as written: enough to tell whether it is still that file.
struct ExportMark {
  QString workbook; // file name within the folder
  qint64 size = 0;
  qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
  QByteArray sha256;     // of the contents, in hex
  bool operator==(const ExportMark &) const = default;
};

// The mark's text, and the mark read back from it: nothing when the text is not a whole mark or
// names anything but a plain file in the folder.
QByteArray exportMarkText(const ExportMark &mark);
std::optional<ExportMark> parseExportMark(const QByteArray &text);

// Writes the mark of the workbook at `workbookPath` beside it. Raises EInOutError or EFOpenError
// with the reason when it cannot.
void markExportFolder(const QString &workbookPath);

// Removes from `tempFolder` the export folders of earlier runs that hold the mark and nothing
// else but the workbook it names, unchanged since it was written. The latest export (by the time
// its mark records) and the folder used last (by the folder's own time) stay whatever they hold,
// as the spreadsheet program may still be reading them. Only folders of this
// user whose names match the template exactly are looked at; links are neither followed nor
// removed, and everything else stays.
void removeOldExportFolders(const QString &tempFolder);
