// The rows of a crown section, found once per table: in table order, also where the table is not ordered by section.

#include <gtest/gtest.h>

#include <vector>

#include "KessaCrownLookup.h"

namespace {

TEST(KessaSectionTable, TheRowsOfASectionComeInTableOrder) {
  CWyStringDataTable table;
  const long sections[] = {2, 0, 2, 1, 0, 2};
  for (long row = 0; row < 6; ++row) {
    table.Set(0, row, std::string("r") + std::to_string(row));
    table.Set(1, row, sections[row]);
  }
  const KessaSectionTable indexed(table);
  EXPECT_EQ(indexed.RowsOf(0), (std::vector<long>{1, 4}));
  EXPECT_EQ(indexed.RowsOf(1), (std::vector<long>{3}));
  EXPECT_EQ(indexed.RowsOf(2), (std::vector<long>{0, 2, 5}));
  EXPECT_TRUE(indexed.RowsOf(3).empty());
  EXPECT_EQ(indexed.GetString(0, 5, ""), "r5");
  std::vector<long> visited;
  ForEachSectionRow(indexed, 2, [&](long row) { visited.push_back(row); });
  EXPECT_EQ(visited, (std::vector<long>{0, 2, 5}));
}

}  // namespace
