// Fuzz target: the reading of the master-data import's CSV files: rows and ";" cells as views into the bytes, rows
// with a "~" left out. Every view must lie inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "qx/files/QxTableRows.h"

namespace {

bool Inside(std::string_view part, std::string_view whole) {
  return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const QxTableRowScan scan = QxScanTableRows(bytes, ";", "\n");
  std::vector<std::string_view> cells;
  for (const std::string_view row : scan.rows) {
    if (!Inside(row, bytes) || row.find('~') != std::string_view::npos) std::abort();
    QxSplitCells(row, ";", cells);
    for (const std::string_view cell : cells) {
      if (!Inside(cell, row)) std::abort();
    }
  }
  return 0;
}
