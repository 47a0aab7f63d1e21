#include "RunFolders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "PlanhostError.h"

namespace fs = std::filesystem;

ScenarioFolder::ScenarioFolder(const std::string& scenarioFile) {
  const fs::path folder = fs::path(scenarioFile).parent_path();
  if (folder.empty()) return;
  // O_PATH: the way back needs no read permission and survives the old folder being renamed.
  previous_ = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (previous_ < 0 || chdir(folder.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    if (previous_ >= 0) close(previous_);
    throw PlanhostError(scenarioFile + ": cannot enter the scenario's folder: " + reason);
  }
}

ScenarioFolder::~ScenarioFolder() {
  if (previous_ < 0) return;
  // Nothing sensible is left to do when the way back has gone; the run's result is already written.
  [[maybe_unused]] const int returned = fchdir(previous_);
  close(previous_);
}

std::string BundledDataFolder(const std::string& builtIn, const std::string& programFolder) {
  std::error_code ec;
  if (fs::is_directory(builtIn, ec)) return builtIn;
  const fs::path tree = fs::path(programFolder).parent_path().parent_path().parent_path();
  const fs::path beside = tree / "data" / "kessa";
  if (fs::is_directory(beside, ec)) return beside.string();
  return builtIn;
}
