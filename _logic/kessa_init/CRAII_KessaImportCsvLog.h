#pragma once
// CRAII_KessaImportCsvLog: opens the import-log console for the time of its scope. The constructor starts the
// host's console program on the import log file and channel 333, or reports that the program is missing, and in
// both cases empties the host's failure list ("failed.txt" in the debug folder). The destructor does nothing.

#include <string>

class CRAII_KessaImportCsvLog {
 public:
  explicit CRAII_KessaImportCsvLog(const std::string& text);

 private:
  std::string text_;
};

// Opens the import-log console once.
void ShowImportLogConsole();
// The full path of the import log file "333_QxtImport.txt" in the host's debug folder.
std::string ImportLogFilePath();
