#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Single carcass of a complete cabinet of line MURVEN, a catalogue part; carries its type id as a key. Run (outside
// the error frame: the host catches what escapes) takes over its side label from its assembly data, sets its width
// class from the program's width ranges and keeps its body (11, 0) as large as itself; without a body from the host
// the evaluation ends there.
class C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK : public C_KESSA_JT {
 public:
  C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK();
  void Run() override;
};
