#pragma once
// The distance-to-wall check of the base-and-attachment master bases: the unit gets the marker "10" (1234, 123) when
// it does not stand at the outer-side thickness from a cabinet-system neighbour on its right, or stands closer to a
// wall than twice the middle-side thickness without meeting it at exactly that thickness. Custom makes with the
// bits 8, 16, 32 or 64 are not checked; a corner neighbour ("90G_ECK_L") or a neighbour of form type "5_L"/"5_R"
// clears the gap finding, and a unit of form type "5_L"/"5_R" is never marked. Two forms differ in the wall test:
// kSchrank takes the wall finding as it is, kMurven only when a line from the unit's right face meets a master
// within 50 mm (that form leaves the touch filter set to all masters). The marker is never removed here.

#include "qx/core/CPO_QX.h"

enum class KessaWandtestForm { kSchrank, kMurven };

void KessaPruefeAbstandZurWand(CPO_QX& unit, KessaWandtestForm form);
