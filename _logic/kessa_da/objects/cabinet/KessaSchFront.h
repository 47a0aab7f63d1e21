#pragma once
// The evaluation of the cabinet-system fronts. The hinged-door front and the front of kind FT run one routine; the
// kind says where they differ: the hinged front records its initial height, treats glass fronts as custom makes
// (and in program "WK50" prices a mirror or glass front against that height), makes shortening surcharges and
// takes its finish from the cabinet's front sequence; the FT front prices only mirror fronts, against its cabinet.

#include <string>

#include "frame/KessaErrorFrame.h"

class C_KESSA_JT;

struct KessaSchFrontKind {
  KessaFrameSite frame;
  long customMakeLine = 0;  // source number handed to the custom-make pricing
  bool hinged = false;
};

// The whole evaluation of a front, inside the error frame of its kind.
void RunKessaSchFront(C_KESSA_JT* front, const KessaSchFrontKind& kind);

// The graphic name of a wooden front: the last "_"-separated part of the name becomes "glatt" ("a_b_c" ->
// "a_b_glatt", "abc" -> "glatt"); an empty name stays empty.
std::string KessaSmoothGraphicName(const std::string& name);
