#include "CSV_IMPORT.h"

#include <set>

#include "KessaImportPaths.h"
#include "KessaImportState.h"
#include "KessaImportSteps.h"
#include "qx/core/CVars.h"
#include "qx/core/QxString.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr const char* kDriver = "CSV_IMPORT::StartQxtImport";
constexpr long GVAR_IMPORT_FOLDER = 4001001;

// The progress of step 4: a percentage line each time the share of converted files passes the next threshold
// (in steps of 5), and after every file a bar of 20 cells that runs one step ahead of the last percentage.
class ImportProgress {
 public:
  explicit ImportProgress(long fileCount) : fileCount_(fileCount) {}

  void FileDone(long percentLine, long barLine) {
    done_ += 100;
    const long percent = done_ / fileCount_;
    if (percent >= threshold_) {
      while (percent > threshold_) threshold_ += 5;
      KessaImportLog(percentLine, kDriver, "FORTSCHRITT: %.0f%%", threshold_);
      if (threshold_ < 100) threshold_ += 5;
    }
    const long filled = static_cast<long>(threshold_ / 5);
    std::string bar = "|";
    for (long i = 0; i < 20; ++i) bar += i < filled ? "##" : "--";
    bar += "|";
    KessaImportLog(barLine, kDriver, "%s", bar);
  }

 private:
  long fileCount_;
  double threshold_ = 5.0;
  long done_ = 0;
};

}  // namespace

KessaImportState& ImportState() {
  static KessaImportState state;
  return state;
}

void CollectImportFilesCSV() {
  constexpr const char* kCaller = "CollectImportFilesCSV";
  KessaImportState& state = ImportState();
  state.TextImportFiles.Reset();
  state.PriceImportFiles.Reset();
  if (!CQxOsUtils::DirExists(state.ImportFolder, false)) {
    KessaImportLog(48, kCaller, "ERROR Importordner existiert nicht: %s", state.ImportFolder);
    return;
  }
  CQxVectorString files;
  CQxOsUtils::FindFilesInDir(state.ImportFolder, "*.csv", files, true);
  const std::string prefix = state.ImportFolder + "/";
  std::set<std::string> takenNames;  // in upper case
  for (const std::string& entry : files) {
    // The name as it stands in the folder: one with a "\" would read as a path on this host, and control
    // characters would break the log, so neither is imported. Only a regular file is read: a link could lead
    // anywhere. Names that differ only in case would make the same tables where case does not count; the first
    // in listing order is taken.
    const std::string name = entry.substr(prefix.size());
    if (!IsSafePathPart(name) || !CQxOsUtils::IsRegularFile(entry) ||
        !takenNames.insert(CWyString::MakeUpper(name)).second) {
      KessaImportLog(68, kCaller, "ERROR Datei kann nicht beruecksichtigt werden: %s", PrintableText(entry));
    } else if (entry.find("arttxt-") != std::string::npos) {
      state.TextImportFiles.Add(entry);
    } else if (entry.find("artprival-") != std::string::npos) {
      state.PriceImportFiles.Add(entry);
    } else {
      KessaImportLog(68, kCaller, "ERROR Datei kann nicht beruecksichtigt werden: %s", entry);
    }
  }
  const long textCount = static_cast<long>(state.TextImportFiles.size());
  const long priceCount = static_cast<long>(state.PriceImportFiles.size());
  KessaImportLog(72, kCaller, "Es wurden %d Dateien (arttxt: %d, artprival: %d) unter dem Importpfad gefunden: %s",
                 textCount + priceCount, textCount, priceCount, state.ImportFolder);
}

bool CollectMappingTables() {
  constexpr const char* kCaller = "CollectMappingTables";
  KessaImportState& state = ImportState();
  CQxInfoCenter* info = GetQxInfoCenter();
  state.BuyingGroupTable = info->ProgTableGet("KESSA-import-buyinggroups", "kessa", 2, "", -1, false, "");
  state.RedirectionTable = info->ProgTableGet("KESSA-import-redirection", "kessa", 2, "", -1, false, "");
  if (state.BuyingGroupTable == nullptr) {
    KessaImportLog(82, kCaller, "ERROR Datei nicht gefunden: KESSA-import-buyinggroups.qxt");
  }
  if (state.RedirectionTable == nullptr) {
    KessaImportLog(86, kCaller, "ERROR Datei nicht gefunden: KESSA-import-redirection.qxt");
  }
  return state.BuyingGroupTable != nullptr && state.RedirectionTable != nullptr;
}

