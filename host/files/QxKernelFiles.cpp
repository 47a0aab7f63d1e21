#include "qx/files/QxKernelFiles.h"

#include <filesystem>
#include <system_error>

#include "qx/files/CQxOsUtils.h"

namespace fs = std::filesystem;

bool CopyFileA(const std::string& source, const std::string& target, bool failIfExists) {
  const fs::path from(CQxOsUtils::NativePath(source));
  const fs::path to(CQxOsUtils::NativePath(target));
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return false;
  // Opening the target for writing first would empty the source when both name the same file.
  if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return false;
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(from, to, options, ec) && !ec;
}

bool DeleteFileA(const std::string& path) {
  const fs::path native(CQxOsUtils::NativePath(path));
  std::error_code ec;
  const auto status = fs::symlink_status(native, ec);
  if (ec || !fs::exists(status) || fs::is_directory(status)) return false;
  return fs::remove(native, ec);
}
