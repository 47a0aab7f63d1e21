// The string tables the host keeps per object: a numeric read of a cell.
#include "qx/core/QxTables.h"

#include <gtest/gtest.h>

TEST(QxStringTable, DoubleCellReadsOnlyAWholeNumber) {
  CQxStringTable table;
  table.AddRow({"G1", "", "-12.5", "12 mm", "300"});
  EXPECT_EQ(table.GetDouble(4, 0, -1.0), 300.0);
  EXPECT_EQ(table.GetDouble(2, 0, -1.0), -12.5);
  EXPECT_EQ(table.GetDouble(3, 0, -1.0), -1.0);  // text after the number
  EXPECT_EQ(table.GetDouble(1, 0, -1.0), -1.0);  // empty cell
  EXPECT_EQ(table.GetDouble(5, 0, -1.0), -1.0);  // past the row's cells
  EXPECT_EQ(table.GetDouble(4, 1, -1.0), -1.0);  // past the last row
}
