#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: a middle side on one side ("L" or "R", string 14118) of a cabinet; carries its type id as a key.
// It can be picked only where the cabinet-form value of its side is at least 508. It marks itself with 4002000 under
// the cabinet's exact height code "197", else with 4002001. A chosen, pickable side orders the article the query
// "-q-mittelseiten" gives for height code and choice; the right one flags the cabinet (4001010), and a left one under
// a flagged cabinet adds the intermediate fitting. Otherwise the standard fitting of its position stands there.
class C_KESSA_SCH_EIGENSCH_MITTELSEITE : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_MITTELSEITE();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
