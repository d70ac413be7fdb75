// Column widths of a table follow its longest texts.
#include "counting/column_widths.h"
#include <gtest/gtest.h>

namespace {

TEST(ColumnWidths, TenPixelsPerCharacterOfTheLongestText) {
  QList<QStringList> rows{{"Data", "Value", "Image"}};
  for (int i = 1; i <= 12; ++i)
    rows << QStringList{QStringLiteral("Data %1").arg(i), QString::number(i % 10), QString()};
  // "Data 12" has seven characters; "Value" with values below 10 makes the column narrower than 64.
  EXPECT_EQ(columnWidths(rows, {64, 64, 64}), (QList<int>{70, 50, 50}));

  // A column of one-character texts keeps its width.
  EXPECT_EQ(columnWidths({{"a", "", "Image"}, {"b", "7", "cells_of_the_cortex.tif"}}, {64, 33, 64}),
            (QList<int>{64, 33, 230}));
}

} // namespace
