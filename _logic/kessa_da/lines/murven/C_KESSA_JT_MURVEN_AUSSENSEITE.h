#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Outer side of line MURVEN, a catalogue part of a MURVEN cabinet; carries its type id as a key. Run (in the error
// frame) orders the side's surcharge from its assembly data, unless the topmost object carries the complete-cabinet
// carcass finish: the position carries the topmost object's height and, for a cabinet at the program's shortening
// height, the shortening text.
class C_KESSA_JT_MURVEN_AUSSENSEITE : public C_KESSA_JT {
 public:
  C_KESSA_JT_MURVEN_AUSSENSEITE();
  void Run() override;
};
