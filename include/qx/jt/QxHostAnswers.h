#pragma once
// QxHostAnswers: the configurable answers of the host procedures that only record their call. A test or a scenario
// sets the answer of a procedure by its name, for every object or for one object (by its GUID; the object's own
// answer wins); a procedure without a set answer gives its documented default. An answer is a list of values,
// for procedures with several results (four roof values, two mouse steps). An answer naming an object holds its
// GUID. A hook set for a procedure runs inside each call with the called object, so a test can look at the object
// while the host works on it or change it the way the host would.

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/core/QxValue.h"

// The kind of answer a procedure gives: a flag, a whole number, a fixed count of numbers, or an object (by GUID).
enum class QxAnswerKind { kFlag, kWhole, kNumbers, kObject };

struct QxAnswerForm {
  QxAnswerKind kind = QxAnswerKind::kFlag;
  std::size_t count = 1;  // the number of values of kNumbers
};

class QxHostAnswers {
 public:
  using Hook = std::function<void(CPO_QX*)>;

  static QxHostAnswers& Get();
  // The form of the answer of a recorded procedure that answers; null for any other name. Lets answers given from
  // outside (a scenario) be checked before they are set.
  static const QxAnswerForm* AnswerFormOf(const std::string& call);

  // The answer for every object.
  template <typename T>
  void Set(const std::string& call, const T& value) {
    SetValues(call, {ToValue(value)});
  }
  // The answer for one object.
  template <typename T>
  void SetFor(const CPO_QX* object, const std::string& call, const T& value) {
    SetValuesFor(object, call, {ToValue(value)});
  }
  void SetValues(const std::string& call, std::vector<QxValue> values);
  void SetValuesFor(const CPO_QX* object, const std::string& call, std::vector<QxValue> values);
  void SetHook(const std::string& call, Hook hook);
  void Reset();

  // The answer for the object (its own, else the general one); null when none is set.
  const std::vector<QxValue>* Find(const std::string& call, const CPO_QX* object) const;
  // Whether a false answer is set for the object: the procedure then declines and changes nothing.
  bool Declined(const std::string& call, const CPO_QX* object) const;
  bool Bool(const std::string& call, const CPO_QX* object, bool def) const;
  long Long(const std::string& call, const CPO_QX* object, long def) const;
  double Double(const std::string& call, const CPO_QX* object, double def, std::size_t index = 0) const;
  std::string String(const std::string& call, const CPO_QX* object, const std::string& def) const;
  // The object the answer names by GUID, when it is in the scene; null otherwise.
  CPO_QX* Object(const std::string& call, const CPO_QX* object) const;
  void RunHook(const std::string& call, CPO_QX* object) const;

 private:
  template <typename T>
  static QxValue ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return QxValue(value ? 1L : 0L);
    } else if constexpr (std::is_integral_v<T>) {
      return QxValue(static_cast<long>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      return QxValue(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<T, const CPO_QX*>) {
      return QxValue(value == nullptr ? std::string() : static_cast<const CPO_QX*>(value)->GetGUID());
    } else {
      return QxValue(std::string(value));
    }
  }

  std::map<std::string, std::vector<QxValue>> general_;
  std::map<std::pair<std::string, std::string>, std::vector<QxValue>> perObject_;  // (GUID, call)
  std::map<std::string, Hook> hooks_;
};
