// The price files of the master-data import: the buying group's own code in the file name is replaced by the
// group's neutral code from "KESSA-import-buyinggroups", and the plug-in writes the host table itself.

#include "KessaImportPaths.h"
#include "KessaImportState.h"
#include "KessaImportSteps.h"
#include "qx/core/QxString.h"
#include "qx/files/CQxOsUtils.h"

namespace {

constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";

// The file name with the first matching buying group's code replaced ("-XYZ." becomes "-p07-de."); the name
// unchanged when no usable group matches. A group whose neutral code could not stand in a file name is passed over.
std::string NeutralFileName(const std::string& name, const CQXTable& groups) {
  for (long row = 0; row < groups.size(); ++row) {
    const std::string key = std::string("-").append(groups.GetString(0, row, "")).append(".");
    if (name.find(key) == std::string::npos) continue;
    const std::string neutral = groups.GetString(1, row, "");
    if (!IsSafePathPart(neutral)) continue;
    return QXReplaceStringParts(name, key, "-p" + neutral + "-de.");
  }
  return name;
}

}  // namespace

void ConvertPriceFile(std::string path) {
  constexpr const char* kCaller = "ConvertPriceFile";
  KessaImportState& state = ImportState();
  const std::string name = CQxOsUtils::GetFileNameFromPath(path);
  if (name.size() < 4) return;
  const std::string programCode = QXSubstr(name, 0, 4);

  CWyStringDataTable prices;
  prices.ReadAsciiFile(path, ";", "\n");
  LogLeftOutRows(276, kCaller, name, prices);
  // A leading byte-order mark is dropped; the article number behind it stays whole.
  const std::string first = prices.GetString(0, 0, "");
  if (first.rfind(kUtf8Bom, 0) == 0) prices.Set(0, 0, first.substr(3));
  KessaImportLog(276, kCaller, "Konvertiere Datei = %s Prog = %s RowCount=%d", name, programCode, prices.GetRowCount());

  const std::string newName = NeutralFileName(name, *state.BuyingGroupTable);
  if (newName == name) {
    KessaImportLog(293, kCaller, "ERROR keine Anonymisierung gefunden fuer = %s", name);
    return;
  }
  const std::string folder = state.ExportFolder + "\\" + programCode + "\\tables";
  if (!MakeExportFolder(folder)) return;
  const std::string tablePath = folder + "\\" + newName.substr(0, newName.size() - 3) + "qxt";
  if (!IsBelowExportFolder(tablePath) || !prices.WriteFile2004(tablePath)) {
    KessaImportLog(276, kCaller, "ERROR Datei kann nicht geschrieben werden: %s", tablePath);
    return;
  }
  ++state.PriceTableCount;
  QueueProgramCopies(programCode, tablePath);
}
