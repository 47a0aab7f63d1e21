#pragma once
// The host's temporary variables by id (id 50 holds the side of a drop: 4 left, 8 right).

#include <map>
#include <string>

#include "qx/core/QxValue.h"

class CVars {
 public:
  long GetLong(long id, long def) const;
  std::string GetString(long id, const std::string& def) const;
  double GetDouble(long id, double def) const;
  void SetLong(long id, long value) { values_[id] = value; }
  void SetString(long id, const std::string& value) { values_[id] = value; }
  void SetDouble(long id, double value) { values_[id] = value; }
  void Delete(long id) { values_.erase(id); }
  void Reset() { values_.clear(); }
  const std::map<long, QxValue>& Values() const { return values_; }

 private:
  std::map<long, QxValue> values_;
};

CVars* GetVarGlobalTemp();
