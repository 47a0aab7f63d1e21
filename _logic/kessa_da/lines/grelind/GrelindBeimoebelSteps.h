#pragma once
// The steps of the GRELIND add-on piece:
// - the beds beside the piece, published in the two GRELIND bed features the top unit on it reads;
// - the interior colour: the program's colour for the carcass finish, or no colour feature at all;
// - the lighting, unless the program has no lighting option: the extra height of the lighting finish is recorded and
//   added to the height without lighting (the maximum height when the product data gives one, else the current
//   height less the extra height the last evaluation added, so that repeated evaluations do not grow the piece);
//   the lighting flag 13270; and for "led_1" with a type code the lighting's order position;
// - the shortening check: a piece whose height differs from the maximum height of its topmost object while the
//   set-off finish forbids shortening gets the red box "kuerzungfront";
// - the plinth the program lets the piece carry: a pick cuboid under the plinth key, and when the plinth is chosen
//   its part, its surcharge position and the plinth's lift of the body.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

inline constexpr KessaBedFeatures kGrelindBedFeatures{FN_KESSA_GRELIND_NACHBAR_BETT_LI_S,
                                                      FN_KESSA_GRELIND_NACHBAR_BETT_RE_S};

void WriteGrelindInteriorColour(CPO_QX* piece, const std::string& carcass);
void WriteGrelindLighting(CPO_QX* piece, const std::string& lighting, const std::string& model);
void CheckGrelindShortening(CPO_QX* piece, const std::string& setOff);
// The body's lift by the plinth: 10.0 with a chosen plinth, else 0.0.
double WriteGrelindPlinth(CPO_QX* piece, const std::string& model);
