#include "qx/files/QxFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "qx/files/CQxOsUtils.h"

QxFileWriter::QxFileWriter(const std::string& path, Mode mode)
    : path_(CQxOsUtils::NativePath(path)), buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)) {
  const int how = mode == Mode::createNew ? O_CREAT | O_EXCL : O_CREAT | O_TRUNC;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | how, 0644);
  if (fd_ < 0) {
    result_ = errno == EEXIST ? Result::exists : Result::failed;
    writeFailed_ = true;
    return;
  }
  // Only a regular file is removed after a failure; a device or pipe given as the path stays.
  struct stat info {};
  removeOnFailure_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

QxFileWriter::~QxFileWriter() {
  if (fd_ < 0) return;
  ::close(fd_);
  if (removeOnFailure_) ::unlink(path_.c_str());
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
  result_ = flushed && closed ? Result::written : Result::failed;
  if (result_ == Result::failed && removeOnFailure_) ::unlink(path_.c_str());
  return result_;
}
