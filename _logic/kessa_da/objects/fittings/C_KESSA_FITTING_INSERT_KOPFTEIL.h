#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Headboard insert of a bed; carries its type id as a key, by which the add-on bed finds it. Each Run resolves the
// finishes its six switch features select (wood, upholstery, glass, carcass, edge and overlay), adds their keys,
// builds the headboard's body and one order position whose model and article numbers come from the headboard
// queries, marks the glass colours "glas_lightbrown" (message "12") and "glas_basalt" (message "13", not under a bed
// of type code 3 "60" or "80"), and leaves the complete article as its print label. Three program groups search
// differently (KessaKopfteilGroup). The whole Run is framed.
class C_KESSA_FITTING_INSERT_KOPFTEIL : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_INSERT_KOPFTEIL();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
