// The hinged-door wardrobe's drop corrections. Beside a sliding-door wardrobe it steps back behind the sliding doors
// and in beside them; at a corner it lines up with the corner's panels; program "HUZI" has doors of its own depth.
#include "objects/wardrobe/C_KESSA_DREHER.h"
#include "objects/wardrobe/KessaKvtDrop.h"

namespace {

using S = KessaKvtDropSituation;
constexpr KessaDropMove kLR = KessaDropMove::kLeftRight;
constexpr KessaDropMove kFB = KessaDropMove::kFrontBack;

constexpr KessaKvtDropMoves kStepLeft{{{kLR, KessaKvtMm<-16>}, {kFB, KessaKvtMm<-16>}}};

constexpr KessaKvtDropRule kCorrections[] = {
    // Outside "HUZI".
    {.applies = [](const S& s) { return !s.Huzi() && KessaKvtCornerBesideSliding(s); },
     .left = {{{kFB, KessaKvtMm<25>}, {kLR, KessaKvtCornerDoorOffset}}},
     .right = {{{kLR, KessaKvtMm<25>}, {kFB, KessaKvtCornerDoorOffset}}}},
    {.applies = [](const S& s) { return !s.Huzi() && KessaKvtHingedAtSlidingCorner(s); },
     .left = {{{kLR, KessaKvtMm<-25>}}},
     .right = {{{kLR, KessaKvtMm<25>}}}},
    {.applies = [](const S& s) { return !s.Huzi() && !s.Corner() && s.HitIs("S"); },
     .left = kStepLeft,
     .right = {{{kLR, KessaKvtMm<16>}, {kFB, KessaKvtMinusHitFillerOffset}}},
     .other = {{{kLR, KessaKvtMm<16>}, {kFB, KessaKvtMinusHitFillerOffset}}}},
    // In "HUZI".
    {.applies = [](const S& s) { return s.Huzi() && KessaKvtCornerBesideSliding(s); },
     .left = {{{kLR, KessaKvtMm<-16>}}},
     .right = {{{kFB, KessaKvtMm<-52>}}}},
    {.applies = [](const S& s) { return s.Huzi() && KessaKvtHingedAtSlidingCorner(s); },
     .left = {{{kLR, KessaKvtMm<-25>}}},
     .right = {{{kLR, KessaKvtMm<25>}}}},
    {.applies = [](const S& s) { return s.Huzi() && !s.Corner() && s.HitIs("S"); },
     .left = kStepLeft,
     .right = {{{kLR, KessaKvtMm<16>}, {kFB, KessaKvtMm<-52>}}},
     .other = {{{kLR, KessaKvtMm<16>}, {kFB, KessaKvtMm<-52>}}}},
    {.applies = [](const S& s) { return s.Huzi() && !s.Corner() && s.placement == "D" && s.HitIs("K"); },
     .left = {{{kFB, KessaKvtMm<-16>}}},
     .right = {{{kFB, KessaKvtMm<-52>}}},
     .other = {{{kFB, KessaKvtMm<-52>}}}},
};

}  // namespace

bool C_KESSA_DREHER::SetAlignByDrop(long mode, double matrix[4][4]) {
  return KessaKvtDrop(*this, mode, matrix, {.rules = kCorrections, .masterDropFallback = true});
}
