/*
 * Reads a whole regular file into one buffer through a descriptor that closes itself on every
 * return path. The buffer starts at the size fstat reports and doubles if the file turns out
 * longer, so the bytes actually read are what count. On any failure the object holds no data and a
 * size of 0.
 */
#include "qx/files/QxFileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "qx/files/CQxOsUtils.h"

namespace {

// Closes the descriptor when the read ends, however it ends.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  // Negative descriptors from a failed open are not closed.
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Copying is deleted so that only one owner ever closes the descriptor.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool QxFileBytes::Read(const std::string& path, Links links) {
  data_.reset();
  size_ = 0;
  // With Links::refuse, O_NOFOLLOW makes the open fail when the last part of the path is a link.
  const int flags = O_RDONLY | O_CLOEXEC | (links == Links::refuse ? O_NOFOLLOW : 0);
  const OpenFile file(::open(CQxOsUtils::NativePath(path).c_str(), flags));
  struct stat info {};
  // fstat looks at the file actually opened, so a directory, pipe or device is refused even though
  // the open succeeded.
  if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return false;

  // The size the file has now; a file that grows while it is read gets a larger buffer.
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  // The extra byte lets the read that returns 0 at the end run without a grow step: a 10-byte file
  // gets 11 bytes, reads 10, then reads 0.
  auto data = std::make_unique_for_overwrite<char[]>(capacity);
  std::size_t size = 0;
  while (true) {
    // When the buffer is full it doubles, keeping the bytes already read.
    if (size == capacity) {
      auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
      std::memcpy(larger.get(), data.get(), size);
      data = std::move(larger);
      capacity *= 2;
    }
    const ssize_t n = ::read(file.fd(), data.get() + size, capacity - size);
    if (n == 0) break;
    if (n < 0) {
      // A read interrupted by a signal is retried; any other error returns false and keeps nothing
      // of what was read.
      if (errno == EINTR) continue;
      return false;
    }
    size += static_cast<std::size_t>(n);
  }
  // The buffer becomes visible only after the whole file has been read.
  data_ = std::move(data);
  size_ = size;
  return true;
}
