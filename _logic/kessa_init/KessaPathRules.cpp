/*
 * String tests for names that come from outside before they become parts of folder and file names.
 * IsBelowFolder compares two paths after NormalFolder has made each of them absolute and lexically
 * normal.
 */
#include "KessaPathRules.h"

#include <system_error>

#include "qx/files/CQxOsUtils.h"

namespace fs = std::filesystem;

namespace {

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes 0x00 to 0x1F and DEL match; bytes of 0x80 and above, as in UTF-8 text, do not.
  return u < 0x20 || u == 0x7F;
}

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsSafePathPart(const std::string& text) {
  if (text.empty() || text == "." || text == "..") return false;
  for (const char c : text) {
    if (c == '\\' || c == '/' || IsControl(c)) return false;
  }
  return true;
}

bool IsPlainText(const std::string& text, const std::string& extra) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsAsciiLetterOrDigit(c) && extra.find(c) == std::string::npos) return false;
  }
  return true;
}

bool IsBelowFolder(const std::string& path, const std::string& folder) {
  const fs::path rel = NormalFolder(path).lexically_relative(NormalFolder(folder));
  // lexically_relative gives an empty path when the roots differ, "." for the folder itself and a
  // leading ".." outside it: "/d/out/../x.pdf" against "/d/out" gives "../x.pdf", false.
  return !rel.empty() && rel != "." && *rel.begin() != "..";
}

fs::path NormalFolder(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(CQxOsUtils::NativePath(folder)), ec).lexically_normal();
  // Normalizing "out/" leaves an empty filename, and dropping it makes "out/" equal "out"; a bare
  // root keeps its separator.
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

std::string PrintableText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (IsControl(c)) c = '?';
  }
  return out;
}
