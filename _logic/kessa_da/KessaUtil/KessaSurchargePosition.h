#pragma once
// A surcharge order position the host creates under an object: model number, ".", and the surcharge article. The
// surcharge is ordered with the quantity given, 0 included: a counted quantity of 0 is still an order line the
// manufacturer's pricing sees. Without a surcharge article nothing is ordered (and the host removes a position an
// earlier pass made), unless the rule orders the surcharge whatever its article (`evenWithoutArticle`).

#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

struct KessaSurcharge {
  std::string model;
  std::string article;
  KessaChildId id;
  long quantity = 1;
  bool secondFlag = true;
  bool evenWithoutArticle = false;

  CPO_QX* Order(CPO_QX* object) const;
};
