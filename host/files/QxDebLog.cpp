/*
 * Debug logging that always goes to QxRecorder and, for the import channel only, is also appended
 * to a file in the configured debug folder. The file is written only when a debug folder is set,
 * and that folder is created when it is missing. CZorbik's GDFWF records its call and reports
 * where a named debug file would go.
 */
#include "qx/files/QxDebLog.h"

#include "qx/diag/QxRecorder.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/files/QxFileWriter.h"

bool CDebLogManager::m_bIsOn = false;

namespace {

std::string DebugFilePath(const std::string& fileName) {
  const std::string folder = CQxEnviromentInfo::PathDebugGet();
  // With no debug folder configured the path is empty, and callers then write nothing.
  return folder.empty() ? std::string() : CQxOsUtils::NativePath(folder + "/" + fileName);
}

// Appends one line to the file; a link in its place is not followed.
void AppendLine(const std::string& path, const std::string& text) {
  QxFileWriter out(path, QxFileWriter::Mode::append);
  out.Append(text);
  out.Append('\n');
  out.Finish();
}

}  // namespace

void QxDebLogWrite(long line, const std::string& caller, long channel, const std::string& text) {
  const std::string entry = std::to_string(line) + " " + caller + ": " + text;
  QxRecorder::Get().Log(std::string("[").append(std::to_string(channel)).append("] ").append(entry));
  // Every entry reaches the recorder, but only the import channel also goes to the file.
  if (channel != kQxImportLogChannel) return;
  const std::string path = DebugFilePath(kQxImportLogFileName);
  // The debug folder is created when missing; if it cannot be made, the line is skipped silently.
  if (path.empty() || !CQxOsUtils::DirExists(CQxEnviromentInfo::PathDebugGet(), true)) return;
  AppendLine(path, entry);
}

void QxZorbikFileWrite(long line, const std::string& caller, const std::string& text) {
  QxRecorder::Get().Log("[zorbik] " + std::to_string(line) + " " + caller + ": " + text);
}

std::string CZorbik::GDFWF(const std::string& fileName) const {
  QxRecorder::Get().Call("GDFWF", {fileName});
  // The result is empty when no debug folder is configured.
  return DebugFilePath(fileName);
}
