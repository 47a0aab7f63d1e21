/*
 * String tables addressed by column and row, plus a container of tables by name. Reads outside the
 * stored cells return the default. Writes grow the rows and cells as needed, so rows may differ in
 * length.
 */
#include "qx/core/QxTables.h"

#include "qx/core/QxString.h"
#include "qx/tables/QxTableFile.h"

std::string CQxStringTable::GetString(long col, long row, const std::string& def) const {
  if (row < 0 || col < 0 || row >= GetRowCount()) return def;
  const auto& cells = rows_[static_cast<size_t>(row)];
  if (col >= static_cast<long>(cells.size())) return def;
  return cells[static_cast<size_t>(col)];
}

double CQxStringTable::GetDouble(long col, long row, double def, long /*number*/, long /*flag*/) const {
  // Missing cells and cells that do not parse give def; number and flag are unused.
  return QxParseDoubleCell(GetString(col, row, "")).value_or(def);
}

// Negative indexes are ignored. Writing column 2, row 5 into an empty table creates six rows, and
// row 5 gets three cells.
void CQxStringTable::SetString(long col, long row, const std::string& value) {
  if (row < 0 || col < 0) return;
  if (row >= GetRowCount()) rows_.resize(static_cast<size_t>(row) + 1);
  auto& cells = rows_[static_cast<size_t>(row)];
  if (col >= static_cast<long>(cells.size())) cells.resize(static_cast<size_t>(col) + 1);
  cells[static_cast<size_t>(col)] = value;
}

void CQxStringTable::SetDouble(long col, long row, double value) {
  // Stored as text in the form Qx2String gives.
  SetString(col, row, Qx2String(value));
}

CQxStringTable* CTableContainerString::GetTablePointer(const std::string& name) {
  auto it = tables_.find(name);
  return it == tables_.end() ? nullptr : &it->second;
}

const CQxStringTable* CTableContainerString::GetTablePointer(const std::string& name) const {
  auto it = tables_.find(name);
  return it == tables_.end() ? nullptr : &it->second;
}
