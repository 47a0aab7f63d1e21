#pragma once
// The outline box of a KVT wardrobe and its crown frame surround.
// - StartKessaKvtOutline: the wardrobe's box, widened on both sides by a chosen frame surround and a chosen side
//   fascia (each by the wardrobe kind's own width); a chosen frame surround also sets the front and height offsets
//   the lighting adds. DrawKessaKvtOutline lays the box as the master's outline (its two corners).
// - MakeKessaKvtCrownSurround: the crown frame surround of finish 502 ("PP_0": none), in the form of the wardrobe
//   kind ("DT" hinged-door, "ST" sliding-door): it raises and widens the outline, adds the surround body and its
//   surcharge position under the wardrobe's model number, or red box "keinArtikel" when the surcharge table has no
//   article. False only when the host refuses the surround body.

#include <string>

#include "qx/core/QxTypes.h"

class CPO_QX;
class CPO_MASTERPO;

// Keys the finish of a frame surround chosen on its own, under the finish number the program names for it.
void KeyKessaKvtSeparateFrameSurround(CPO_QX& wardrobe);

struct KessaKvtOutlineWidths {
  double frameSurround = 0.0;
  double sideFascia = 0.0;
};

struct KessaKvtOutline {
  QxPoint p1;
  QxPoint p2;
  bool frameSurround = false;
  bool sideFascia = false;
};

KessaKvtOutline StartKessaKvtOutline(CPO_QX& wardrobe, const KessaKvtOutlineWidths& widths);
void DrawKessaKvtOutline(CPO_MASTERPO& wardrobe, const KessaKvtOutline& outline);

// The finishes that name the surround's model number.
struct KessaKvtSurroundModel {
  std::string carcass;
  std::string front;
};

bool MakeKessaKvtCrownSurround(CPO_QX& wardrobe, const char* form, const KessaKvtSurroundModel& model,
                               KessaKvtOutline& outline);
