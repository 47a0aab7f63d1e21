#pragma once
// CQxFunctionCall: the host-function registry. Plug-ins register named functions under a manufacturer and a name,
// called with an id and a planning object, and unnamed handlers, called with an id and a second long for every
// event the host raises. The host (planhost's "call" step) calls them through CallNamed and CallUnnamed.
//
// - Every AddFunction is recorded: call "AddFunction" with (manufacturer, name) or ("unnamed").
// - A named function registered again under the same manufacturer and name replaces the earlier one in its place.
// - An unnamed handler that is registered already is kept once, so an event runs it once.
// - Every call is recorded: "FunctionCall" with (manufacturer, name, id) or ("unnamed", id, value).
// - An exception that escapes a function is caught here and recorded as a diagnostic with line 0, handler 0 and
//   the function's name ("unnamed" for an unnamed handler); the call then answers 0 and the host goes on.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CPO_QX;

using QxNamedFunction = long (*)(long id, CPO_QX* object);
using QxUnnamedFunction = long (*)(long id, long value);

class CQxFunctionCall {
 public:
  struct NamedFunction {
    std::string manufacturer;
    std::string name;
    QxNamedFunction function = nullptr;
  };

  // ---- Plug-in side ----------------------------------------------------------------------------------------
  void AddFunction(const std::string& manufacturer, const std::string& name, QxNamedFunction function);
  void AddFunction(QxUnnamedFunction function);

  // ---- Host side -------------------------------------------------------------------------------------------
  // Calls the function registered under the manufacturer and name (an empty manufacturer: the first registered
  // under the name by any manufacturer) and answers its result; nullopt when no such function is registered.
  std::optional<long> CallNamed(const std::string& manufacturer, const std::string& name, long id, CPO_QX* object);
  // Calls every unnamed handler in registration order; answers the last handler's result, 0 without a handler.
  long CallUnnamed(long id, long value);

  // The named functions in registration order, and the number of unnamed handlers kept.
  const std::vector<NamedFunction>& NamedFunctions() const { return named_; }
  std::size_t UnnamedCount() const { return unnamed_.size(); }
  // Forgets every registration.
  void Reset();

 private:
  std::vector<NamedFunction> named_;
  std::vector<QxUnnamedFunction> unnamed_;
};

class CQxFunctionCallController {
 public:
  // The process-wide registry.
  static CQxFunctionCall* GetQxFunctionCallPointer();
};
