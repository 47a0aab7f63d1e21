/*
 * Turns a separated text file into a table file: the file is read as rows, a UTF-8 byte order mark
 * at the start of the first cell is swapped for its character reference, and the table is written
 * back out. Without a target the output goes beside the source with the extension "qxt".
 */
#include "qx/files/CQXTableCheck.h"

#include <filesystem>

#include "qx/files/CQxOsUtils.h"
#include "qx/files/CWyStringDataTable.h"

namespace {

constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";
constexpr const char* kBomReference = "&#65279;";

}  // namespace

bool CQXTableCheck::ConvertAndCheckTable(const std::string& path, bool /*flag1*/, const std::string& target,
                                         long /*number*/, bool /*flag2*/, long /*mode*/, const std::string& separator,
                                         const std::string& /*text*/) {
  CWyStringDataTable table;
  if (!table.ReadAsciiFile(path, separator, "\n")) return false;
  const std::string first = table.GetString(0, 0, "");
  // rfind at position 0 is a starts-with test; substr(3) drops exactly the three mark bytes and
  // keeps the rest of the cell.
  if (first.rfind(kUtf8Bom, 0) == 0) table.Set(0, 0, kBomReference + first.substr(3));
  std::string out = target;
  // Example: "data\in.csv" with an empty target is written as "data/in.qxt".
  if (out.empty()) out = std::filesystem::path(CQxOsUtils::NativePath(path)).replace_extension("qxt").string();
  return table.WriteFile2004(out);
}

CQXTableCheck* GetQXTableCheck() {
  static CQXTableCheck check;
  return &check;
}
