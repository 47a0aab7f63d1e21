#pragma once
// The roof-height check of the wardrobe and shelf master bases: when the object meets the roof slope (the caller's
// intersection test) and the fourth roof value of its roof type (the roof angle) is above the limit, the object gets
// the roof marker (16, 23) with the message of its family ("20" wardrobes, "18" shelves). The marker is never removed
// here; the answer is always false.

#include "qx/core/CPO_QX.h"

inline constexpr char kKessaRoofMessageWardrobe[] = "20";
inline constexpr char kKessaRoofMessageShelf[] = "18";

bool KessaPruefeDachhoehe(CPO_QX& object, bool roofHit, double limit, bool showMarker, const char* message);
