/*
 * Plain functions that the host's diagnostic and logging calls land on, each forwarding to the
 * process-wide QxRecorder instead of writing anywhere. Most also add a trace event carrying their
 * arguments as text. QXTC_Handle additionally tells the current CQxMc, when there is one, that an
 * error was reported, and GetZorbik hands out one shared CZorbik.
 */
#include "qx/diag/Zorbik.h"

#include "qx/core/CQxMc.h"
#include "qx/diag/QxRecorder.h"

// A function-local static: one CZorbik for the whole process, built on the first call.
CZorbik* GetZorbik() {
  static CZorbik zorbik;
  return &zorbik;
}

void Zorbik_AddLine2NumberFile(long number) {
  QxRecorder::Get().NumberTrace(number);
  QxRecorder::Get().TraceEvent("Zorbik_AddLine2NumberFile", {std::to_string(number)});
}

void QXResetThrowStack() {
  QxRecorder::Get().TraceEvent("QXResetThrowStack");
}

void QXTC_Handle(long line, long handlerLine, const std::string& method, long code, const std::string& text) {
  QxRecorder::Get().Diagnostic(line, handlerLine, method);
  QxRecorder::Get().TraceEvent("QXTC_Handle",
                               {std::to_string(line), std::to_string(handlerLine), method, std::to_string(code), text});
  // With no current CQxMc the diagnostic is still recorded; only the error note is skipped.
  if (CQxMc* mc = GetQxMc()) mc->NoteErrorReported();
}

void LogJTFStamp(const std::string& text) {
  // This form only logs the text; unlike the four-argument form it adds no trace event.
  QxRecorder::Get().Log(text);
}

void LogJTFStamp2(long level, long line, const std::string& caller, const std::string& detail) {
  QxRecorder::Get().Log(caller + " " + detail);
  QxRecorder::Get().TraceEvent("LogJTFStamp2", {std::to_string(level), std::to_string(line), caller, detail});
}

void LogJTFStamp2(const std::string& caller, const std::string& detail) {
  // Level and line are recorded as 0 in the trace event.
  LogJTFStamp2(0, 0, caller, detail);
}
