// The import's output pinned byte for byte: every file below the export folder and every import-log line, on the
// bundled example and on a generated 8 x 20,000 set, against fingerprints taken from a reference run.

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "KessaInitPlugin.h"
#include "import_generator.h"
#include "qx/core/CVars.h"
#include "qx/tables/CQxInfoCenter.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: enough to notice any changed byte, stable on every machine.
class Fingerprint {
 public:
  void Add(const std::string& bytes) {
    for (const char c : bytes) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 1099511628211ULL;
    }
    Add(bytes.size());
  }
  void Add(std::uint64_t number) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (number >> (8 * i)) & 0xFF;
      hash_ *= 1099511628211ULL;
    }
  }
  std::string Hex() const {
    std::ostringstream out;
    out << std::hex << hash_;
    return out.str();
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

class KessaImportOutputTest : public KessaImportTest {
 protected:
  // Imports the folder and fingerprints the export tree (paths and bytes) and the log, with the import folder
  // written as "<import>" so the fingerprint does not depend on where the test runs.
  std::string ImportFingerprint(const fs::path& folder) {
    GetVarGlobalTemp()->SetString(4001001, folder.string());
    EXPECT_EQ(CallKessa("produktion_function_call_import_prices", 200), 0);
    Fingerprint print;
    for (const std::string& file : FilesBelow(folder / "EXPORT")) {
      print.Add(file);
      print.Add(ReadFile(folder / "EXPORT" / file));
    }
    for (std::string line : ImportLog()) {
      for (auto at = line.find(folder.string()); at != std::string::npos; at = line.find(folder.string(), at))
        line.replace(at, folder.string().size(), "<import>");
      print.Add(line);
    }
    return print.Hex();
  }
};

TEST_F(KessaImportOutputTest, BundledExampleGivesTheReferenceOutput) {
  for (const auto& entry : fs::directory_iterator(fs::path(KESSA_SOURCE_DIR) / "examples" / "import")) {
    if (entry.path().extension() != ".csv" && entry.path().extension() != ".CSV") continue;
    fs::copy_file(entry.path(), importDir / entry.path().filename());
  }
  GetQxInfoCenter()->LoadProductData(std::string(KESSA_SOURCE_DIR) + "/data/kessa");
  EXPECT_EQ(ImportFingerprint(importDir), "78c406ad494cbbd4");
}

TEST_F(KessaImportOutputTest, GeneratedSetGivesTheReferenceOutput) {
  const ImportWorld world = GenerateImportWorld(root / "generated", 8, 20000, 20261214);
  GetQxInfoCenter()->LoadProductData(world.dataFolder.string());
  EXPECT_EQ(ImportFingerprint(world.importFolder), "94f16e0709bf726b");
}

}  // namespace
