// The sliding-door wardrobe's drop corrections. Beside a hinged-door wardrobe its doors stand in front of the
// neighbour's carcass, so it steps in and forward; at a hinged-door corner wardrobe it lines up with the corner's
// panels; in program "HUZI" a wardrobe beside a "R" neighbour stays where the host put it.
#include "kessa_keys.h"
#include "objects/wardrobe/C_KESSA_SCHWEBER.h"
#include "objects/wardrobe/KessaKvtDrop.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

using S = KessaKvtDropSituation;
constexpr KessaDropMove kLR = KessaDropMove::kLeftRight;
constexpr KessaDropMove kFB = KessaDropMove::kFrontBack;

bool Sliding(const S& s) {
  return s.placement == "S";
}

// A neighbour other than a shelf of the family.
bool BesideNoShelf(const S& s) {
  return s.hit != nullptr && s.hitType != TYPEID_REGAL_KVT;
}

bool HitNoneOf(const S& s, const char* a, const char* b) {
  return s.hit != nullptr && s.hitPlacement != a && s.hitPlacement != b;
}

// Traced when the wardrobe is dropped on the left of a corner wardrobe.
void NoteCornerHit(const S& s) {
  if (s.side != CJtAlignAndDrop::kDropLeft) return;
  LogJTFStamp2(0, 605, "C_KESSA_SCHWEBER::SetAlignByDrop", "id=" + Qx2String(s.hitType));
}

double CornerDoorOffset(const S& s) {
  const bool q4 = s.wardrobe->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "") == "Q4_ST";
  return q4 ? 16.0 : 52.0;
}

double CornerStepIn(const S& s) {
  return s.program == "31BX" ? -25.0 : -16.0;
}

constexpr KessaKvtDropRule kCorrections[] = {
    // In "HUZI".
    {.applies = [](const S& s) { return s.Huzi() && s.HitIs("R"); }, .ends = true},
    {.applies = [](const S& s) { return s.Huzi() && Sliding(s) && s.HitIs("E"); },
     .left = {{{kFB, KessaKvtMm<52>}}},
     .right = {{{kFB, KessaKvtMm<16>}}},
     .note = NoteCornerHit},
    {.applies =
         [](const S& s) {
           return s.Huzi() && !s.HitIs("E") && Sliding(s) && BesideNoShelf(s) && HitNoneOf(s, "S", "R");
         },
     .left = {{{kLR, KessaKvtMm<-16>}}},
     .right = {{{kLR, KessaKvtMm<16>}}}},
    {.applies =
         [](const S& s) {
           return s.Huzi() && !s.HitIs("E") && BesideNoShelf(s) && s.hitType != CLASS_90013 && HitNoneOf(s, "S", "K");
         },
     .right = {{{kFB, KessaKvtMm<16>}}}},
    {.applies = [](const S& s) { return s.Huzi() && !s.HitIs("E") && Sliding(s) && s.HitIs("D"); },
     .left = {{{kFB, KessaKvtMm<52>}}}},
    {.applies = [](const S& s) { return s.Huzi() && !s.HitIs("E") && s.placement == "K" && s.HitIs("S"); },
     .left = {{{kLR, KessaKvtMm<-16>}}},
     .right = {{{kLR, KessaKvtMm<16>}}}},
    // Outside "HUZI".
    {.applies = [](const S& s) { return !s.Huzi() && Sliding(s) && s.HitIs("E"); },
     .left = {{{kFB, CornerDoorOffset}, {kLR, CornerStepIn}}},
     .right = {{{kLR, KessaKvtMm<25>}, {kFB, KessaKvtMm<16>}}}},
    {.applies = [](const S& s) { return !s.Huzi() && !s.HitIs("E") && BesideNoShelf(s); },
     .left = {{{kLR, KessaKvtMm<-16>}, {kFB, KessaKvtOwnFillerOffset}}},
     .right = {{{kLR, KessaKvtMm<16>}}}},
    {.applies = [](const S& s) { return !s.Huzi() && !s.HitIs("E") && BesideNoShelf(s) && s.hitType != CLASS_90013; },
     .right = {{{kFB, KessaKvtMm<16>}}}},
};

}  // namespace

bool C_KESSA_SCHWEBER::SetAlignByDrop(long mode, double matrix[4][4]) {
  return KessaKvtDrop(*this, mode, matrix, {.rules = kCorrections});
}
