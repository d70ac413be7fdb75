// The Sholl data window's "Print" and "Export to Excel".
#include "counting/table_output.h"
#include "sholl/Data_Form4.h"
#include "sholl/sholl_table.h"

namespace {

template <std::size_t N> QStringList texts(const std::array<TEdit *, N> &edits) {
  QStringList result;
  for (const TEdit *edit : edits)
    result << edit->Text();
  return result;
}

} // namespace

void TForm4::BtnPrintClick(TComponent *) {
  const ShollMeans means{texts(MeanLabelsPerCircle), texts(CellsPerCircle), texts(CircleRadius),
                         MeanTotalLabels[0]->Text(), Edit52->Text()};
  const TableTexts table = tableTexts(*StringGrid1);
  if (!PrintTable(*PrintDialog1, *RichEdit1, *StringGrid1, EditTitle->Text(), EditFile->Text(),
                  shollMeansLines(means)))
    return;
  // The padding is built in Edit10, which keeps the run of the table's last cell.
  Edit10->setText(padding(table.last().last(), printFieldWidth(table)));
}

void TForm4::Button2Click(TComponent *) {
  ExportToExcel(*StringGrid1, {ShollLabelColumn, ShollImageColumn});
}
