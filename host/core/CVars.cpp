/*
 * Reads a variable by id, converted to the type asked for, and returns the caller's default when
 * the id is absent.
 */
#include "qx/core/CVars.h"

long CVars::GetLong(long id, long def) const {
  auto it = values_.find(id);
  return it == values_.end() ? def : QxValueToLong(it->second);
}

std::string CVars::GetString(long id, const std::string& def) const {
  auto it = values_.find(id);
  return it == values_.end() ? def : QxValueToString(it->second);
}

double CVars::GetDouble(long id, double def) const {
  auto it = values_.find(id);
  return it == values_.end() ? def : QxValueToDouble(it->second);
}

// One shared instance, created on the first call.
CVars* GetVarGlobalTemp() {
  static CVars vars;
  return &vars;
}
