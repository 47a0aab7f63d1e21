#pragma once
// The host's recorder: every call of a recorded host procedure with its arguments (Calls), the diagnostics reported
// through the catch-all handler (Diagnostics), the error frame's diagnostics calls in order (Trace), the line-number
// trace, log lines and message boxes, each in the order they happened.
//
// Recording is bounded so that long runs keep bounded memory: of the recorded calls, at most callsPerPass are kept
// in each evaluation pass (the host starts each pass with StartPass; planhost also starts each scenario step with
// it) and at most calls in all; calls beyond a limit are counted (DroppedCalls), not kept. The error frame's trace
// and the line-number trace keep at most traceEvents entries each.

#include <cstddef>
#include <string>
#include <vector>

struct QxRecordedCall {
  std::string name;
  std::vector<std::string> args;
};

struct QxDiagnostic {
  long line = 0;
  long handler = 0;
  std::string method;
};

struct QxRecordingLimits {
  std::size_t callsPerPass = 20000;
  std::size_t calls = 250000;
  // planhost, whose result shows neither trace, keeps none.
  std::size_t traceEvents = 250000;
};

class QxRecorder {
 public:
  static QxRecorder& Get();

  void SetLimits(const QxRecordingLimits& limits) { limits_ = limits; }
  const QxRecordingLimits& Limits() const { return limits_; }
  // A new evaluation pass (or scenario step): its calls are kept up to callsPerPass.
  void StartPass() { callsThisPass_ = 0; }
  // The calls counted but not kept because a limit was reached.
  std::size_t DroppedCalls() const { return droppedCalls_; }

  void Call(const std::string& name, std::vector<std::string> args = {});
  void Diagnostic(long line, long handler, const std::string& method);
  void Log(const std::string& line) { log_.push_back(line); }
  void Message(const std::string& text) { messages_.push_back(text); }
  void NumberTrace(long number);
  // The diagnostics calls of the error frame in order: Zorbik_AddLine2NumberFile, QXResetThrowStack, QXTC_Handle.
  void TraceEvent(const std::string& name, std::vector<std::string> args = {});

  const std::vector<QxRecordedCall>& Calls() const { return calls_; }
  const std::vector<QxDiagnostic>& Diagnostics() const { return diagnostics_; }
  const std::vector<std::string>& LogLines() const { return log_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  const std::vector<long>& NumberTraceLines() const { return numberTrace_; }
  const std::vector<QxRecordedCall>& Trace() const { return trace_; }
  // The recorded calls of one name, in order.
  std::vector<QxRecordedCall> CallsNamed(const std::string& name) const;
  void Reset();

 private:
  QxRecordingLimits limits_;
  std::size_t callsThisPass_ = 0;
  std::size_t droppedCalls_ = 0;
  std::vector<QxRecordedCall> calls_;
  std::vector<QxDiagnostic> diagnostics_;
  std::vector<std::string> log_;
  std::vector<std::string> messages_;
  std::vector<long> numberTrace_;
  std::vector<QxRecordedCall> trace_;
};
