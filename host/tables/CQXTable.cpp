/*
 * Reads cells of string tables by column and row, giving an empty string or the caller's default
 * for any position out of range or any cell that does not parse, and filters rows by exact cell
 * equality.
 */
#include "qx/tables/CQXTable.h"

#include "qx/tables/QxTableFile.h"

namespace QXTABLE {

std::string CQXTableRow::GetAt(long col) const {
  if (col < 0 || col >= size()) return "";
  return cells_[static_cast<std::size_t>(col)];
}

// Linear scan: the first matching row wins and -1 means none. Cells past the end of a short row
// read as empty, so searching for an empty value matches them.
long CQXTable::FindRow(long col, const std::string& value) const {
  for (long row = 0; row < size(); ++row) {
    if (rows_[static_cast<std::size_t>(row)].GetAt(col) == value) return row;
  }
  return -1;
}

const CQXTableRow& CQXTable::GetRow(long row) const {
  // A shared empty row stands in for out-of-range rows, so the returned reference always points at
  // a live row.
  static const CQXTableRow kEmpty;
  if (row < 0 || row >= size()) return kEmpty;
  return rows_[static_cast<std::size_t>(row)];
}

std::string CQXTable::GetString(long col, long row, const std::string& def) const {
  const CQXTableRow& r = GetRow(row);
  if (col < 0 || col >= r.size()) return def;
  return r.GetAt(col);
}

long CQXTable::GetLong(long col, long row, long def) const {
  const CQXTableRow& r = GetRow(row);
  if (col < 0 || col >= r.size()) return def;
  // A present cell that does not parse as a whole number also gives the default.
  return QxParseLongCell(r.GetAt(col)).value_or(def);
}

double CQXTable::GetDouble(long col, long row, double def) const {
  const CQXTableRow& r = GetRow(row);
  if (col < 0 || col >= r.size()) return def;
  return QxParseDoubleCell(r.GetAt(col)).value_or(def);
}

}  // namespace QXTABLE

void CWyStringDataTableQuery::ResetSearch(bool /*flag*/) {
  filters_.clear();
}

// The mode is ignored: every filter is an exact string match, and filters accumulate until
// ResetSearch clears them.
void CWyStringDataTableQuery::AddFilter(long col, long /*mode*/, const std::string& value) {
  filters_.push_back({col, value});
}

template <typename Cell>
long CWyStringDataTableQuery::Search(long count, Cell cell, CQxVectorLong& rows) const {
  rows.Reset();
  for (long row = 0; row < count; ++row) {
    bool match = true;
    for (const Filter& f : filters_) {
      // All filters must match; with no filters every row is taken, e.g. a three-row table yields
      // rows 0, 1 and 2.
      if (cell(f.col, row) != f.value) {
        match = false;
        break;
      }
    }
    if (match) rows.Add(row);
  }
  return static_cast<long>(rows.size());
}

long CWyStringDataTableQuery::StartSearch(const CQXTable* table, CQxVectorLong& rows, bool /*flag*/) const {
  if (table == nullptr) {
    rows.Reset();
    return 0;
  }
  // Both table kinds read missing cells as empty, so a filter on an empty value matches them.
  return Search(
      table->size(), [table](long col, long row) { return table->GetRow(row).GetAt(col); }, rows);
}

long CWyStringDataTableQuery::StartSearch(const CQxStringTable* table, CQxVectorLong& rows, bool /*flag*/) const {
  if (table == nullptr) {
    rows.Reset();
    return 0;
  }
  return Search(
      table->GetRowCount(), [table](long col, long row) { return table->GetString(col, row, ""); }, rows);
}
