#pragma once
// The custom-cut and option surcharges of the TIRN pieces and the program values they come from:
// - OrderTirnCut: an order position over the object's box whose article number is "Z" followed by the cut article,
//   with the quantity given and kind 0; null when the host gives none.
// - TirnCutArticle: a cut or option article of the program (a CTP column, row "GLOBAL"); "" when it has none.
// - TirnCrownValue: a size of the crown passe-partout (height, overhang) of a crown type; 0 when it has none.
// - TirnBelowMaximum: a size below its maximum (the global double given) asks for a cut.

#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

CPO_QX* OrderTirnCut(CPO_QX* object, KessaChildId id, const std::string& article, long quantity = 1);
std::string TirnCutArticle(const CPO_QX* object, const char* column);
double TirnCrownValue(const CPO_QX* object, const char* column, const std::string& crownType);
bool TirnBelowMaximum(const CPO_QX& object, long maximumId, double size);
