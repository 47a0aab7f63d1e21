#pragma once
// A surcharge order position the host creates under an object: model number, ".", and the surcharge article. A
// position without a surcharge article or for a quantity below 1 would be an order line for nothing, so none is
// requested then (and the host removes one an earlier pass made).

#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

struct KessaSurcharge {
  std::string model;
  std::string article;
  KessaChildId id;
  long quantity = 1;
  bool secondFlag = true;

  CPO_QX* Order(CPO_QX* object) const;
};
