#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line BLONT; carries the line mark 21211 "B" and its type id as a key.
// Run (in the error frame): the hinge side kept through the single-front hinge change, master evaluation, the
// finishes of carcass, front and handle, the front suffix, the support check on a shelf element or chest-wardrobe
// combination below (body lowered by 20, red box "49" when the supports do not carry the whole width), a pick cuboid,
// the optional foot keys, foot height and foot article, the body, its top face as the contact the add-on shelf
// stands on, the add-on article and model numbers with the search-tag overrides, and the complete article number or
// the marker "9". SetAlignByDrop: into a shelf element or chest-wardrobe combination hit, else the default drop.
class C_KESSA_BLONT_BEIMOEBEL_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_BEIMOEBEL_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
