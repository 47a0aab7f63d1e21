// The byte form of host string tables read from CSV and table files and written back.

#include "qx/files/CWyStringDataTable.h"

#include <gtest/gtest.h>

#include "QxTempFolder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each case writes its bytes over the same file and reads them with a fresh table, so no case sees
// rows from the one before. The row end passed is always "\n".
TEST(CWyStringDataTable, ReadsRowsAndCells) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* separator;
    Rows rows;
    std::vector<long> leftOut;
  };
  const std::vector<Case> cases = {
      {"plain", "a;b\nc;d\n", ";", {{"a", "b"}, {"c", "d"}}, {}},
      {"carriage return before the row end", "a;b\r\nc;\r\n", ";", {{"a", "b"}, {"c", ""}}, {}},
      {"last row without row end", "a;b\nc", ";", {{"a", "b"}, {"c"}}, {}},
      {"blank lines hold no row but count", "a\n\r\n\nb~\n", ";", {{"a"}}, {4}},
      {"carriage return inside a cell is kept", "a\rb;c\n", ";", {{"a\rb", "c"}}, {}},
      {"no quoting", "\"a;b\";c\n", ";", {{"\"a", "b\"", "c"}}, {}},
      {"tilde rows left out of a CSV", "a;b\nc~d;e\nf\n", ";", {{"a", "b"}, {"f"}}, {2}},
      {"table file splits at tilde", "a~b~\nc\n", "~", {{"a", "b", ""}, {"c"}}, {}},
      {"empty file", "", ";", {}, {}},
      {"bytes unchanged", "\xEF\xBB\xBF\xC3\xA4;\xFF\n", ";", {{"\xEF\xBB\xBF\xC3\xA4", "\xFF"}}, {}},
  };
  QxTempFolder tmp;
  for (const Case& c : cases) {
    WriteBytes(tmp / "t.csv", c.bytes);
    CWyStringDataTable table;
    EXPECT_TRUE(table.ReadFile((tmp / "t.csv").string(), c.separator, "\n")) << c.what;
    EXPECT_EQ(table.Rows(), c.rows) << c.what;
    EXPECT_EQ(table.LeftOutLines(), c.leftOut) << c.what;
  }
  // The table already holds a cell when the read fails, so the zero row count shows that a failed
  // read also empties the table.
  CWyStringDataTable missing;
  missing.Set(0, 0, "old");
  EXPECT_FALSE(missing.ReadAsciiFile((tmp / "none.csv").string(), ";", "\n"));
  EXPECT_EQ(missing.GetRowCount(), 0);
}

TEST(CWyStringDataTable, WritesTildeCellsAndAFinalRowEnd) {
  QxTempFolder tmp;
  CWyStringDataTable table;
  table.Set(0, 0, "A1");
  // Set takes the column, then the row. Setting column 2 of row 0 pads column 1 with an empty
  // cell, so row 0 has three columns and is written "A1~~x".
  table.Set(2, 0, "x");
  table.Set(0, 1, "A2");
  EXPECT_EQ(table.GetColCount(0), 3);
  EXPECT_EQ(table.GetColCount(5), 0);
  EXPECT_EQ(table.FindRow(0, "A2"), 1);
  // Row 1 has no column 1, so the empty padding cell of row 0 is the match.
  EXPECT_EQ(table.FindRow(1, ""), 0);
  EXPECT_EQ(table.FindRow(0, "A3"), -1);
  // The path is joined with a backslash, and the file must still be found under the folder as
  // out.qxt.
  EXPECT_TRUE(table.WriteFile2004(tmp.path().string() + "\\out.qxt"));
  EXPECT_EQ(ReadBytes(tmp / "out.qxt"), "A1~~x\nA2\n");
  // Writing into a folder that does not exist reports failure.
  EXPECT_FALSE(table.WriteFile2004((tmp / "no" / "folder.qxt").string()));

  CWyStringDataTable back;
  // Read back with "~" as the separator, the rows match, the empty padding cell included.
  EXPECT_TRUE(back.ReadFile((tmp / "out.qxt").string(), "~", "\n"));
  EXPECT_EQ(back.Rows(), table.Rows());
}

TEST(CWyStringDataTable, TypedCellsReadBackAndMissOnTextOrAbsence) {
  CWyStringDataTable table;
  table.Set(1, 0, 12L);
  table.Set(2, 0, 0.25);
  table.Set(4, 0, std::string("x"));
  // A long is stored as its decimal text, so it reads back as the string "12".
  EXPECT_EQ(table.GetString(1, 0, ""), "12");
  EXPECT_EQ(table.GetLong(1, 0, -1, -1, ""), 12);
  EXPECT_EQ(table.GetDouble(2, 0, 100.0), 0.25);
  EXPECT_EQ(table.GetDouble(3, 0, 100.0), 100.0);  // a cell made empty by a later one
  EXPECT_EQ(table.GetLong(4, 0, -1), -1);
  // 0.25 is stored, but it is not a whole number, so GetLong falls back to the default.
  EXPECT_EQ(table.GetLong(2, 0, -1), -1);  // not a whole number
  EXPECT_EQ(table.GetDouble(0, 5, 80.0), 80.0);
}

}  // namespace
