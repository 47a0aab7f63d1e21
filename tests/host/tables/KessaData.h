#pragma once
// Helpers of the table tests: where the bundled product data lies, and throw-away data folders written by a test.

#include <filesystem>
#include <map>
#include <string>

#include "QxTempFolder.h"
#include "qx/core/CPO_QX.h"

// The bundled data folder: below KESSA_SOURCE_DIR when the build gives it, else found upwards from the working folder.
inline std::string KessaDataFolder() {
#ifdef KESSA_SOURCE_DIR
  return std::string(KESSA_SOURCE_DIR) + "/data/kessa";
#else
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "data" / "kessa")) return (dir / "data" / "kessa").string();
    if (dir == dir.parent_path()) break;
  }
  return "data/kessa";
#endif
}

// A data folder in the temporary directory, filled with the given files (path below the folder -> content) and
// removed again with the object.
class TempDataFolder {
 public:
  TempDataFolder(const std::string& name, const std::map<std::string, std::string>& files) : root_(name) {
    for (const auto& [path, content] : files) WriteBytes(root_ / path, content);
  }
  std::string path() const { return root_.path().string(); }
  std::string file(const std::string& relative) const { return (root_ / relative).string(); }

 private:
  QxTempFolder root_;
};

// Gives an object the identity the product data is looked up by.
inline CPO_QX* AsProductObject(CPO_QX* object, long typeId, const std::string& program,
                               const std::string& article = "") {
  object->SetTypeId(typeId);
  object->SetManufacturerName("kessa");
  if (!program.empty()) object->AddString(10500, program);
  if (!article.empty()) object->AddString(10501, article);
  return object;
}
