#pragma once
// CWyStringDataTable: a host string table read from and written to text files, cells addressed column first.
//
// The byte form, the same as the product data's table files (data/README.md), for reading and writing alike, is
// that of QxTableRows; the line numbers of rows left out of a CSV read (a "~" in them) are kept in LeftOutLines.
// WriteFile2004 joins the cells of each row with "~" and ends every row with "\n".

#include <string>
#include <vector>

#include "qx/core/QxTables.h"

class CWyStringDataTable : public CQxStringTable {
 public:
  // Replaces the table with the file's rows; false (and no rows) when the path is not a regular file (a link to one
  // counts) or cannot be read.
  bool ReadFile(const std::string& path, const std::string& separator, const std::string& rowEnd);
  // The reader for CSV files; the same byte form as ReadFile.
  bool ReadAsciiFile(const std::string& path, const std::string& separator, const std::string& rowEnd) {
    return ReadFile(path, separator, rowEnd);
  }
  // Writes the table as a host table file, replacing the file; false (and no file left) when it cannot be written
  // completely.
  bool WriteFile2004(const std::string& path) const;

  long size() const { return GetRowCount(); }
  // Number of cells of a row; 0 for a row that does not exist.
  long GetColCount(long row) const;
  // The first row whose cell in col equals value (a cell beyond a row's end matches ""); -1 when there is none.
  long FindRow(long col, const std::string& value) const;
  // Writes a cell; a cell beyond the end of a row, or a row after the last, is added. Numbers are written as
  // Qx2String writes them.
  void Set(long col, long row, const std::string& value) { SetString(col, row, value); }
  void Set(long col, long row, long value);
  void Set(long col, long row, double value) { SetDouble(col, row, value); }
  // Typed reads of a cell: the default when the cell does not exist or is not wholly such a number. The number
  // and the caller text are accepted for the callers and unused.
  long GetLong(long col, long row, long def, long number = -1, const std::string& caller = "") const;
  double GetDouble(long col, long row, double def, long number = -1, const std::string& caller = "") const;
  // The 1-based line numbers of the rows the last read left out.
  const std::vector<long>& LeftOutLines() const { return leftOut_; }

 private:
  std::vector<long> leftOut_;
};
