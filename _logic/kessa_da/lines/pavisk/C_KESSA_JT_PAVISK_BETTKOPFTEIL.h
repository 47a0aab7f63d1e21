#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Headboard of the PAVISK bed; carries its type id as a key, by which the bed's print finds it. Run (no error frame
// of its own): pick cuboids, the part named by the headboard type, the model and article numbers by the article
// search type ("MELTRAVON", "NUBE", "SARV", "KIMP") and, for "KIMP", the model search type; with both numbers the
// article line, whose category is the article number, else the marker "9" (none for "kopfteil_ohne"; no marker from
// the host ends the run), then the children.
class C_KESSA_JT_PAVISK_BETTKOPFTEIL : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BETTKOPFTEIL();
  void Run() override;
};
