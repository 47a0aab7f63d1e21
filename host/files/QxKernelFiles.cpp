/*
 * Host-style file copy and delete on top of QxFileBytes and QxFileWriter. The copy reads the
 * source whole and writes it through the writer, which replaces or refuses an existing target. The
 * delete removes files and links but never directories.
 */
#include "qx/files/QxKernelFiles.h"

#include <filesystem>
#include <system_error>

#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxFileBytes.h"
#include "qx/files/QxFileWriter.h"

namespace fs = std::filesystem;

bool CopyFileA(const std::string& source, const std::string& target, bool failIfExists) {
  const fs::path from(CQxOsUtils::NativePath(source));
  const fs::path to(CQxOsUtils::NativePath(target));
  // A copy onto the source itself would make nothing new: refused.
  std::error_code ec;
  // exists is checked first because equivalent needs both paths to exist; when the target is
  // missing the copy goes ahead.
  if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return false;
  QxFileBytes bytes;
  if (!bytes.Read(from.string(), QxFileBytes::Links::follow)) return false;
  // With failIfExists the target is made only when nothing stands there; an existing target makes
  // Finish report exists, and the copy returns false.
  QxFileWriter out(to.string(), failIfExists ? QxFileWriter::Mode::createNew : QxFileWriter::Mode::replace);
  out.Append(bytes.view());
  return out.Finish() == QxFileWriter::Result::written;
}

bool DeleteFileA(const std::string& path) {
  const fs::path native(CQxOsUtils::NativePath(path));
  std::error_code ec;
  const auto status = fs::symlink_status(native, ec);
  // symlink_status makes a link be deleted itself rather than what it points to. A missing path,
  // an error or a directory returns false.
  if (ec || !fs::exists(status) || fs::is_directory(status)) return false;
  return fs::remove(native, ec);
}
