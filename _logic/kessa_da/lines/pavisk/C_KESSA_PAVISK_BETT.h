#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line PAVISK; carries its type id as a key and starts with 10701 = 0.0. Run (in the error frame): the five
// bed finishes, the extra plinth height its foot type asks for (before the master evaluation), article details and
// finish keys, the body named by the article number's first four characters, the model and article numbers by the
// program's search types (sub-row "BETT"; every matching rule overwrites, an empty result too), the marker "9" of a
// bed without model number (no marker from the host ends the run), the complete article number, the drawer offer,
// bed extra, over-length article and surcharge, and the children. Its print is the MURVEN bed's: the headboard
// dimension line and info point below the master print.
class C_KESSA_PAVISK_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PAVISK_BETT();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
