#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Footboard of the combination bed; carries its type id as a key.
class C_KESSA_KOMBIBETT_FUSSTEIL : public C_KESSA_JT {
 public:
  C_KESSA_KOMBIBETT_FUSSTEIL();
};
