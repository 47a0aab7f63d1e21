#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_TIRN_FRONT_DT: one hinged door of a TIRN wardrobe, a catalogue part below the wardrobe that carries its
// type id as a key. Its assembly data give its door type, hinge side and the pair it belongs to. Run (inside the error
// frame): the roof-slope surcharge (red box "42" for a door of a pair), the offered options (mirror door, wood door,
// combination door, astragal change) with their pick cuboids and surcharges, the body named by the effective door
// type, the astragal strip of a pair, the opening animation, the standard handle, the surcharge for a colour other
// than the wardrobe's and the inside-mirror container; then the children. EvaluateData4Print labels the front view
// with the other colour, the astragal strip and the mirror.
class C_KESSA_TIRN_FRONT_DT : public C_KESSA_JT {
 public:
  C_KESSA_TIRN_FRONT_DT();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
