/*
 * File-side parts of the string table: ReadFile splits a file into rows of cells, and
 * WriteFile2004 writes all rows through QxFileWriter, replacing the target whole. The typed
 * getters parse a cell's text and fall back to the caller's default when a cell is missing or does
 * not parse. GetColCount and FindRow answer from the rows as stored.
 */
#include "qx/files/CWyStringDataTable.h"

#include "qx/core/QxString.h"
#include "qx/files/QxFileBytes.h"
#include "qx/files/QxFileWriter.h"
#include "qx/files/QxTableRows.h"
#include "qx/tables/QxTableFile.h"

bool CWyStringDataTable::ReadFile(const std::string& path, const std::string& separator, const std::string& rowEnd) {
  // Clearing the table before the read means a failed read leaves an empty table, not the old
  // rows.
  Reset();
  leftOut_.clear();
  QxFileBytes bytes;
  // Links are followed, so a link to a table file reads that file.
  if (!bytes.Read(path, QxFileBytes::Links::follow)) return false;
  QxTableRowScan scan = QxScanTableRows(bytes.view(), separator, rowEnd);
  std::vector<std::string_view> cells;
  for (const std::string_view row : scan.rows) {
    // The cells are views into bytes; AddRow receives copies, so the rows outlive the buffer.
    QxSplitCells(row, separator, cells);
    AddRow(std::vector<std::string>(cells.begin(), cells.end()));
  }
  // Lines that the row scan did not take as rows are kept so that the caller can report them.
  leftOut_ = std::move(scan.leftOutLines);
  return true;
}

bool CWyStringDataTable::WriteFile2004(const std::string& path) const {
  QxFileWriter out(path, QxFileWriter::Mode::replace);
  for (const auto& row : Rows()) out.AppendRow(row);
  // True only when the writer reports written, that is when the new content stands under the
  // target's name.
  return out.Finish() == QxFileWriter::Result::written;
}

void CWyStringDataTable::Set(long col, long row, long value) {
  SetString(col, row, Qx2String(value));
}

long CWyStringDataTable::GetLong(long col, long row, long def, long /*number*/, const std::string& /*caller*/) const {
  // A missing, empty or unparsable cell gives def.
  return QxParseLongCell(GetString(col, row, "")).value_or(def);
}

double CWyStringDataTable::GetDouble(long col, long row, double def, long /*number*/,
                                     const std::string& /*caller*/) const {
  return QxParseDoubleCell(GetString(col, row, "")).value_or(def);
}

long CWyStringDataTable::GetColCount(long row) const {
  // A row outside the table has 0 columns.
  if (row < 0 || row >= GetRowCount()) return 0;
  return static_cast<long>(Rows()[static_cast<std::size_t>(row)].size());
}

long CWyStringDataTable::FindRow(long col, const std::string& value) const {
  for (long row = 0; row < GetRowCount(); ++row) {
    // Returns the first match, or -1 when nothing matches. A missing cell reads as "", so
    // searching for "" also finds a row too short to have that column.
    if (GetString(col, row, "") == value) return row;
  }
  return -1;
}
