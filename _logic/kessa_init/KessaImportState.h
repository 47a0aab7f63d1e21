#pragma once
// The state of the master-data import, one instance per loaded plug-in. The folders and mapping tables are set
// again by every run; the lists, the copy jobs and the counters are emptied at its start (the two file lists by
// CollectImportFilesCSV). Runs never overlap: the host calls the plug-in on one thread, one call at a time.

#include <string>

#include "qx/core/QxTypes.h"
#include "qx/files/CWyStringDataTable.h"
#include "qx/files/QxDebLog.h"
#include "qx/tables/CQXTable.h"

struct KessaImportState {
  std::string ImportFolder;                    // folder scanned for CSV files
  std::string ExportFolder;                    // ImportFolder + "\EXPORT": one folder per program code
  CQxVectorString TextImportFiles;             // text CSV files ("arttxt-" in the name)
  CQxVectorString PriceImportFiles;            // price CSV files ("artprival-" in the name)
  const CQXTable* BuyingGroupTable = nullptr;  // "KESSA-import-buyinggroups", owned by the host
  const CQXTable* RedirectionTable = nullptr;  // "KESSA-import-redirection", owned by the host
  CQxVectorString ConvertedTextTables;         // text tables written (already cleaned), logged in step 5
  CWyStringDataTable ProgramCopyJobs;          // column 0 source path, column 1 target path
  long TextTableCount = 0;
  long PriceTableCount = 0;
  long EanTableCount = 0;
};

KessaImportState& ImportState();

// A line of the import log: debug channel 333 (written while the debug log is on).
template <typename... Args>
void KessaImportLog(long line, const char* caller, const std::string& format, const Args&... args) {
  DebLog2Channel2(line, caller, kQxImportLogChannel, format, args...);
}
