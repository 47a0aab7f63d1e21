#pragma once
// QxFileBytes: the whole content of one regular file, read into memory of its own with as few reads as the system
// allows (one for a file that does not change while it is read). Readers look at it as one view and cut rows and
// cells out of it without copying.
//
//   QxFileBytes bytes;
//   if (!bytes.Read(path, QxFileBytes::Links::refuse)) ...;
//   for (std::string_view row : QxScanTableRows(bytes.view(), ";", "\n").rows) ...

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class QxFileBytes {
 public:
  // Whether a symbolic link in the path's last part is followed to its target or refused.
  enum class Links { follow, refuse };

  // Replaces the content with the file's bytes; false (and no bytes) when the path is not a regular file (with
  // Links::refuse: a link is not one) or cannot be read completely. Paths may use "\" and "/".
  bool Read(const std::string& path, Links links);

  std::string_view view() const { return {data_.get(), size_}; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};
