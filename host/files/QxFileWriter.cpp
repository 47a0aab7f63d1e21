#include "qx/files/QxFileWriter.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "qx/files/CQxOsUtils.h"

namespace {

// The new file's name keeps at most this much of the target's name, so that it is no longer than names may be.
constexpr std::size_t kNameInTempName = 64;
constexpr mode_t kNewFileMode = 0644;

// The pattern of the new file beside the target ("folder/.name.XXXXXX"); empty when the path names no file.
std::string TempPattern(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return {};
  return (slash == std::string::npos ? folder + "/" : folder) + "." + name.substr(0, kNameInTempName) + ".XXXXXX";
}

// Moves the new file to the target's name unless something stands there (a link included).
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without that kind of rename: a second name fails the same way on an existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

QxFileWriter::QxFileWriter(const std::string& path, Mode mode)
    : path_(CQxOsUtils::NativePath(path)), mode_(mode), buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)) {
  if (mode == Mode::append) {
    OpenForAppend();
  } else {
    OpenBeside(mode);
  }
  if (fd_ < 0) writeFailed_ = true;
}

void QxFileWriter::OpenBeside(Mode mode) {
  mode_t permissions = kNewFileMode;
  struct stat there {};
  if (::lstat(path_.c_str(), &there) == 0) {
    if (mode == Mode::createNew) {
      result_ = Result::exists;
      return;
    }
    // A link is replaced; a regular file only when it may be written, keeping its permissions.
    if (S_ISREG(there.st_mode)) {
      if (::access(path_.c_str(), W_OK) != 0) return;
      permissions = there.st_mode & 0777;
    } else if (!S_ISLNK(there.st_mode)) {
      return;
    }
  }
  std::string pattern = TempPattern(path_);
  if (pattern.empty()) return;
  // mkstemp makes a file of a new name (O_CREAT | O_EXCL): it never opens an existing file or follows a link.
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) return;
  tempPath_ = pattern;
  ::fchmod(fd_, permissions);
}

void QxFileWriter::OpenForAppend() {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
  if (fd_ < 0) return;
  // Only a regular file is written to: a pipe or device of that name is left alone.
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
  }
}

QxFileWriter::~QxFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool QxFileWriter::IsOpen() const {
  return fd_ >= 0;
}

void QxFileWriter::AppendThroughFile(std::string_view bytes) {
  if (!WriteOut(buffer_.get(), used_)) return;
  used_ = 0;
  if (bytes.size() >= kCapacity) {
    WriteOut(bytes.data(), bytes.size());
    return;
  }
  std::memcpy(buffer_.get(), bytes.data(), bytes.size());
  used_ = bytes.size();
}

bool QxFileWriter::WriteOut(const char* data, std::size_t size) {
  while (!writeFailed_ && size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      writeFailed_ = true;
      break;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return !writeFailed_;
}

QxFileWriter::Result QxFileWriter::Finish() {
  if (fd_ < 0) return result_;
  const bool flushed = WriteOut(buffer_.get(), used_);
  used_ = 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  result_ = flushed && closed ? PutInPlace(mode_) : Result::failed;
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  tempPath_.clear();
  return result_;
}

QxFileWriter::Result QxFileWriter::PutInPlace(Mode mode) {
  switch (mode) {
    case Mode::append:
      return Result::written;
    case Mode::replace:
      // rename replaces the directory entry of the target: a link there is replaced, never followed.
      if (::rename(tempPath_.c_str(), path_.c_str()) != 0) return Result::failed;
      break;
    case Mode::createNew:
      if (RenameNoReplace(tempPath_, path_) != 0) return errno == EEXIST ? Result::exists : Result::failed;
      break;
  }
  tempPath_.clear();
  return Result::written;
}
