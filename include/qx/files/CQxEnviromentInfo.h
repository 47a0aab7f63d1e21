#pragma once
// CQxEnviromentInfo: the host's configured folders and application-behaviour values. Both are stores the host
// fills before it calls the plug-ins (planhost from the scenario's settings.paths and settings.app); an unset
// folder or value reads as the empty text (a value's caller default).

#include <map>
#include <string>

class CQxEnviromentInfo {
 public:
  static std::string PathDebugGet();        // "debug": debug logs, the import log, the failure list
  static std::string PathImportGet();       // "import": the base folder of master-data imports
  static std::string PathTempDataGet();     // "temp": temporary files; made when missing
  static std::string PathCompanyDataGet();  // "companydata": the company's data folder
  static std::string PathApplicationGet();  // "application": the application folder
  static std::string PathManuGet();         // "manu": the manufacturers' data folder

  // Sets a folder by the name given above; false (and nothing set) for an unknown name.
  static bool PathSet(const std::string& name, const std::string& folder);

  static std::string ApplicationBehaviourGetValue(const std::string& key, const std::string& def);
  static void ApplicationBehaviourSetValue(const std::string& key, const std::string& value);

  // Forgets every folder and value.
  static void Reset();
};
