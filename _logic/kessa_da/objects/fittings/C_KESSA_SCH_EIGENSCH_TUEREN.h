#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the doors of a cabinet; carries its type id as a key. Each Run offers the door counts that suit
// the cabinet's width and rail code (4002011 ... 4002016, all six set again at the end) and writes the suitable range
// as advice into its own graphic. For the chosen count (1 to 6) it writes the count to the cabinet (4001118) and
// divides the width into door frames (20, i) overlapping by 35 on alternating rails; fixed widths of the door-frame
// objects below it take their place, and with 4001194 set the rest is spread over the other doors. Doors wider in
// sum than the cabinet give the red box "50". A choice that is not a number counts 0 doors; a count outside 1 to 6
// builds nothing and leaves the cabinet's count alone. Its print writes, in a view
// of type 50 with the label on, the free length under a sloped roof in cm above the doors: the rails two levels up
// give the free length (4001135, default the object's width), the side the roof comes down on (4001134, "L" or
// "R"; another side puts the text in the middle) and the height of the roof-cut corner (4001136). With a height
// above 0 the host's height raster comes next: a positive raster answer is the print's result; otherwise an info
// point marks that height at the object's corner P5. Then the component base prints.
class C_KESSA_SCH_EIGENSCH_TUEREN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_TUEREN();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
