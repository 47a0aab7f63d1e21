#include "qx/files/CWyStringDataTable.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

#include "qx/core/QxString.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/tables/QxTableFile.h"

namespace {

std::vector<std::string> SplitCells(std::string_view row, const std::string& separator) {
  std::vector<std::string> cells;
  if (separator.empty()) {
    cells.emplace_back(row);
    return cells;
  }
  std::string_view::size_type start = 0;
  while (true) {
    const auto at = row.find(separator, start);
    if (at == std::string_view::npos) {
      cells.emplace_back(row.substr(start));
      return cells;
    }
    cells.emplace_back(row.substr(start, at - start));
    start = at + separator.size();
  }
}

}  // namespace

bool CWyStringDataTable::ReadFile(const std::string& path, const std::string& separator, const std::string& rowEnd) {
  Reset();
  leftOut_.clear();
  std::ifstream in(CQxOsUtils::NativePath(path), std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;

  const std::string end = rowEnd.empty() ? std::string("\n") : rowEnd;
  const bool checkTilde = separator != "~";
  const std::string_view all(bytes);
  std::string_view::size_type start = 0;
  long line = 0;
  while (start < all.size()) {
    auto at = all.find(end, start);
    const bool last = at == std::string_view::npos;
    if (last) at = all.size();
    std::string_view row = all.substr(start, at - start);
    if (!last && end == "\n" && !row.empty() && row.back() == '\r') row.remove_suffix(1);
    ++line;
    // A blank line holds no row; it still counts for the line numbers.
    if (!row.empty() && checkTilde && row.find('~') != std::string_view::npos) {
      leftOut_.push_back(line);
    } else if (!row.empty()) {
      AddRow(SplitCells(row, separator));
    }
    start = last ? all.size() : at + end.size();
  }
  return true;
}

bool CWyStringDataTable::WriteFile2004(const std::string& path) const {
  std::string bytes;
  for (const auto& row : Rows()) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) bytes += '~';
      bytes += row[c];
    }
    bytes += '\n';
  }
  std::FILE* file = std::fopen(CQxOsUtils::NativePath(path).c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

void CWyStringDataTable::Set(long col, long row, long value) {
  SetString(col, row, Qx2String(value));
}

long CWyStringDataTable::GetLong(long col, long row, long def, long /*number*/, const std::string& /*caller*/) const {
  return QxParseLongCell(GetString(col, row, "")).value_or(def);
}

double CWyStringDataTable::GetDouble(long col, long row, double def, long /*number*/,
                                     const std::string& /*caller*/) const {
  return QxParseDoubleCell(GetString(col, row, "")).value_or(def);
}

long CWyStringDataTable::GetColCount(long row) const {
  if (row < 0 || row >= GetRowCount()) return 0;
  return static_cast<long>(Rows()[static_cast<std::size_t>(row)].size());
}

long CWyStringDataTable::FindRow(long col, const std::string& value) const {
  for (long row = 0; row < GetRowCount(); ++row) {
    if (GetString(col, row, "") == value) return row;
  }
  return -1;
}
