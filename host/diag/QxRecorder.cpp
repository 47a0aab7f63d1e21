/*
 * Collects what the host does into one process-wide instance: recorded calls, a number trace,
 * diagnostics and trace events, each kept in order of arrival. Calls and trace lists stop growing
 * once their limits are reached, while diagnostics are kept without a limit.
 */
#include "qx/diag/QxRecorder.h"

QxRecorder& QxRecorder::Get() {
  static QxRecorder recorder;
  return recorder;
}

void QxRecorder::Call(const std::string& name, std::vector<std::string> args) {
  // A call past either the per-pass limit or the overall limit is not stored; it only raises
  // droppedCalls_, so a full list can be told apart from a quiet host.
  if (callsThisPass_ >= limits_.callsPerPass || calls_.size() >= limits_.calls) {
    ++droppedCalls_;
    return;
  }
  ++callsThisPass_;
  calls_.push_back({name, std::move(args)});
}

void QxRecorder::NumberTrace(long number) {
  if (numberTrace_.size() < limits_.traceEvents) numberTrace_.push_back(number);
}

void QxRecorder::Diagnostic(long line, long handler, const std::string& method) {
  diagnostics_.push_back({line, handler, method});
}

void QxRecorder::TraceEvent(const std::string& name, std::vector<std::string> args) {
  if (trace_.size() < limits_.traceEvents) trace_.push_back({name, std::move(args)});
}

std::vector<QxRecordedCall> QxRecorder::CallsNamed(const std::string& name) const {
  std::vector<QxRecordedCall> out;
  for (const auto& call : calls_) {
    if (call.name == name) out.push_back(call);
  }
  return out;
}

// Assigning a default instance clears every list and counter and also puts the limits back to
// their defaults.
void QxRecorder::Reset() {
  *this = QxRecorder();
}
