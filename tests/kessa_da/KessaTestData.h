#pragma once
// Product data for one test: tables written to a temporary data folder, one folder per program ("_global" for the
// manufacturer-wide tables), and loaded into the host's info centre, so that table lookups and global reads of the
// current scene answer from them. The folder is removed again when the object goes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "QxTempFolder.h"

// Table name (file name without ".qxt") to its rows, one "~"-separated row per line.
using KessaTables = std::map<std::string, std::string>;

class KessaTestData {
 public:
  // Tables by program folder.
  explicit KessaTestData(const std::map<std::string, KessaTables>& folders);
  KessaTestData(const KessaTestData&) = delete;
  KessaTestData& operator=(const KessaTestData&) = delete;

  // The load errors; empty when every row fitted its table.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  QxTempFolder folder_{"kessa-da-data"};
  std::vector<std::string> errors_;
};

// Registers the planning-object plug-in with the scene's host under the manufacturer's library name "kessa".
class CQxMc;
void RegisterKessaLibrary(CQxMc& mc);
