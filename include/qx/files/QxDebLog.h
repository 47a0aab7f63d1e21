#pragma once
// The host's debug-log channels and diagnostics file. A debug-log line is written only while the debug log is
// switched on (CDebLogManager::m_bIsOn); it is recorded as "[<channel>] <line> <caller>: <text>", and a line of
// channel 333 is also appended as "<line> <caller>: <text>" to "333_QxtImport.txt" in the debug folder (made when
// missing; nothing is written while no debug folder is set). Zorbik_File2 lines are always recorded, as
// "[zorbik] <line> <caller>: <text>". Formats follow QxFormat.

#include <string>

#include "qx/files/QxFormat.h"

class CDebLogManager {
 public:
  // The debug-log switch; off at start.
  static bool m_bIsOn;
  static bool GetIsOn() { return m_bIsOn; }
};

// The channel whose lines go to the import log file, and that file's name in the debug folder.
inline constexpr long kQxImportLogChannel = 333;
inline constexpr const char* kQxImportLogFileName = "333_QxtImport.txt";

void QxDebLogWrite(long line, const std::string& caller, long channel, const std::string& text);
void QxZorbikFileWrite(long line, const std::string& caller, const std::string& text);

template <typename... Args>
void DebLog2Channel2(long line, const std::string& caller, long channel, const std::string& format,
                     const Args&... args) {
  if (!CDebLogManager::m_bIsOn) return;
  QxDebLogWrite(line, caller, channel, QxFormat(format, args...));
}

template <typename... Args>
void Zorbik_File2(long line, const std::string& caller, const std::string& format, const Args&... args) {
  QxZorbikFileWrite(line, caller, QxFormat(format, args...));
}
