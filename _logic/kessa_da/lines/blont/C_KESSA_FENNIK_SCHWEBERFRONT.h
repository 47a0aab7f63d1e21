#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Sliding-door front of line FENNIK; carries its type id as a key, by which its controller finds and prices it.
// Run draws its pick cuboid and its front geometry (named by 14099) and, while the wardrobe has a decor strip (its
// assembly-group feature), the decor-strip geometry named after the group and the strip's finish.
class C_KESSA_FENNIK_SCHWEBERFRONT : public C_KESSA_JT {
 public:
  C_KESSA_FENNIK_SCHWEBERFRONT();
  void Run() override;
};
