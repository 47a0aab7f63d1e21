#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Roll-out drawer box of the PAVISK bed; carries its type id as a key. Run (no error frame of its own): pick cuboids;
// only a box chosen as "bett_rollbettkasten_1" under the search type "NUBE" finds its numbers ("-q-modellnr" with
// "BETTKASTEN", box and clasp colour; "-q-artnr" with the article number, the foot type's mode and the box colour's
// colour type). With both it orders its article line and draws its part "ROLLBETTKASTEN_" + mode on the floor, below
// its own first corner. It never shows a marker.
class C_KESSA_JT_PAVISK_BETTKASTEN : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BETTKASTEN();
  void Run() override;
};
