#pragma once
// "Print" and "Export to Excel" of every window with a data table. Each window's handler is one
// call to these, with its own print buffer, print dialog and table.
#include "counting/datafile.h"
#include "counting/print_layouts.h"
#include "vcl/dialogs.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

// Every cell of the grid as text, header row first.
TableTexts tableTexts(const TStringGrid &grid);

// The padded layout on a landscape page, job "DATA": the print dialog first; the buffer is emptied
// whatever the answer and stays empty when the dialog is cancelled. Otherwise it receives the
// report (tableReportLines) in a monospaced font, so the columns line up, and keeps it until the
// next print. False when cancelled.
bool PrintTable(TPrintDialog &dialog, TRichEdit &buffer, const TStringGrid &grid, const QString &title,
                const QString &filePath, const QStringList &meansLines);

// The data-file layout on a portrait page, job "Data": after the print dialog, the buffer is
// emptied, receives fileBufferReportLines(fileLines), is printed and emptied again. A cancelled
// dialog prints nothing and leaves the buffer alone. False when cancelled.
bool PrintFileBuffer(TPrintDialog &dialog, TRichEdit &buffer, const QStringList &fileLines);

// The lines that a save of a counting table would write now (tag, title, rows), without saving.
QStringList currentDataFileLines(Tool tool, const QString &title, const QList<QStringList> &rows);

// Writes the table into a new workbook in a new, marked temporary folder (export_folders.h) and
// opens it in the desktop's spreadsheet program; the cells of `textColumns` (the labels and the
// image names) go in as text whatever they look like. When no program can open it, "Probablye
// Microsoft Excel is not installed" and nothing is left behind.
void ExportToExcel(const TStringGrid &grid, const QList<int> &textColumns);
