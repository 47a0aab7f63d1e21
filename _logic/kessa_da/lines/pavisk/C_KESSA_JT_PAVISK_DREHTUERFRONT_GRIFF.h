#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF: the handle of a PAVISK hinged door (the door front above it); carries its
// type id as a key. Run (no error frame) chooses the handle finish (the mirror-door handle on a mirror door or a
// combination front with an open variant, the combination-front handle for a handle of side "SK"), checks the long
// handle on combination fronts, decides whether this door shows a handle at all (one-sided handles and corner units
// show it on one door only) and, when it does, draws the handle and orders its article. Then its children.
class C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF();
  void Run() override;
};
