#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Bed foot of line PAVISK; carries its type id as a key. Run (no error frame of its own): pick cuboids, the part named
// by the foot type, the model number from "-q-modellnr" ("BETTFUSS" with the carcass, alone, or with carcass and foot
// colour under "MELTRAVON", "NUBE", "SARV") and the article number from the program's article table, or from
// "-q-artnr" with the foot type under "NUBE"; the article line with both numbers, else the marker "9" (no marker from
// the host ends the run), then the children.
class C_KESSA_JT_PAVISK_BETTFUSS : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BETTFUSS();
  void Run() override;
};
