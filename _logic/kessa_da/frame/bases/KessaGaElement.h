#pragma once
// The marks the base-and-attachment master bases put on a new object: the host's long 21209 with the value 7 and the
// key of a base-and-attachment element. Their meaning is the host's.

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

inline void MarkKessaGaElement(CPO_QX& object) {
  object.AddLong(ATTR_LONG_21209, 7, true);
  object.AddKey(KEY_GA_ELEMENT);
}
