#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_PAVISK_SCHWEBETUERFRONT: one sliding door of a PAVISK element with sliding doors; carries its type id as
// a key. Run (no error frame) orders the door: an ordinary door draws its body from the picture table (by door colour
// and type) and orders the door by the program's search types, with red box "keinArtikel" when the program has no
// model or article for it; a swappable door of an element marked with mirror combination doors is ordered as the
// mirror combination front, without body and without red box. Then the door's children.
class C_KESSA_JT_PAVISK_SCHWEBETUERFRONT : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_SCHWEBETUERFRONT();
  void Run() override;
};
