// The price files of the master-data import: the buying group's own code in the file name is replaced by the
// group's neutral code from "KESSA-import-buyinggroups", and the plug-in writes the host table itself, row by row.

#include <string_view>
#include <vector>

#include "KessaImportCsv.h"
#include "KessaImportPaths.h"
#include "KessaImportState.h"
#include "KessaImportSteps.h"
#include "qx/core/QxString.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxFileWriter.h"

namespace {

constexpr const char* kCaller = "ConvertPriceFile";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The file name with the first usable matching buying group's code replaced ("-XYZ." becomes "-p07-de."); empty
// when none matches. A matching group whose neutral code could not stand in a file name is refused with its own log
// line and passed over; refused tells whether one was.
std::string NeutralFileName(const std::string& name, const CQXTable& groups, bool& refused) {
  refused = false;
  for (long row = 0; row < groups.size(); ++row) {
    const std::string key = std::string("-").append(groups.GetString(0, row, "")).append(".");
    if (name.find(key) == std::string::npos) continue;
    const std::string neutral = groups.GetString(1, row, "");
    if (!IsSafePathPart(neutral)) {
      KessaImportLog(293, kCaller, "ERROR Anonymisierungscode abgelehnt fuer = %s: \"%s\"", name,
                     PrintableText(neutral));
      refused = true;
      continue;
    }
    return QXReplaceStringParts(name, key, "-p" + neutral + "-de.");
  }
  return "";
}

// Writes the price rows as a host table, a leading byte-order mark dropped from the first cell; the article number
// behind it stays whole. A table that is there already (written earlier in this run) is not overwritten.
QxFileWriter::Result WritePriceTable(const std::vector<std::string_view>& rows, const std::string& tablePath) {
  QxFileWriter table(tablePath, QxFileWriter::Mode::createNew);
  std::vector<std::string_view> cells;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    QxSplitCells(rows[row], ";", cells);
    if (row == 0 && cells[0].starts_with(kUtf8Bom)) cells[0].remove_prefix(kUtf8Bom.size());
    table.AppendRow(cells);
  }
  return table.Finish();
}

}  // namespace

void ConvertPriceFile(std::string path) {
  KessaImportState& state = ImportState();
  const std::string name = CQxOsUtils::GetFileNameFromPath(path);
  if (name.size() < 4) return;
  const std::string programCode = QXSubstr(name, 0, 4);

  KessaImportCsv csv;
  if (!csv.Read(path, name, 276, kCaller)) return;
  KessaImportLog(276, kCaller, "Konvertiere Datei = %s Prog = %s RowCount=%d", name, programCode, csv.RowCount());

  bool refused = false;
  const std::string newName = NeutralFileName(name, *state.BuyingGroupTable, refused);
  if (newName.empty()) {
    if (!refused) KessaImportLog(293, kCaller, "ERROR keine Anonymisierung gefunden fuer = %s", name);
    return;
  }
  const std::string folder = state.ExportFolder + "\\" + programCode + "\\tables";
  if (!MakeExportFolder(folder)) return;
  const std::string tablePath = folder + "\\" + newName.substr(0, newName.size() - 3) + "qxt";
  const QxFileWriter::Result written =
      IsBelowExportFolder(tablePath) ? WritePriceTable(csv.Rows(), tablePath) : QxFileWriter::Result::failed;
  if (written == QxFileWriter::Result::exists) {
    KessaImportLog(276, kCaller, "ERROR Datei kann nicht beruecksichtigt werden: %s", name);
    return;
  }
  if (written == QxFileWriter::Result::failed) {
    KessaImportLog(276, kCaller, "ERROR Datei kann nicht geschrieben werden: %s", tablePath);
    return;
  }
  ++state.PriceTableCount;
  QueueProgramCopies(programCode, tablePath);
}