bool CleanupExportOrdner() {
  KessaImportState& state = ImportState();
  state.ExportFolder = state.ImportFolder + "\\EXPORT";
  if (CQxOsUtils::DirExists(state.ExportFolder, false)) {
    // Only the real folder directly in the import folder is deleted; DeleteDirectory refuses a link.
    if (!IsExportFolderInImportFolder() || !CQxOsUtils::DeleteDirectory(state.ExportFolder, true)) return false;
    KessaImportLog(98, "CleanupExportOrdner", "Bereinige vorhandenes QXT-Verzeichnis: %s", state.ExportFolder);
  }
  CQxOsUtils::DirExists(state.ExportFolder, true);
  return true;
}

void CSV_IMPORT::StartQxtImport() {
  KessaImportState& state = ImportState();
  state.ConvertedTextTables.Reset();
  state.ProgramCopyJobs.Reset();
  state.TextTableCount = 0;
  state.PriceTableCount = 0;
  state.EanTableCount = 0;

  KessaImportLog(336, kDriver, "### STAMMDATEN IMPORT GESTARTET ####");
  state.ImportFolder = CQxEnviromentInfo::PathImportGet() + "\\" + "kessa";
  const std::string folderVar = GetVarGlobalTemp()->GetString(GVAR_IMPORT_FOLDER, "");
  if (!folderVar.empty()) state.ImportFolder = folderVar;

  KessaImportLog(346, kDriver, "---1) PRUEFUNG IMPORTDATEN");
  CollectImportFilesCSV();
  if (state.TextImportFiles.empty() && state.PriceImportFiles.empty()) {
    KessaImportLog(351, kDriver, "ABBRUCH - keine Importdateien gefunden");
    return;
  }

  KessaImportLog(355, kDriver, "---2) PRUEFUNG MAPPING TABELLEN");
  if (!CollectMappingTables()) {
    KessaImportLog(360, kDriver, "ABBRUCH - fehlende Mappingtabellen");
    return;
  }

  KessaImportLog(364, kDriver, "---3) CLEANUP EXPORTORDNER");
  if (!CleanupExportOrdner() || !CQxOsUtils::DirExists(state.ExportFolder, false)) {
    KessaImportLog(369, kDriver, "ABBRUCH - QXT Verzeichnis kann nicht erstellt werden");
    return;
  }

  KessaImportLog(373, kDriver, "---4) KONVERTIERUNG CSV-DATEIEN");
  ImportProgress progress(static_cast<long>(state.TextImportFiles.size() + state.PriceImportFiles.size()));
  for (const std::string& file : state.TextImportFiles) {
    ConvertTextFile(file);
    progress.FileDone(393, 414);
  }
  for (const std::string& file : state.PriceImportFiles) {
    ConvertPriceFile(file);
    progress.FileDone(431, 452);
  }

  KessaImportLog(455, kDriver, "---5) ERSTELLUNG PROGRAMMKOPIEN");
  KessaImportLog(456, kDriver, "Anzahl Kopien: %d", state.ProgramCopyJobs.GetRowCount());
  // The text tables were written with their EAN column emptied; the log still names each one.
  for (const std::string& table : state.ConvertedTextTables)
    KessaImportLog(461, kDriver, "Cleanup Ean Datei: %s", table);
  RunProgramCopies();

  KessaImportLog(491, kDriver, "---6) CLEANUP");
  KessaImportLog(499, kDriver, "--- IMPORT ABGESCHLOSSEN");
  KessaImportLog(500, kDriver, "GESAMT: %d | ARTTXT: %d | ARTPRIVAL: %d | EAN: %d",
                 state.TextTableCount + state.PriceTableCount + state.EanTableCount, state.TextTableCount,
                 state.PriceTableCount, state.EanTableCount);
}
