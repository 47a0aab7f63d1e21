#pragma once
// The manufacturer's name and the stamp every own base puts on a new object: the host's manufacturer name and the
// manufacturer attribute both read "kessa".

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

inline constexpr char kKessaManufacturer[] = "kessa";

inline void StampKessaManufacturer(CPO_QX& object) {
  object.SetManufacturerName(kKessaManufacturer);
  object.AddString(ATTR_MANUFACTURER, kKessaManufacturer, true);
}
