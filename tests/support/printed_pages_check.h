#pragma once
// Checks a print job as the printer lays it out on paper (a PDF printer with its default paper
// and margins, in the job's orientation): every line of the job stands once, in order, whole lines
// only, every page line inside the page's printable area and below the one before it.
#include "vcl/os/output_seams.h"
#include "vcl/printed_pages.h"
#include <QPrinter>
#include <gtest/gtest.h>

// The number of pages the job takes.
inline qsizetype expectEveryLineOnceInsideThePrintableArea(const PrintedText &job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QSizeF area = printableArea(printer);
  const PrintedPages pages(job, printer, area);

  qsizetype line = 0, next = 0; // the job's line expected next, and its next character
  for (qsizetype p = 0; p < pages.pages().size(); ++p) {
    const QList<PageLine> &page = pages.pages()[p];
    EXPECT_FALSE(page.isEmpty()) << "page " << p + 1 << " is empty";
    double bottom = 0;
    for (const PageLine &placed : page) {
      const QString where =
          QStringLiteral("page %1, line %2 \"%3\"").arg(p + 1).arg(placed.line + 1).arg(pages.textOf(placed));
      // A line goes on when the one before it was wrapped; otherwise the next line starts whole.
      if (placed.line != line || placed.start != next) {
        EXPECT_TRUE(next == job.lines.value(line).size() && placed.line == line + 1 && placed.start == 0)
            << where.toStdString() << ": expected line " << line + 1 << " from " << next;
        line = placed.line;
      }
      next = placed.start + placed.length;
      const QRectF &box = placed.box;
      EXPECT_TRUE(box.left() >= 0 && box.top() >= 0 && box.right() <= area.width() &&
                  box.bottom() <= area.height())
          << where.toStdString() << " lies outside the printable area: " << box.left() << ", " << box.top()
          << " to " << box.right() << ", " << box.bottom() << " in " << area.width() << " x "
          << area.height();
      EXPECT_GE(placed.box.top(), bottom) << where.toStdString() << " covers the line before it";
      bottom = placed.box.bottom();
    }
  }
  EXPECT_EQ(line, job.lines.size() - 1) << "the last line printed";
  EXPECT_EQ(next, job.lines.value(line).size()) << "the last line printed whole";
  return pages.pages().size();
}
