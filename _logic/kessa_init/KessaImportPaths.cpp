/*
 * Containment tests for import output against the import state's export folder.
 */
#include "KessaImportPaths.h"

#include "KessaImportState.h"
#include "qx/files/CQxOsUtils.h"

bool IsBelowExportFolder(const std::string& path) {
  return IsBelowFolder(path, ImportState().ExportFolder);
}

bool MakeExportFolder(const std::string& folder) {
  // Containment is tested first, so a folder outside the export folder is never made.
  return IsBelowExportFolder(folder) && CQxOsUtils::DirExists(folder, true);
}

bool IsExportFolderInImportFolder() {
  const KessaImportState& state = ImportState();
  return NormalFolder(state.ExportFolder).parent_path() == NormalFolder(state.ImportFolder);
}
