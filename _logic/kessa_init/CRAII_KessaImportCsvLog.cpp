#include "CRAII_KessaImportCsvLog.h"

#include "qx/core/CQxMc.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxDebLog.h"
#include "qx/files/QxFileWriter.h"
#include "qx/files/QxMessageBox.h"

namespace {

constexpr const char* kCaller = "CRAII_KessaImportCsvLog::CRAII_KessaImportCsvLog";

// Empties the failure list: an empty file takes its place, so a link there cannot make the host empty another file;
// nothing is done while no debug folder is set.
void EmptyFailureList() {
  const std::string debug = CQxEnviromentInfo::PathDebugGet();
  if (debug.empty()) return;
  const std::string path = CQxOsUtils::NativePath(debug + "\\failed.txt");
  QxFileWriter(path, QxFileWriter::Mode::replace).Finish();
}

}  // namespace

CRAII_KessaImportCsvLog::CRAII_KessaImportCsvLog(const std::string& text) : text_(text) {
  const CQxMc* mc = GetQxMc();
  const std::string program =
      Qx2StringFormat("%s\\_global\\_global\\bin\\debconsole.exe", mc != nullptr ? mc->PathGetManuPath() : "");
  if (CQxOsUtils::FileExists2(program, false)) {
    // The log path and the channel are two arguments, so blanks in the path cannot split it.
    CQxOsUtils::StartApp(program, {ImportLogFilePath(), "333"}, false);
  } else {
    constexpr const char* kFormat = "FEHLER: Exe not found [%s]";
    DebLog2Channel2(521, kCaller, 4504, kFormat, program);
    Zorbik_File2(522, kCaller, kFormat, program);
    QXMSGB(523, kCaller, 3, true, kFormat, program);
  }
  EmptyFailureList();
}

void ShowImportLogConsole() {
  CRAII_KessaImportCsvLog log("");
}

std::string ImportLogFilePath() {
  return GetZorbik()->GDFWF(kQxImportLogFileName);
}
