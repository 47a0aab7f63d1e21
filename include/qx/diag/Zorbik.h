#pragma once
// The host's diagnostics: the line-number trace switch, the throw stack and the catch-all handler that plug-ins
// report caught errors to; and the time-stamp log.

#include <string>

class CZorbik {
 public:
  bool IsLineNumberLog() const { return lineNumberLog_; }
  void SetLineNumberLog(bool on) { lineNumberLog_ = on; }
  // The full path of a file in the host's debug folder; "" while no debug folder is set. The call is recorded.
  std::string GDFWF(const std::string& fileName) const;

 private:
  bool lineNumberLog_ = false;
};

CZorbik* GetZorbik();
void Zorbik_AddLine2NumberFile(long number);
void QXResetThrowStack();
// Reports an error a plug-in caught: the line reached, the handler line, "Class::Method", -1 and "".
void QXTC_Handle(long line, long handlerLine, const std::string& method, long code = -1, const std::string& text = "");
void LogJTFStamp(const std::string& text);
// A time stamp with the level and the line number the caller gives, its "Class::Method" text and a detail text.
void LogJTFStamp2(long level, long line, const std::string& caller, const std::string& detail);
// A time stamp of a caller that gives no level and line number (both 0).
void LogJTFStamp2(const std::string& caller, const std::string& detail);
