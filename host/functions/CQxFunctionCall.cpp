/*
 * Keeps one process-wide registry of callbacks, reached through GetQxFunctionCallPointer. Named
 * functions are kept by manufacturer and name, and unnamed handlers sit in a list. Each
 * registration and each call is recorded. Calls go through Guarded, so an exception thrown by a
 * callback never reaches the caller.
 */
#include "qx/functions/CQxFunctionCall.h"

#include <algorithm>
#include <exception>

#include "qx/diag/QxRecorder.h"

namespace {

constexpr const char* kUnnamed = "unnamed";

// Runs a registered function; an exception leaving it becomes a diagnostic and the answer 0.
template <typename F>
long Guarded(const std::string& method, F&& call) {
  try {
    return call();
  } catch (...) {
    QxRecorder::Get().Diagnostic(0, 0, method);
    return 0;
  }
}

}  // namespace

void CQxFunctionCall::AddFunction(const std::string& manufacturer, const std::string& name, QxNamedFunction function) {
  QxRecorder::Get().Call("AddFunction", {manufacturer, name});
  // Adding a known manufacturer and name again replaces its function and keeps its place in the
  // order.
  for (auto& entry : named_) {
    if (entry.manufacturer == manufacturer && entry.name == name) {
      entry.function = function;
      return;
    }
  }
  named_.push_back({manufacturer, name, function});
}

void CQxFunctionCall::AddFunction(QxUnnamedFunction function) {
  QxRecorder::Get().Call("AddFunction", {kUnnamed});
  // A handler that is already registered is ignored, so it runs once per call.
  if (std::find(unnamed_.begin(), unnamed_.end(), function) == unnamed_.end()) unnamed_.push_back(function);
}

std::optional<long> CQxFunctionCall::CallNamed(const std::string& manufacturer, const std::string& name, long id,
                                               CPO_QX* object) {
  // An empty manufacturer matches the first entry with this name, in the order of registration.
  const auto it = std::find_if(named_.begin(), named_.end(), [&](const NamedFunction& entry) {
    return entry.name == name && (manufacturer.empty() || entry.manufacturer == manufacturer);
  });
  if (it == named_.end()) return std::nullopt;
  QxRecorder::Get().Call("FunctionCall", {it->manufacturer, name, std::to_string(id)});
  // The function is copied before it is called because it may add functions, and push_back could
  // move named_ and invalidate it.
  const QxNamedFunction function = it->function;
  // Nullopt means the name is not registered; 0 can mean the function answered 0 or that it threw.
  return Guarded(name, [&] { return function(id, object); });
}

long CQxFunctionCall::CallUnnamed(long id, long value) {
  QxRecorder::Get().Call("FunctionCall", {kUnnamed, std::to_string(id), std::to_string(value)});
  long answer = 0;
  // A handler may register further handlers while it runs; only those present at the start are called.
  const std::vector<QxUnnamedFunction> handlers = unnamed_;
  // Only the last handler's answer is returned; with no handlers the answer is 0.
  for (const QxUnnamedFunction handler : handlers) answer = Guarded(kUnnamed, [&] { return handler(id, value); });
  return answer;
}

void CQxFunctionCall::Reset() {
  named_.clear();
  unnamed_.clear();
}

CQxFunctionCall* CQxFunctionCallController::GetQxFunctionCallPointer() {
  // A function-local static, built on the first call and shared by every caller.
  static CQxFunctionCall registry;
  return &registry;
}
