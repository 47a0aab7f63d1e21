#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_REGAL: base of the shelf units. A new object carries the manufacturer stamp and the master-object
// key.
class C_KESSA_MASTERPO_REGAL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_REGAL();
  // Inside the error frame: the original maximum height, the common master pass, the article-table values, the
  // custom-make permission, the roof test of the widened top with the roof marker, the custom-make pricing by size
  // class and the height left under a side or back slope, and the size classes.
  void Run() override;
  // Roof marker "18" when the object meets the roof slope with a roof angle above the limit; always false.
  bool pruefeDachhoehe(bool roofHit, double limit, bool showMarker);
};
