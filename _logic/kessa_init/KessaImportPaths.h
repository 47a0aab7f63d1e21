#pragma once
// Path rules of the master-data import. Names from the import folder and codes from the mapping tables become
// folder and file names below the export folder; these tests keep every output inside it.

#include <string>

#include "KessaPathRules.h"

// Whether the path lies below the export folder, with "\" and "/" as separators and "." and ".." resolved.
bool IsBelowExportFolder(const std::string& path);
// Makes a folder below the export folder (parents included); false for a path outside it or when it cannot be made.
bool MakeExportFolder(const std::string& folder);
// Whether the export folder lies directly in the import folder.
bool IsExportFolderInImportFolder();
