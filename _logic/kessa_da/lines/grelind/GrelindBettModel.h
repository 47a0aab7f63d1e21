#pragma once
// The model number of the GRELIND bed and shelf element, by the program's model search tag:
//   "KORPUS_ABSETZUNG"        carcass, set-off
//   "KORPUS_ABSETZUNG_GRIFF"  carcass, set-off, handle type
//   "KORPUS_UNI_GRIFF"        carcass, carcass, handle type
// Any other tag asks nothing and gives no model number; a query without a match gives none either.

#include <string>

#include "qx/core/CPO_QX.h"

std::string GrelindBettModelNumber(const CPO_QX* object, const std::string& tag, const std::string& carcass,
                                   const std::string& setOff, const std::string& handleType);
