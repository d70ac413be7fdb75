/*
 * Wraps each text line at the printable width with Qt's text layout, hands the wrapped lines'
 * heights to pageStarts, and regroups the wrapped lines into pages whose boxes stack from the
 * area's top. printPages then paints the pages with one painter, asking the device for a new page
 * between them. PrintedPages keeps its own copy of the lines so textOf can cut out each page
 * line's part later.
 */
#include "vcl/printed_pages.h"
#include "vcl/exception.h"
#include "vcl/page_flow.h"
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace {

// A font given in screen pixels keeps its size on paper (96 pixels to the inch).
QFont printerFont(QFont font) {
  // Only a font sized in pixels is converted, for example 16 pixels become 12 points; a font sized
  // in points reports a pixel size of -1 and passes unchanged.
  if (font.pixelSize() > 0)
    font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  return font;
}

} // namespace

PrintedPages::PrintedPages(const PrintedText &text, QPaintDevice &device, const QSizeF &area)
    : lines_(text.lines), font_(printerFont(text.font)) {
  // Plain text keeps runs of blanks, so padded columns stay where they were put; a line longer than
  // the page wraps at its edge, as a rich edit's print does.
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QList<PageLine> wrapped;
  QList<double> heights;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    // Laying out against the device measures at its resolution, so widths and heights match what
    // the painter draws there.
    QTextLayout layout(lines_[i], font_, &device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      line.setLeadingIncluded(true);
      PageLine placed;
      placed.line = i;
      placed.start = line.textStart();
      placed.length = line.textLength();
      placed.box = QRectF(0, 0, line.naturalTextWidth(), line.height());
      // The baseline sits at the ascent plus any positive leading, because the line's height
      // includes the leading.
      placed.ascent = line.ascent() + std::max(0.0, line.leading());
      wrapped << placed;
      heights << line.height();
    }
    layout.endLayout();
  }
  // The starts index the wrapped lines, not the text's lines, so the parts of one long line can
  // fall on different pages.
  const QList<qsizetype> starts = pageStarts(heights, area.height());
  for (qsizetype p = 0; p < starts.size(); ++p) {
    // The last page runs to the end of the wrapped lines.
    const qsizetype end = p + 1 < starts.size() ? starts[p + 1] : wrapped.size();
    QList<PageLine> page;
    double top = 0;
    for (qsizetype i = starts[p]; i < end; ++i) {
      PageLine line = wrapped[i];
      line.box.moveTop(top);
      top += line.box.height();
      page << line;
    }
    pages_ << page;
  }
}

QString PrintedPages::textOf(const PageLine &line) const {
  // value gives an empty string for an index outside the lines, and mid cuts the part the layout
  // measured.
  return lines_.value(line.line).mid(line.start, line.length);
}

void PrintedPages::paintPage(QPainter &painter, qsizetype page) const {
  painter.setFont(font_);
  for (const PageLine &line : pages_.value(page))
    painter.drawText(QPointF(line.box.left(), line.box.top() + line.ascent), textOf(line));
}

QSizeF printableArea(const QPagedPaintDevice &device) {
  return device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
}

void printPages(const PrintedText &text, QPagedPaintDevice &device) {
  const PrintedPages pages(text, device, printableArea(device));
  QPainter painter;
  // The job is refused before anything is painted.
  if (!painter.begin(&device))
    throw Exception(QStringLiteral("The printer could not start the job \"%1\".").arg(text.jobTitle));
  for (qsizetype p = 0; p < pages.pages().size(); ++p) {
    // A new page is asked for only between pages; the first is the one begin opened.
    if (p > 0)
      device.newPage();
    pages.paintPage(painter, p);
  }
  painter.end();
}
