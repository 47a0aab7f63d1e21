#pragma once
#include <string>

#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_KRANZ: one piece of crown moulding along a generated crown line, which names its owner (a main crown)
// by GUID and gives it its length and end types. Its Run (inside the error frame) does nothing without an owner;
// otherwise it draws its profile by its join and cover attributes, finds its model number and its fascia article by
// the section length, and orders itself as a crown-section position, unless marked as not ordered.
class C_KESSA_JT_KRANZ : public C_KESSA_JT {
 public:
  C_KESSA_JT_KRANZ();
  void Run() override;
};

// The profile graphic of a segment from its return flags (left, right) and cover flags (left, right).
std::string KessaKranzSegmentGraphic(long returnLeft, long returnRight, long abdeLeft, long abdeRight);
