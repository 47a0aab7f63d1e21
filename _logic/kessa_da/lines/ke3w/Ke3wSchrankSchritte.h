#pragma once
// The steps the KE3W sliding-door and hinged-door wardrobes add to the shared model-line wardrobe evaluation: the
// front family and handle material features, the surround larger than the wardrobe with an article from the
// surcharge table, and the complete article number whose article part comes from the "-q-artnr" query.

#include <string>
#include <vector>

#include "frame/steps/KessaModellSchrank.h"

// The two doors differ in the surround's name and surcharge row suffix and in whether an empty model number or
// surcharge article still gives an order position (hinged) and a red box "9" (sliding).
struct Ke3wDoors {
  const char* suffix;
  bool sliding;
};

// The profile both doors share; the caller adds its reset, lighting, article read and line marks.
KessaModellSchrankProfile Ke3wWardrobeProfile(long typeId, const Ke3wDoors& doors);
