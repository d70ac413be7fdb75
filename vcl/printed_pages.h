#pragma once
// The printer's page layout of plain lines of text: each line wrapped at the width of the page's
// printable area, the wrapped lines flowed down the pages, and the pages painted.
#include "vcl/os/output_seams.h"
#include <QFont>
#include <QList>
#include <QRectF>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// One line as it stands on a page: a part of one of the text's lines (the whole of it unless the
// line was wrapped), and its box in the device's pixels, measured from the top left corner of the
// page's printable area.
struct PageLine {
  qsizetype line = 0;
  qsizetype start = 0, length = 0;
  QRectF box;
  double ascent = 0;
};

class PrintedPages {
public:
  // Lays the lines out for a device whose printable area is `area` pixels wide and high.
  PrintedPages(const PrintedText &text, QPaintDevice &device, const QSizeF &area);
  // The font the lines print in: the text's font, a size in screen pixels turned into points.
  const QFont &font() const { return font_; }
  const QList<QList<PageLine>> &pages() const { return pages_; }
  // The printed text of a page line.
  QString textOf(const PageLine &line) const;
  void paintPage(QPainter &painter, qsizetype page) const;

private:
  QStringList lines_;
  QFont font_;
  QList<QList<PageLine>> pages_;
};

// The size of the device's printable area in its own pixels; a painter on the device starts at its
// top left corner.
QSizeF printableArea(const QPagedPaintDevice &device);

// Prints the text on the device, page after page (one empty page when there is no line). Throws
// Exception when the device cannot start the job.
void printPages(const PrintedText &text, QPagedPaintDevice &device);
