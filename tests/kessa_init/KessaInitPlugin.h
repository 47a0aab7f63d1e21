#pragma once
// The initialisation plug-in as the host sees it: libkessa_init.so loaded with dlopen and bound the way a host
// binds it, plus a scratch world for the master-data import (import folder, debug folder, product data with the
// two mapping tables) in a temporary folder.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "QxTestScene.h"
#include "qx/diag/QxRecorder.h"
#include "qx/functions/CQxFunctionCall.h"

struct KessaInitPlugin {
  // Loads the library once per test program and binds it: SetQxMcPointer with a scene controller, with null and
  // with the controller again. The recorded calls and the registry as that binding left them are kept here.
  static const KessaInitPlugin& Get();

  std::string path;
  void* handle = nullptr;
  std::vector<QxRecordedCall> bindingCalls;
  std::vector<CQxFunctionCall::NamedFunction> named;
  std::size_t unnamedCount = 0;
};

// Calls a named function of the plug-in through the host's registry (under "kessa"); fails when it is missing.
long CallKessa(const std::string& name, long id);

// Writes a file, creating its folder.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// A test of the master-data import: a fresh scene, a temporary world and the host's folders pointing into it.
class KessaImportTest : public ::testing::Test {
 protected:
  KessaImportTest();
  ~KessaImportTest() override;

  // The mapping tables ("~" cells, "\n" rows) written to the product data and loaded; an empty text leaves the
  // table out.
  void SetMappingTables(const std::string& buyingGroups, const std::string& redirection);
  void AddCsv(const std::string& name, const std::string& bytes) { WriteFile(importDir / name, bytes); }
  // Runs "produktion_function_call_import_prices" with id 200 on the import folder (host variable 4001001).
  void RunImport();
  // The same, run so that a file without read rights cannot be read: as root (who reads every file) in a child
  // process that has become an unprivileged user. Its log is then only in the import log file (ImportLogFile).
  void RunImportWithoutRootRights();
  // The lines of debug channel 333 recorded so far, each "<line> <caller>: <text>".
  std::vector<std::string> ImportLog() const;
  bool Logged(const std::string& entry) const;
  // The lines of the import log file "333_QxtImport.txt" in the debug folder.
  std::vector<std::string> ImportLogFile() const;
  // The files below a folder, as paths relative to it, sorted.
  static std::vector<std::string> FilesBelow(const std::filesystem::path& folder);

  QxTestScene scene;
  std::filesystem::path root;
  std::filesystem::path importDir;
  std::filesystem::path exportDir;
  std::filesystem::path debugDir;
  std::filesystem::path dataDir;
};
