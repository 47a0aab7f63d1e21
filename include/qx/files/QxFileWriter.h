#pragma once
// QxFileWriter: the one way the host writes a file. The bytes go through a buffer of its own, so that the many small
// pieces of a table (cells, separators, row ends) cost few system calls. AppendRow writes one row of a host table
// file: the cells joined with "~", then "\n".
//
// A new or replaced file is written beside the target, as a new file of a name of its own in the same folder, and
// put in the target's place only when Finish wrote all of it: a failed or abandoned write leaves no partial file and
// the target as it was. A symbolic link standing at the target's name is never followed: replace puts the new file
// in the link's place (what the link pointed to stays unchanged), createNew refuses it as an existing file, append
// refuses it.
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
  // replace: the file takes the place of a regular file or link of the target's name (a regular file's permissions
  // are kept; a folder or device there is refused). createNew: anything of the target's name, a link included, is
  // refused. append: the bytes are added at the end of a regular file, made when missing; a link is refused, and a
  // failed write cannot take back what reached the file.
  enum class Mode { replace, createNew, append };
  enum class Result { written, exists, failed };

  // Opens the file (the new file beside the target); paths may use "\" and "/". A file that cannot be opened makes
  // every Append a no-op and Finish answer why.
  QxFileWriter(const std::string& path, Mode mode);
  ~QxFileWriter();
  QxFileWriter(const QxFileWriter&) = delete;
  QxFileWriter& operator=(const QxFileWriter&) = delete;

  // Whether the file is open for writing: false when it could not be opened, and after Finish.
  bool IsOpen() const;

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

  // Writes what is buffered, closes the file and puts it in the target's place; written only when every byte
  // reached it and it took the target's place.
  Result Finish();

 private:
  static constexpr std::size_t kCapacity = 256 * 1024;

  void OpenBeside(Mode mode);
  void OpenForAppend();
  Result PutInPlace(Mode mode);
  void AppendThroughFile(std::string_view bytes);
  bool WriteOut(const char* data, std::size_t size);

  std::string path_;
  std::string tempPath_;  // the new file beside the target until it takes the target's place; empty in append mode
  Mode mode_;
  int fd_ = -1;               // open until Finish
  bool writeFailed_ = false;  // a write went wrong: the rest is not written
  Result result_ = Result::failed;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};
