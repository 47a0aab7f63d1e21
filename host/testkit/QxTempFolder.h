#pragma once
// A temporary folder of its own for one test (unique, so tests can run in parallel), removed with everything in it
// at the end, and small file helpers.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

class QxTempFolder {
 public:
  explicit QxTempFolder(const std::string& prefix = "qxhost-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    path_ = mkdtemp(pattern.data());
  }
  ~QxTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  QxTempFolder(const QxTempFolder&) = delete;
  QxTempFolder& operator=(const QxTempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
