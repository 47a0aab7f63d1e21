// Fuzz target: the product data loader of "~" table files. The first byte picks the table the rest of the input
// becomes (a manufacturer-wide table or one of a program's); loading must report bad rows, never crash.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "qx/diag/QxRecorder.h"
#include "qx/tables/CQxProductValues.h"

namespace {

namespace fs = std::filesystem;

// Every table the loader reads by kind, and one range table named by the table kinds.
constexpr const char* kTables[] = {"_global/tables/tabellenarten.qxt",
                                   "_global/tables/texte.qxt",
                                   "_global/tables/produktwerte.qxt",
                                   "P1/tables/P1-ctp.qxt",
                                   "P1/tables/P1-ausfuehrungen.qxt",
                                   "P1/tables/P1-progproperties.qxt",
                                   "P1/tables/P1-proginfo.qxt",
                                   "P1/tables/P1-propertykeys.qxt",
                                   "P1/tables/P1-ap.qxt",
                                   "P1/tables/P1-bgap.qxt",
                                   "P1/tables/P1-artikel.qxt",
                                   "P1/tables/P1-produktwerte.qxt",
                                   "P1/tables/P1-breite.qxt"};
constexpr std::size_t kTableCount = sizeof kTables / sizeof kTables[0];

// The range table's kind, so that its rows are read as ranges.
void WriteTableKinds(const fs::path& folder) {
  std::ofstream(folder / "_global" / "tables" / "tabellenarten.qxt") << "-breite~BEREICH\n";
}

const fs::path& DataFolder() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("table_loader_fuzz." + std::to_string(getpid()));
    fs::create_directories(made / "_global" / "tables");
    fs::create_directories(made / "P1" / "tables");
    WriteTableKinds(made);
    return made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fs::path file = DataFolder() / kTables[data[0] % kTableCount];
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  QxLoadProductData(DataFolder().string());
  QxRecorder::Get().Reset();  // the loader logs each bad row
  fs::remove(file);
  if (file.filename() == "tabellenarten.qxt") WriteTableKinds(DataFolder());
  return 0;
}
