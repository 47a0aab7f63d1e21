#pragma once
// The argument texts of a recorded host call, as tests and planhost's result see them: an object as its GUID
// ("null" for none), numbers as Qx2String writes them, flags as "true"/"false", points as "x,y,z" and a placement
// matrix as its sixteen values row by row; and the recording of a host procedure's call.

#include <string>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/core/QxTypes.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/QxHostAnswers.h"

namespace qxcall {

std::string Text(const CPO_QX* object);
std::string Text(const std::string& text);
std::string Text(const char* text);
std::string Text(bool flag);
std::string Text(int value);
std::string Text(long value);
std::string Text(double value);
std::string Text(const QxPoint& point);
std::string Text(const QxPoint* point);  // "null" for none
std::string Text(const double (*matrix)[4]);
std::string Text(const CQxVectorString& list);  // "[a,b]"

// The texts of a whole argument list, in order.
template <typename... Values>
std::vector<std::string> Args(const Values&... values) {
  return {Text(values)...};
}

// Records a call of a host procedure on an object with its arguments, then runs the hook set for it.
template <typename... Values>
void Record(const std::string& name, CPO_QX* object, const Values&... values) {
  QxRecorder::Get().Call(name, Args(static_cast<const CPO_QX*>(object), values...));
  QxHostAnswers::Get().RunHook(name, object);
}

}  // namespace qxcall
