#pragma once
// KessaImportCsv: one CSV file of the master-data import, read with a single read; its rows are views into the
// file's bytes (";" cells, "\n" rows, the host's table byte form) and live as long as the object. Read logs what the
// import has to say about the file before it converts anything: that it cannot be read (then it has no rows and
// nothing may be made of it) and each row left out because a "~" stands in it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qx/files/QxFileBytes.h"
#include "qx/files/QxTableRows.h"

class KessaImportCsv {
 public:
  // Reads the file, never through a symbolic link; false, after the error line, when it cannot be read. The log
  // lines carry the conversion's line number and caller.
  bool Read(const std::string& path, const std::string& fileName, long line, const char* caller);

  const std::vector<std::string_view>& Rows() const { return scan_.rows; }
  long RowCount() const { return static_cast<long>(scan_.rows.size()); }
  // The number of cells of the first row; 0 without rows.
  std::size_t FirstRowCellCount() const;

 private:
  QxFileBytes bytes_;
  QxTableRowScan scan_;
};
