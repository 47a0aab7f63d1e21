#pragma once
// Host string tables of the manufacturer data: a grid of texts read from a table file, addressed row by row
// (FindRow, GetRow, GetAt) or column first (GetString, GetLong, GetDouble), and the filter search over it.
// Rows may differ in length; a cell beyond a row's end reads as "" when matched and as absent (the default) when read.

#include <string>
#include <utility>
#include <vector>

#include "qx/core/QxTables.h"
#include "qx/core/QxTypes.h"

namespace QXTABLE {

// One row of a table: its cells in column order.
class CQXTableRow {
 public:
  CQXTableRow() = default;
  explicit CQXTableRow(std::vector<std::string> cells) : cells_(std::move(cells)) {}
  // The cell text; "" for a column beyond the row's end.
  std::string GetAt(long col) const;
  long size() const { return static_cast<long>(cells_.size()); }
  const std::vector<std::string>& Cells() const { return cells_; }

 private:
  std::vector<std::string> cells_;
};

// A named table. Rows keep the order of the file; nothing is sorted or merged.
class CQXTable {
 public:
  CQXTable() = default;
  explicit CQXTable(std::string name) : name_(std::move(name)) {}

  const std::string& GetName() const { return name_; }
  void AddRow(std::vector<std::string> cells) { rows_.emplace_back(std::move(cells)); }

  long size() const { return static_cast<long>(rows_.size()); }
  long GetRowCount() const { return size(); }
  // The first row whose cell in col equals value exactly; -1 when there is none.
  long FindRow(long col, const std::string& value) const;
  // The row at the index; an empty row when the index is out of range.
  const CQXTableRow& GetRow(long row) const;
  // Number of cells of a row; 0 when the index is out of range.
  long GetColCount(long row) const { return GetRow(row).size(); }
  // Cell readers, column first; the default for a missing cell or one that is not a whole number/number.
  std::string GetString(long col, long row, const std::string& def) const;
  long GetLong(long col, long row, long def) const;
  double GetDouble(long col, long row, double def) const;

 private:
  std::string name_;
  std::vector<CQXTableRow> rows_;
};

}  // namespace QXTABLE

using QXTABLE::CQXTable;
using QXTABLE::CQXTableRow;

// A search over a table of the product data or a host string table (numbered and named tables of objects and of the
// info centre): the rows whose cells equal every filter value (all filters must hold; no filter: every row). A cell
// beyond a row's end matches "".
class CWyStringDataTableQuery {
 public:
  // Forgets the filters of the previous search.
  void ResetSearch(bool flag = true);
  // Adds the condition "cell in col equals value". Every mode compares for exact equality.
  void AddFilter(long col, long mode, const std::string& value);
  // Fills rows with the indices of the matching rows in table order and returns their count (0 without a table).
  long StartSearch(const CQXTable* table, CQxVectorLong& rows, bool flag = true) const;
  long StartSearch(const CQxStringTable* table, CQxVectorLong& rows, bool flag = true) const;

 private:
  // The rows of 0 .. count - 1 whose cells, as cell(col, row) gives them, pass every filter.
  template <typename Cell>
  long Search(long count, Cell cell, CQxVectorLong& rows) const;

  struct Filter {
    long col;
    std::string value;
  };
  std::vector<Filter> filters_;
};
