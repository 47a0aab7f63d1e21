#include "KessaTestData.h"

#include <fstream>

#include "KessaDaLibrary.h"
#include "qx/core/CQxMc.h"
#include "qx/tables/CQxProductValues.h"

namespace fs = std::filesystem;

namespace {

void WriteTables(const fs::path& folder, const KessaTables& tables) {
  fs::create_directories(folder);
  for (const auto& [name, rows] : tables) std::ofstream(folder / (name + ".qxt")) << rows;
}

}  // namespace

KessaTestData::KessaTestData(const std::map<std::string, KessaTables>& folders) {
  fs::create_directories(folder_ / "_global" / "tables");
  for (const auto& [folder, tables] : folders) WriteTables(folder_ / folder / "tables", tables);
  errors_ = QxLoadProductData(folder_.path().string());
}

void RegisterKessaLibrary(CQxMc& mc) {
  mc.RegisterLibrary("kessa", KessaDaLibrary::Get().create, KessaDaLibrary::Get().destroy);
}
