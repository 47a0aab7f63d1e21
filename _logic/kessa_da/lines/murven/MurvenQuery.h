#pragma once
// The queries of the MURVEN classes into the program's parameter tables ("-q-modellnr", "-q-artnr"): the leading
// parameters as given, every further one "". The second of the host's two flags is false only where a search asks so.

#include <string>

#include "qx/core/CPO_QX.h"
#include "qx/tables/CQxInfoCenter.h"

template <typename... Params>
std::string MurvenQuery(const CPO_QX* object, const char* query, bool secondFlag, const Params&... params) {
  return GetQxInfoCenter()->QueryTableGetInfoValue(object, query, false, secondFlag, 0, params...);
}

template <typename... Params>
std::string MurvenModelQuery(const CPO_QX* object, bool secondFlag, const Params&... params) {
  return MurvenQuery(object, "-q-modellnr", secondFlag, params...);
}
