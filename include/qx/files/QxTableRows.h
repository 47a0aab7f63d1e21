#pragma once
// The byte form of host string tables in text files: the one reading of rows and cells shared by
// CWyStringDataTable and by readers that take rows and cells as views into a file's bytes (QxFileBytes).
//
// A row ends at the row end ("\n"; a "\r" just before it is dropped); a final row end starts no further row, text
// after the last row end is a last row; a blank line holds no row but counts for line numbers. A row splits into
// cells at every separator (";" for CSV files, "~" for host table files); nothing is quoted or escaped and every
// other byte is kept unchanged. When the separator is not "~", a row with a "~" in it is left out (a "~" would move
// cells when the table is written as a host table file) and its line number is kept.

#include <string_view>
#include <vector>

struct QxTableRowScan {
  std::vector<std::string_view> rows;  // the rows in file order, each without its row end
  std::vector<long> leftOutLines;      // 1-based line numbers of the rows left out
};

QxTableRowScan QxScanTableRows(std::string_view bytes, std::string_view separator, std::string_view rowEnd);

// Replaces cells with the cells of the row, split at every separator (the whole row when the separator is empty).
void QxSplitCells(std::string_view row, std::string_view separator, std::vector<std::string_view>& cells);
