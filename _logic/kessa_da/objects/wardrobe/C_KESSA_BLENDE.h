#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BLENDE: a panel (fascia) planned as an article of its own. Each run finds its height class in the
// program's "-dz_blenden" table (measured by the width when the panel is aligned "X" or is the top panel
// "BLENDE_OBEN"), its model number and complete article number, marks a missing part "28", and orders one
// custom-make step for a width and one for a height that differ from the standard (the top panel swaps the two).
// A panel wider than high dropped on an object lies on its top; an "X" panel dropped on a base-and-attachment
// wardrobe joins its row; otherwise the default drop. Grips resize it.
class C_KESSA_BLENDE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLENDE();
  void Run() override;
  bool SetAction(long code, bool flag) override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
