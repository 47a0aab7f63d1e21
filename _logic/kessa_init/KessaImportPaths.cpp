#include "KessaImportPaths.h"

#include <filesystem>
#include <system_error>

#include "KessaImportState.h"
#include "qx/files/CQxOsUtils.h"

namespace fs = std::filesystem;

namespace {

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// The folder as an absolute, lexically normal path without a trailing separator.
fs::path NormalFolder(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(CQxOsUtils::NativePath(folder)), ec).lexically_normal();
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

}  // namespace

bool IsSafePathPart(const std::string& text) {
  if (text.empty() || text == "." || text == "..") return false;
  for (const char c : text) {
    if (c == '\\' || c == '/' || IsControl(c)) return false;
  }
  return true;
}

bool IsBelowExportFolder(const std::string& path) {
  const fs::path base = NormalFolder(ImportState().ExportFolder);
  const fs::path rel = NormalFolder(path).lexically_relative(base);
  return !rel.empty() && rel != "." && *rel.begin() != "..";
}

bool MakeExportFolder(const std::string& folder) {
  return IsBelowExportFolder(folder) && CQxOsUtils::DirExists(folder, true);
}

bool IsExportFolderInImportFolder() {
  const KessaImportState& state = ImportState();
  return NormalFolder(state.ExportFolder).parent_path() == NormalFolder(state.ImportFolder);
}

std::string PrintableText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (IsControl(c)) c = '?';
  }
  return out;
}
