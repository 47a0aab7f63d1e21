#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Headboard of the combination bed; carries its type id as a key.
class C_KESSA_KOMBIBETT_KOPFTEIL : public C_KESSA_JT {
 public:
  C_KESSA_KOMBIBETT_KOPFTEIL();
};
