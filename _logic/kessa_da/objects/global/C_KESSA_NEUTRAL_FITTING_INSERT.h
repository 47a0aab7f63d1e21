#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Line-neutral interior fitting insert of a cross-line wardrobe; carries its type id as a key. Its Run, inside the
// error frame, orients and draws the insert, orders its accessory article, checks it against the insert context's
// blacklist, removes clothes rails a re-division of the fitting makes obsolete, checks set articles and adds the
// custom-make surcharges of shortened shelves.
class C_KESSA_NEUTRAL_FITTING_INSERT : public C_KESSA_JT {
 public:
  C_KESSA_NEUTRAL_FITTING_INSERT();
  void Run() override;
};
