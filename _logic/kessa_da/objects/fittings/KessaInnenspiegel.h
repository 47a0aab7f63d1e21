#pragma once
// The inside mirror and the upper inside mirror. Both order their mirror under the object's accessory model feature
// (no program fallback) and take the catalogue value of the assembly data (4001070) where one is given. They differ
// in data:
// - the inside mirror's article starts from the choice and switches to the alternative article (4001148) for a
//   master finish of property 510 longer than one character that begins with "4" or "5", or for the choice
//   "ALTARTNR"; a catalogue value wins over both. The article names the body and the position and is the label, at
//   the object's top;
// - the upper inside mirror's body and position take the catalogue value as it comes, while its label names the
//   accessory article (4001147, read globally) under the model, 200 below the object's top.
// An earlier label goes only when nothing is chosen.

#include "frame/bases/C_KESSA_JT.h"

enum class KessaMirror { kInside, kUpper };

void RunKessaMirror(C_KESSA_JT& object, KessaMirror mirror);
