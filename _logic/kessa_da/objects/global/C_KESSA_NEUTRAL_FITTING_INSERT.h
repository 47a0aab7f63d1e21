#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Line-neutral interior fitting insert (blacklist, target/actual, insert transfer); carries its type id as a key.
class C_KESSA_NEUTRAL_FITTING_INSERT : public C_KESSA_JT {
 public:
  C_KESSA_NEUTRAL_FITTING_INSERT();
};
