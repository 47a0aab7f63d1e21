#pragma once
// The custom-cut and option surcharges of the TIRN pieces: an order position over the object's box whose article
// number is "Z" followed by the cut article, with the quantity given and kind 0. Null when the host gives none.

#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

CPO_QX* OrderTirnCut(CPO_QX* object, KessaChildId id, const std::string& article, long quantity = 1);

// A size below its maximum (the global double given) asks for a cut.
bool TirnBelowMaximum(const CPO_QX& object, long maximumId, double size);
