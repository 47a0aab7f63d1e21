#pragma once
// The folders a run reads from. A scenario's relative paths (its product data folder, the host's folders, the
// application's export folders, folders handed to the plug-ins in host variables, the files the run writes) are read
// against the scenario file's own folder, as build tools read the paths in their input files, so a scenario gives
// the same result from whatever folder planhost is started in. The bundled product data is found from where
// planhost was built or where it runs, never from the working folder.

#include <string>

// While it lives, the working folder is the scenario file's folder (unchanged for a file named without a folder);
// the previous working folder comes back when it goes, also after an error. Throws PlanhostError when the folder
// cannot be entered.
class ScenarioFolder {
 public:
  explicit ScenarioFolder(const std::string& scenarioFile);
  ~ScenarioFolder();
  ScenarioFolder(const ScenarioFolder&) = delete;
  ScenarioFolder& operator=(const ScenarioFolder&) = delete;

 private:
  int previous_ = -1;  // the previous working folder, open for returning to it
};

// The bundled product data: the folder named when planhost was built (the source tree's data/kessa) while it exists,
// else data/kessa of the tree the program's folder lies in (the build puts planhost in <tree>/build/<preset>/bin), else
// the built-in name, which the data loader then reports as not found.
std::string BundledDataFolder(const std::string& builtIn, const std::string& programFolder);
