// Program copies: programs that share texts and prices get a copy of every table produced for the program named in
// "KESSA-import-redirection", under their own code and in their own tables folder.

#include "KessaImportPaths.h"
#include "KessaImportState.h"
#include "KessaImportSteps.h"
#include "qx/core/QxString.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxKernelFiles.h"

void QueueProgramCopies(std::string programCode, std::string tablePath) {
  KessaImportState& state = ImportState();
  long next = state.ProgramCopyJobs.GetRowCount();
  const long row = state.RedirectionTable->FindRow(0, programCode);
  if (row < 0) return;
  CQxVectorString targets;
  SplitString(state.RedirectionTable->GetString(1, row, ""), "#", targets, false);
  const std::string fileName = CQxOsUtils::GetFileNameFromPath(tablePath);
  for (const std::string& target : targets) {
    // A target that could not stand in a path, or the program itself, gets no copy.
    if (!IsSafePathPart(target) || target == programCode) continue;
    const std::string folder = state.ExportFolder + "\\" + target + "\\tables";
    MakeExportFolder(folder);
    state.ProgramCopyJobs.Set(0, next, tablePath);
    state.ProgramCopyJobs.Set(1, next, folder + "\\" + target + fileName.substr(4));
    ++next;
  }
}

void RunProgramCopies() {
  constexpr const char* kCaller = "CSV_IMPORT::StartQxtImport";
  KessaImportState& state = ImportState();
  for (long row = 0; row < state.ProgramCopyJobs.GetRowCount(); ++row) {
    const std::string source = state.ProgramCopyJobs.GetString(0, row, "");
    const std::string target = state.ProgramCopyJobs.GetString(1, row, "");
    // The export folder was renewed for this run: a file already at the target is a table of this run.
    if (!IsBelowExportFolder(target) || !CopyFileA(source, target, true)) {
      KessaImportLog(487, kCaller, "ERROR Fehler beim Kopieren: %s nach %s", source, target);
      continue;
    }
    // Only a copy that was made counts.
    const std::string name = CQxOsUtils::GetFileNameFromPath(source);
    if (name.find("-arttxt-") != std::string::npos) {
      ++state.TextTableCount;
    } else if (name.find("-artprival-") != std::string::npos) {
      ++state.PriceTableCount;
    } else if (name.find("-ean") != std::string::npos) {
      ++state.EanTableCount;
    }
  }
}
