/*
 * Reads one import CSV into row views and logs a read failure and each row left out.
 */
#include "KessaImportCsv.h"

#include <algorithm>

#include "KessaImportState.h"

bool KessaImportCsv::Read(const std::string& path, const std::string& fileName, long line, const char* caller) {
  if (!bytes_.Read(path, QxFileBytes::Links::refuse)) {
    // Clearing the scan leaves no rows from an earlier read.
    scan_ = {};
    KessaImportLog(line, caller, "ERROR Datei kann nicht gelesen werden: %s", fileName);
    return false;
  }
  scan_ = QxScanTableRows(bytes_.view(), ";", "\n");
  for (const long fileLine : scan_.leftOutLines) {
    KessaImportLog(line, caller, "ERROR Zeile mit ~ ausgelassen: %s Zeile %d", fileName, fileLine);
  }
  return true;
}

std::size_t KessaImportCsv::FirstRowCellCount() const {
  if (scan_.rows.empty()) return 0;
  // Separators plus one: "a;b;c" gives 3, and an empty first row gives 1.
  return static_cast<std::size_t>(std::count(scan_.rows[0].begin(), scan_.rows[0].end(), ';')) + 1;
}
