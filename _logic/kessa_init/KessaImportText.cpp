// The text files of the master-data import: each CSV is copied into its program's tables folder and converted by
// the host's converter; a German file gives an EAN table; every converted table is cleaned after step 4.

#include "KessaImportPaths.h"
#include "KessaImportState.h"
#include "KessaImportSteps.h"
#include "qx/core/QxString.h"
#include "qx/files/CQXTableCheck.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxKernelFiles.h"

namespace {

constexpr const char* kBomReference = "&#65279;";
constexpr long kEanColumn = 7;

}  // namespace

void LogLeftOutRows(long line, const char* caller, const std::string& fileName, const CWyStringDataTable& csv) {
  for (const long fileLine : csv.LeftOutLines()) {
    KessaImportLog(line, caller, "ERROR Zeile mit ~ ausgelassen: %s Zeile %d", fileName, fileLine);
  }
}

void RemoveBomReference(CWyStringDataTable& table) {
  if (table.GetRowCount() == 0) return;
  const std::string first = table.GetString(0, 0, "");
  if (first.find(kBomReference) != std::string::npos) table.Set(0, 0, QXReplaceStringParts(first, kBomReference, ""));
}

void ConvertTextFile(std::string path) {
  constexpr const char* kCaller = "ConvertTextFile";
  KessaImportState& state = ImportState();
  const std::string name = CQxOsUtils::GetFileNameFromPath(path);
  if (name.size() < 4) return;
  const std::string programCode = QXSubstr(name, 0, 4);

  CWyStringDataTable csv;
  csv.ReadAsciiFile(path, ";", "\n");
  LogLeftOutRows(203, kCaller, name, csv);
  KessaImportLog(203, kCaller, "Konvertiere Datei = %s Prog = %s RowCount=%d", name, programCode, csv.GetRowCount());
  if (csv.GetRowCount() == 0) return;

  const std::string folder = state.ExportFolder + "\\" + programCode + "\\tables";
  if (!MakeExportFolder(folder)) return;
  const bool germanWithEan = name.find("-DE.CSV") != std::string::npos && csv.GetColCount(0) > kEanColumn;
  const std::string stem = name.substr(0, name.size() - 3);
  const std::string tablePath = folder + "\\" + stem + "qxt";
  const std::string copyPath = folder + "\\" + stem + "csv";

  bool converted = false;
  if (CopyFileA(path, copyPath, false)) {
    converted = GetQXTableCheck()->ConvertAndCheckTable(copyPath, false, "", -1, true, 0, ";", "");
  }
  state.CsvWorkCopies.Add(copyPath);
  // Only a table the converter wrote is counted, cleaned and copied.
  if (!converted) return;
  ++state.TextTableCount;
  state.ConvertedTextTables.Add(tablePath);
  if (germanWithEan) ExtractEanTable(programCode, tablePath);
  QueueProgramCopies(programCode, tablePath);
}

void ExtractEanTable(std::string programCode, std::string tablePath) {
  KessaImportState& state = ImportState();
  CWyStringDataTable texts;
  texts.ReadFile(tablePath, "~", "\n");
  if (texts.GetRowCount() == 0) return;

  CWyStringDataTable eans;
  for (long row = 0; row < texts.GetRowCount(); ++row) {
    const std::string article = texts.GetString(0, row, "");
    const std::string ean = texts.GetColCount(row) > kEanColumn ? texts.GetString(kEanColumn, row, "") : "";
    if (ean.empty()) continue;
    const long next = eans.GetRowCount();
    eans.Set(0, next, article);
    eans.Set(1, next, ean);
  }
  RemoveBomReference(eans);
  if (eans.GetRowCount() == 0) return;

  const std::string eanPath = state.ExportFolder + "\\" + programCode + "\\tables" + "\\" + programCode + "-ean.qxt";
  if (!IsBelowExportFolder(eanPath) || !eans.WriteFile2004(eanPath)) {
    KessaImportLog(203, "ExtractEanTable", "ERROR Datei kann nicht geschrieben werden: %s", eanPath);
    return;
  }
  ++state.EanTableCount;
  QueueProgramCopies(programCode, eanPath);
}

void CleanupTextTable(const std::string& tablePath) {
  CWyStringDataTable table;
  if (!table.ReadFile(tablePath, "~", "\n")) return;
  for (long row = 0; row < table.GetRowCount(); ++row) {
    if (table.GetColCount(row) > kEanColumn) table.Set(kEanColumn, row, "");
  }
  RemoveBomReference(table);
  table.WriteFile2004(tablePath);
}
