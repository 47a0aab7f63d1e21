#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: bed plinth; carries its type id as a key. The bed's width code (type code 4 of its master) gives
// the plinth size: "Sockel_1" for 100, 120 and 140, "Sockel_2" for 160, 180 and 200, none otherwise. Only a sized
// plinth lays its contact box; the narrow one carries key 4002018 and a direction ("" or "_R") that each turn request
// (long 4001154) turns once. A chosen plinth (long 4001153) gets its body, its finishes and an order position from
// the plinth queries, with the complete article as its print label. Whether chosen or not, a plinth under a topmost
// object of type code 1 "5231" carries the position correction 63 and the shortening 38.
class C_KESSA_EIGENSCH_BETTSOCKEL : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_BETTSOCKEL();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
