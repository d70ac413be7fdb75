// The printer's page layout and its print to a file: lines flowed page by page inside the printable
// area, each once; a PDF file written as a save writes, so that a full disk leaves the old file.
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/output_checks.h"
#include "support/printed_pages_check.h"
#include "vcl/exception.h"
#include "vcl/os/output_seams.h"
#include "vcl/page_flow.h"
#include "vcl/printed_pages.h"
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

TEST(PageFlow, WholeLinesFillEachPageAndEveryLineStandsOnce) {
  struct Case {
    const char *what;
    QList<double> heights;
    double page;
    QList<qsizetype> starts;
  };
  const Case cases[] = {
      {"no lines, no pages", {}, 100, {}},
      {"one line", {10}, 100, {0}},
      {"lines that fill the page exactly", {25, 25, 25, 25, 25}, 100, {0, 4}},
      {"a line that would cross the bottom goes on the next page", {30, 30, 30, 30, 30}, 100, {0, 3}},
      {"a bottom a hair below the page's goes on", {10, 10, 10.0625}, 30.0, {0, 2}},
      {"a line taller than the page stands alone", {10, 150, 10, 10}, 100, {0, 1, 2}},
      {"every line taller than the page", {150, 150}, 100, {0, 1}},
      {"lines of mixed heights", {40, 50, 20, 90, 5, 5}, 100, {0, 2, 3}},
      {"empty lines take no room", {0, 100, 0, 10}, 100, {0, 3}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(pageStarts(c.heights, c.page), c.starts) << c.what;

  // A long report on printer pixels: 160.9375 pixels a line (a multiple of 1/64) on pages of 13700.
  const QList<double> report(1000, 160.9375);
  const QList<qsizetype> starts = pageStarts(report, 13700);
  ASSERT_EQ(starts.size(), 12);
  for (qsizetype p = 0; p < starts.size(); ++p)
    EXPECT_EQ(starts[p], p * 85) << "85 lines a page: 85 x 160.9375 = 13679.7, 86 lines would not fit";
}

PrintedText report(int lines, bool landscape) {
  PrintedText text;
  text.jobTitle = "DATA";
  for (int i = 1; i <= lines; ++i)
    text.lines
        << QStringLiteral("%1%2%3").arg("Data " + QString::number(i), 12).arg(i, 9).arg("slide.tif", 14);
  text.font.setFamily("Courier New");
  text.font.setPixelSize(16);
  text.landscape = landscape;
  return text;
}

TEST(PrintedPages, FlowsEveryLineOnceInsideThePrintableAreaInEitherOrientation) {
  PrintedText text = report(300, false);
  // A line longer than the page's width wraps, its parts one under the other; empty lines stay.
  text.lines[150] = QStringList(40, "Total number of labels").join("  ");
  text.lines[151] = QString();
  const qsizetype portrait = expectEveryLineOnceInsideThePrintableArea(text);
  EXPECT_GE(portrait, 5);
  text.landscape = true;
  const qsizetype landscape = expectEveryLineOnceInsideThePrintableArea(text);
  EXPECT_GT(landscape, portrait) << "a landscape page holds fewer lines";

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const PrintedPages pages(text, printer, printableArea(printer));
  EXPECT_DOUBLE_EQ(pages.font().pointSizeF(), 12) << "16 screen pixels";
  EXPECT_TRUE(QFontInfo(pages.font()).fixedPitch()) << QFontInfo(pages.font()).family().toStdString();
  qsizetype parts = 0;
  for (const QList<PageLine> &page : pages.pages())
    for (const PageLine &line : page)
      parts += line.line == 150;
  EXPECT_GE(parts, 5) << "the long line wrapped";
}

class PrintToFile : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    pdf = folder.filePath("report.pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
  QStringList entries() const {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  }
  QTemporaryDir folder;
  QString pdf;
  QPrinter printer{QPrinter::HighResolution};
};

// The PDF read back: every line once in its order, every word inside the margins of the paper.
TEST_F(PrintToFile, WritesEveryLineOnceInsideThePaperMargins) {
  const PrintedText text = report(400, false);
  printerSeam().print(text, printer);
  const qsizetype pages = expectEveryLineOnceInsideThePrintableArea(text);
  EXPECT_GE(pages, 5);
  const QString info = runTool("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(pages))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Title: +DATA\n"))) << info.toStdString();
  EXPECT_EQ(pdfLines(pdf), simplifiedLines(text.lines));

  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
  ASSERT_GT(margins.bottom(), 0);
  const QList<PdfWord> words = pdfWords(pdf);
  ASSERT_EQ(words.size(), 400 * 4);
  for (const PdfWord &word : words) {
    const QRectF printable = word.paper.marginsRemoved(margins).adjusted(-0.5, -0.5, 0.5, 0.5);
    EXPECT_TRUE(printable.contains(word.box))
        << "page " << word.page << " \"" << word.text.toStdString() << "\" at " << word.box.top() << " to "
        << word.box.bottom() << " of " << word.paper.height();
  }
  EXPECT_EQ(entries(), QStringList{"report.pdf"});
}

// A full disk (a size limit stands in for it): the reason is reported, a PDF that was there stays
// as it was and nothing is left beside it; a new file is not made at all.
TEST_F(PrintToFile, AFullDiskReportsTheReasonAndKeepsTheFileThatWasThere) {
  const PrintedText text = report(400, false);
  // The size of the whole report: a limit one byte short of it fails at the very end.
  printerSeam().print(text, printer);
  const rlim_t size = rlim_t(QFileInfo(pdf).size());
  ASSERT_GT(size, 10000u);

  const QByteArray old = "%PDF-1.4 an earlier report " + QByteArray(10 * 1024, 'x');
  writeFile(pdf, old);
  for (const rlim_t limit : {rlim_t(0), rlim_t(4096), size - 1}) {
    QString message;
    {
      FileSizeLimit full(limit);
      try {
        printerSeam().print(text, printer);
      } catch (const Exception &e) {
        message = e.Message;
      }
    }
    EXPECT_EQ(message, QStringLiteral("Cannot write file \"%1\". File too large").arg(pdf)) << limit;
    EXPECT_EQ(bytesOf(pdf), old) << limit;
    EXPECT_EQ(entries(), QStringList{"report.pdf"}) << limit;
  }

  QFile::remove(pdf);
  {
    FileSizeLimit full(4096);
    EXPECT_THROW(printerSeam().print(text, printer), EInOutError);
  }
  EXPECT_EQ(entries(), QStringList());

  // With room again the same print replaces the file.
  printerSeam().print(text, printer);
  EXPECT_EQ(pdfLines(pdf).size(), 400);
}

} // namespace
