#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: doors (door parts, print texts L/R); carries its type id as a key. Its print writes, in a view
// of type 50 with the label on, the free length under a sloped roof in cm above the doors: the rails two levels up
// give the free length (4001135, default the object's width), the side the roof comes down on (4001134, "L" or
// "R"; another side puts the text in the middle) and the height of the roof-cut corner (4001136). With a height
// above 0 the host's height raster comes next: a positive raster answer is the print's result; otherwise an info
// point marks that height at the object's corner P5. Then the component base prints.
class C_KESSA_SCH_EIGENSCH_TUEREN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_TUEREN();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
