/*
 * Process-wide registries for the host's named folders and its behaviour values, both held in maps
 * that live for the whole process. Paths are set by name through PathSet and read back through one
 * getter per name. Only the six names in kPathNames can be set, and an unset name reads as an
 * empty string. Reset empties both maps, but it does not touch any folder on disk.
 */
#include "qx/files/CQxEnviromentInfo.h"

#include <array>
#include <string_view>

#include "qx/core/CQxMc.h"
#include "qx/files/CQxOsUtils.h"

namespace {

constexpr std::array<std::string_view, 6> kPathNames = {"debug",       "import",      "temp",
                                                        "companydata", "application", "manu"};

// Function-local statics are built on first use, so they are ready even when called during another
// file's static initialisation.
std::map<std::string, std::string>& Paths() {
  static std::map<std::string, std::string> paths;
  return paths;
}

std::map<std::string, std::string>& AppValues() {
  static std::map<std::string, std::string> values;
  return values;
}

// An unknown or unset name yields an empty string, which callers treat as "no folder".
std::string PathGet(const std::string& name) {
  const auto it = Paths().find(name);
  return it == Paths().end() ? std::string() : it->second;
}

}  // namespace

std::string CQxEnviromentInfo::PathDebugGet() {
  return PathGet("debug");
}
std::string CQxEnviromentInfo::PathImportGet() {
  return PathGet("import");
}
std::string CQxEnviromentInfo::PathTempDataGet() {
  const std::string folder = PathGet("temp");
  // A host's temporary folder always exists: a configured one is made when it is first asked for.
  if (!folder.empty()) CQxOsUtils::DirExists(folder, true);
  return folder;
}
std::string CQxEnviromentInfo::PathCompanyDataGet() {
  return PathGet("companydata");
}
std::string CQxEnviromentInfo::PathApplicationGet() {
  return PathGet("application");
}
std::string CQxEnviromentInfo::PathManuGet() {
  return PathGet("manu");
}

bool CQxEnviromentInfo::PathSet(const std::string& name, const std::string& folder) {
  // Only the six listed names are stored, and setting one again overwrites it; any other name is
  // refused with false and the map is left unchanged.
  for (const auto known : kPathNames) {
    if (known == name) {
      Paths()[name] = folder;
      return true;
    }
  }
  return false;
}

// A missing key gives def, while a key stored with an empty value returns that empty value.
std::string CQxEnviromentInfo::ApplicationBehaviourGetValue(const std::string& key, const std::string& def) {
  const auto it = AppValues().find(key);
  return it == AppValues().end() ? def : it->second;
}

void CQxEnviromentInfo::ApplicationBehaviourSetValue(const std::string& key, const std::string& value) {
  AppValues()[key] = value;
}

void CQxEnviromentInfo::Reset() {
  Paths().clear();
  AppValues().clear();
}

// CQxMc's own accessor reads the same registry, so a folder set with PathSet("manu", ...) is what
// it returns.
std::string CQxMc::PathGetManuPath() const {
  return CQxEnviromentInfo::PathManuGet();
}
