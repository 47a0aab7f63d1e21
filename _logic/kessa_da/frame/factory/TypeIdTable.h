#pragma once
// The factory's table: every own type id with the function that makes an object of its class. Makers allocate
// without throwing, so an allocation that fails yields null; an error raised by a constructor passes to the caller
// after the object's memory is released.

#include "qx/core/CPO_QX.h"

struct KessaTypeEntry {
  long typeId;
  CPO_QX* (*make)();
};

// The entry of a type id, or null when the id names no class (outside 4000100 to 4000286, or 4000106, 4000224).
const KessaTypeEntry* FindKessaType(long typeId);
