#pragma once
// QxFileWriter: a file written through a buffer of its own, so that the many small pieces of a table (cells,
// separators, row ends) cost few system calls. AppendRow writes one row of a host table file: the cells joined with
// "~", then "\n". A regular file the writer opened is removed again unless Finish wrote all of it, so a failed or
// abandoned write leaves no partial file behind; a file that was there before and refused (Mode::createNew) is
// never touched.
//
//   QxFileWriter out(path, QxFileWriter::Mode::createNew);
//   for (...) out.AppendRow(cells);
//   if (out.Finish() != QxFileWriter::Result::written) ...;

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class QxFileWriter {
 public:
  // replace: an existing file is emptied and written over. createNew: an existing file (or link) is refused.
  enum class Mode { replace, createNew };
  enum class Result { written, exists, failed };

  // Opens the file; paths may use "\" and "/". A file that cannot be opened makes every Append a no-op and Finish
  // answer why.
  QxFileWriter(const std::string& path, Mode mode);
  ~QxFileWriter();
  QxFileWriter(const QxFileWriter&) = delete;
  QxFileWriter& operator=(const QxFileWriter&) = delete;

  // Inline, like Append of one character, so that a row of short cells costs no call per cell.
  void Append(std::string_view bytes) {
    if (bytes.size() <= kCapacity - used_) {
      // char_traits::copy takes an empty view with a null pointer, which memcpy may not be given.
      std::char_traits<char>::copy(buffer_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
    } else {
      AppendThroughFile(bytes);
    }
  }

  void Append(char c) {
    if (used_ < kCapacity) {
      buffer_[used_++] = c;
    } else {
      AppendThroughFile(std::string_view(&c, 1));
    }
  }

  template <typename Cells>
  void AppendRow(const Cells& cells) {
    bool first = true;
    for (const auto& cell : cells) {
      if (!first) Append('~');
      Append(std::string_view(cell));
      first = false;
    }
    Append('\n');
  }

  // Writes what is buffered and closes the file; written only when every byte reached it.
  Result Finish();

 private:
  static constexpr std::size_t kCapacity = 256 * 1024;

  void AppendThroughFile(std::string_view bytes);
  bool WriteOut(const char* data, std::size_t size);

  std::string path_;
  int fd_ = -1;               // open until Finish
  bool writeFailed_ = false;  // a write went wrong: the rest is not written
  bool removeOnFailure_ = false;
  Result result_ = Result::failed;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};
