#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line PAVISK; carries its type id as a key. Its print is the MURVEN bed's: the headboard dimension line and
// info point below the master print.
class C_KESSA_PAVISK_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PAVISK_BETT();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
