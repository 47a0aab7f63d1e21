// The hall wardrobe unit's drop corrections: at a sliding-door wardrobe it lines up like a hinged-door corner
// wardrobe, beside a base-and-attachment hinged-door wardrobe it steps in by that wardrobe's side.
#include "kessa_keys.h"
#include "objects/wardrobe/C_KESSA_GARDEROBE.h"
#include "objects/wardrobe/KessaKvtDrop.h"
#include "qx/diag/Zorbik.h"

namespace {

using S = KessaKvtDropSituation;
constexpr KessaDropMove kLR = KessaDropMove::kLeftRight;
constexpr KessaDropMove kFB = KessaDropMove::kFrontBack;

constexpr KessaKvtDropRule kCorrections[] = {
    {.applies = [](const S&) { return true; },
     .note = [](const S&) { LogJTFStamp2(0, 152, "C_KESSA_GARDEROBE::SetAlignByDrop", "GA"); }},
    {.applies = KessaKvtCornerBesideSliding,
     .left = {{{kFB, KessaKvtMm<25>}, {kLR, KessaKvtCornerDoorOffset}}},
     .right = {{{kLR, KessaKvtMm<25>}, {kFB, KessaKvtCornerDoorOffset}}}},
    {.applies = KessaKvtHingedAtSlidingCorner,
     .left = {{{kLR, KessaKvtMm<-25>}}},
     .right = {{{kLR, KessaKvtMm<25>}}},
     .note = [](const S&) { LogJTFStamp("Dreher an Schweber-Eck-Kombination!"); }},
    {.applies = [](const S& s) { return s.hitType == TYPEID_GRELIND_GA_DREHTUERSCHRANK; },
     .left = {{{kLR, KessaKvtMm<-16>}}},
     .right = {{{kLR, KessaKvtMm<16>}}}},
};

}  // namespace

bool C_KESSA_GARDEROBE::SetAlignByDrop(long mode, double matrix[4][4]) {
  return KessaKvtDrop(*this, mode, matrix, {.rules = kCorrections, .frameSurroundOffsets = false});
}
