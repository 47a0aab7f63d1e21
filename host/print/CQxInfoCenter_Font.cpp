#include "qx/tables/CQxInfoCenter.h"

// Every family maps to itself; no font substitution happens here.
std::string CQxInfoCenter::FontGetFont(const std::string& family) const {
  return family;
}
