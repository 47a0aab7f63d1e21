/*
 * Loads the plug-in once per test program, binds it as a host does, and keeps a record of what
 * that binding did. The rest gives each import test a throwaway world. KessaInitPlugin::Get runs
 * Load through a function-local static. The first caller therefore pays for dlopen and binding,
 * and every later test sees the same recorded calls and registry. Each KessaImportTest creates a
 * unique temporary root with import, debug and data folders, points the host environment at them,
 * writes the default mapping tables and clears the recorder. Its destructor resets the environment
 * and deletes the root. Imports run through the host's registry with id 200 and the import folder
 * in global variable 4001001.
 */
#include "KessaInitPlugin.h"

#include <dlfcn.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "qx/core/CVars.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxDebLog.h"
#include "qx/tables/CQxInfoCenter.h"

namespace fs = std::filesystem;

namespace {

KessaInitPlugin Load() {
  KessaInitPlugin lib;
  lib.path = std::string(KESSA_BIN_DIR) + "/libkessa_init.so";
  lib.handle = dlopen(lib.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (lib.handle == nullptr) {
    ADD_FAILURE() << "cannot load " << lib.path << ": " << dlerror();
    // Get would otherwise hand out a library without a handle; aborting ends the whole test
    // program instead of letting every later test fail on it.
    std::abort();
  }
  auto bind = reinterpret_cast<void (*)(CQxMc*)>(dlsym(lib.handle, "SetQxMcPointer"));
  if (bind == nullptr) {
    ADD_FAILURE() << "libkessa_init.so does not export SetQxMcPointer";
    std::abort();
  }
  // Static, so the controller pointer handed to the library stays valid after Load returns.
  static CQxMc hostMc;
  // The current controller is saved here and restored after binding, so later tests do not inherit
  // hostMc as the active controller.
  CQxMc* previous = GetQxMc();
  // The reset before binding makes bindingCalls hold only the three bindings' calls; the reset
  // after it gives the first test an empty recorder.
  QxRecorder::Get().Reset();
  bind(&hostMc);
  bind(nullptr);
  bind(&hostMc);
  lib.bindingCalls = QxRecorder::Get().Calls();
  const CQxFunctionCall* registry = CQxFunctionCallController::GetQxFunctionCallPointer();
  lib.named = registry->NamedFunctions();
  lib.unnamedCount = registry->UnnamedCount();
  _SetQxMc(previous);
  QxRecorder::Get().Reset();
  return lib;
}

}  // namespace

const KessaInitPlugin& KessaInitPlugin::Get() {
  static const KessaInitPlugin lib = Load();
  return lib;
}

long CallKessa(const std::string& name, long id) {
  // Forces loading and binding before the lookup, so the plug-in's functions are registered even
  // when no fixture ran first.
  KessaInitPlugin::Get();
  const auto answer = CQxFunctionCallController::GetQxFunctionCallPointer()->CallNamed("kessa", name, id, nullptr);
  EXPECT_TRUE(answer.has_value()) << name << " is not registered";
  // Answers -1 when the name is not registered, after the failed expectation has been reported.
  return answer.value_or(-1);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps each "\n" as one byte; the temporary stream flushes and closes at the end of
  // the statement.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

KessaImportTest::KessaImportTest() {
  KessaInitPlugin::Get();
  // mkdtemp replaces the XXXXXX in place, so it needs this writable copy; std::string::data() is
  // non-const since C++17.
  std::string pattern = (fs::temp_directory_path() / "kessa-import-XXXXXX").string();
  root = mkdtemp(pattern.data());
  importDir = root / "import";
  // The export folder lies inside the import folder, so the import writes its tables below the
  // folder it reads.
  exportDir = importDir / "EXPORT";
  debugDir = root / "debug";
  dataDir = root / "data";
  fs::create_directories(importDir);
  fs::create_directories(debugDir);
  CQxEnviromentInfo::Reset();
  CQxEnviromentInfo::PathSet("debug", debugDir.string());
  CQxEnviromentInfo::PathSet("manu", (root / "manu").string());
  CQxOsUtils::SetStartAppEnabled(false);
  CDebLogManager::m_bIsOn = false;
  // Defaults for every import test: buying group XYZ maps to 07, and ABCD's tables are copied to
  // EFGH and IJKL; tests override these by calling again.
  SetMappingTables("XYZ~07\n", "ABCD~EFGH#IJKL\n");
  QxRecorder::Get().Reset();
}

KessaImportTest::~KessaImportTest() {
  CQxEnviromentInfo::Reset();
  CDebLogManager::m_bIsOn = false;
  std::error_code ec;
  // The error_code overload keeps a failing cleanup from throwing out of the destructor.
  fs::remove_all(root, ec);
}

void KessaImportTest::SetMappingTables(const std::string& buyingGroups, const std::string& redirection) {
  const fs::path tables = dataDir / "_global" / "tables";
  // Old tables are removed first, so an empty argument really leaves that table out instead of
  // keeping an earlier one.
  fs::remove_all(tables);
  fs::create_directories(tables);
  if (!buyingGroups.empty()) WriteFile(tables / "KESSA-import-buyinggroups.qxt", buyingGroups);
  if (!redirection.empty()) WriteFile(tables / "KESSA-import-redirection.qxt", redirection);
  GetQxInfoCenter()->LoadProductData(dataDir.string());
}

void KessaImportTest::RunImport() {
  GetVarGlobalTemp()->SetString(4001001, importDir.string());
  EXPECT_EQ(CallKessa("produktion_function_call_import_prices", 200), 0);
}

void KessaImportTest::RunImportWithoutRootRights() {
  // Only root reads files whose permissions are none; for any other user a plain run already meets
  // the test's precondition.
  if (geteuid() != 0) {
    RunImport();
    return;
  }
  // The child runs as another user and must enter these folders and write the log, so the
  // temporary root, import and debug folders get every permission bit.
  for (const fs::path& folder : {root, importDir, debugDir}) fs::permissions(folder, fs::perms::all);
  GetVarGlobalTemp()->SetString(4001001, importDir.string());
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child == 0) {
    // Supplementary groups are dropped first, then the gid, then the uid, because after setuid the
    // process can no longer change the others; exit code 3 reports a failed switch.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
    const auto answer = CQxFunctionCallController::GetQxFunctionCallPointer()->CallNamed(
        "kessa", "produktion_function_call_import_prices", 200, nullptr);
    // _exit keeps the forked copy from running the parent's static destructors and atexit
    // handlers; code 4 means the function was missing or did not answer 0.
    _exit(answer == std::optional<long>(0) ? 0 : 4);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "3: the child could not become an unprivileged user; 4: the import failed";
}

std::vector<std::string> KessaImportTest::ImportLogFile() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(debugDir / "333_QxtImport.txt"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> KessaImportTest::ImportLog() const {
  std::vector<std::string> lines;
  const std::string prefix = "[333] ";
  for (const auto& line : QxRecorder::Get().LogLines()) {
    // rfind at position 0 is a prefix test: lines of other channels are dropped, and the "[333] "
    // tag is cut off the kept ones.
    if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
  }
  return lines;
}

bool KessaImportTest::Logged(const std::string& entry) const {
  const auto lines = ImportLog();
  return std::find(lines.begin(), lines.end(), entry) != lines.end();
}

std::vector<std::string> KessaImportTest::FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // The error_code overloads make a missing folder give an empty list instead of throwing.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory()) files.push_back(fs::relative(it->path(), folder).string());
  }
  // Sorted, so the comparisons do not depend on the order in which the file system lists entries.
  std::sort(files.begin(), files.end());
  return files;
}
