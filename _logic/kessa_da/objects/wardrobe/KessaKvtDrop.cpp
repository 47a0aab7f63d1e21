/*
 * Runs the shared drop of the KVT wardrobes. KessaKvtDrop reads the side thicknesses, the drop
 * side and the hit object, clears two string attributes, then lets the host place the wardrobe.
 * Only after a successful placement does it read the placement types and hit data into the
 * situation. It then walks the wardrobe kind's correction table, followed by the frame-surround
 * offsets. The amount and test functions further down are table entries the wardrobe kinds share.
 */
#include "objects/wardrobe/KessaKvtDrop.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/wardrobe/KessaKvtReihe.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

double Thickness(CPO_QX& wardrobe, const char* column) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(&wardrobe, column, 0.0, "", "", false);
}

double FillerOffset(const KessaKvtDropSituation& s, const CPO_QX& codeOf) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(s.wardrobe, FN_KESSA_OFFSET_PASSLEISTE_D, 0.0, "PASSLEISTE",
                                                 codeOf.GetStringGlobal(ATTR_TYPE_CODE_3, "", 0), true);
}

const KessaKvtDropMoves& MovesFor(const KessaKvtDropRule& rule, long side) {
  if (side == CJtAlignAndDrop::kDropLeft) return rule.left;
  if (side == CJtAlignAndDrop::kDropRight) return rule.right;
  // A side other than left or right takes the rule's third set of moves.
  return rule.other;
}

// Applies the rows in order; false when a row ended the corrections.
bool ApplyRules(const KessaKvtDropSituation& s, std::span<const KessaKvtDropRule> rules) {
  for (const KessaKvtDropRule& rule : rules) {
    // Every row that applies moves the wardrobe, so the moves of several rows add up rather than
    // the first match winning.
    if (!rule.applies(s)) continue;
    // The note runs even for a row that ends the table.
    if (rule.note != nullptr) rule.note(s);
    if (rule.ends) return false;
    for (const KessaKvtDropMove& move : MovesFor(rule, s.side)) {
      // Moves left out of a table have a null amount and are skipped, so a row may give one move
      // or none for a side.
      if (move.amount == nullptr) continue;
      if (move.axis == KessaDropMove::kLeftRight) {
        s.wardrobe->MovePOLeftRight(move.amount(s));
      } else {
        s.wardrobe->MovePOFrontBack(move.amount(s));
      }
    }
  }
  return true;
}

// A chosen frame surround or side panel stands in front of the side: the wardrobe keeps clear of it, first of the
// hit object's, then of its own.
void KeepClearOfFrameSurrounds(const KessaKvtDropSituation& s) {
  // A null hit is skipped; each positive offset moves the wardrobe, negated for a left drop (20
  // becomes -20) and as it is for any other side.
  for (const CPO_QX* object : {static_cast<const CPO_QX*>(s.hit), static_cast<const CPO_QX*>(s.wardrobe)}) {
    if (object == nullptr) continue;
    const double offset = object->F_GD(FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D, 0.0);
    if (offset > 0) s.wardrobe->MovePOLeftRight(s.side == CJtAlignAndDrop::kDropLeft ? -offset : offset);
  }
}

}  // namespace

double KessaKvtHitFillerOffset(const KessaKvtDropSituation& s) {
  return FillerOffset(s, *s.hit);
}

double KessaKvtMinusHitFillerOffset(const KessaKvtDropSituation& s) {
  return -KessaKvtHitFillerOffset(s);
}

double KessaKvtOwnFillerOffset(const KessaKvtDropSituation& s) {
  return FillerOffset(s, *s.wardrobe);
}

bool KessaKvtCornerBesideSliding(const KessaKvtDropSituation& s) {
  return s.Corner() && s.HitIs("S");
}

double KessaKvtCornerDoorOffset(const KessaKvtDropSituation& s) {
  // The same 16 and 52 as the sliding-door wardrobe's own corner offsets, but negative.
  return s.hitConstruction == "Q4_ST" ? -16.0 : -52.0;
}

bool KessaKvtHingedAtSlidingCorner(const KessaKvtDropSituation& s) {
  return s.hit != nullptr && s.hitCornerSliding != 0 && s.placement == "D";
}

bool KessaKvtDrop(CPO_QX& wardrobe, long mode, double matrix[4][4], const KessaKvtDropForm& form) {
  const double middleSide = Thickness(wardrobe, CTP_QX_MITTELSEITE_DICKE_D);
  const double outerSide = Thickness(wardrobe, CTP_QX_AUSSENSEITE_DICKE_D);
  const std::string alignGroup = wardrobe.GetStringLocal(ATTR_ALIGN_GROUP, "");
  KessaKvtDropSituation s;
  s.wardrobe = &wardrobe;
  s.side = KessaDropSide();
  s.program = wardrobe.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  s.hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(&wardrobe);
  // Cleared before the placement, so they are gone even when the placement fails.
  wardrobe.DelString(ATTR_STRING_21210);
  wardrobe.DelString(ATTR_STRING_21201);

  // The hit object was taken before this call.
  if (!CJtAlignAndDrop::GA_SetAlignByDrop(&wardrobe, mode, matrix, outerSide, middleSide, alignGroup)) {
    // Without a fallback, a failed placement returns false; with one, a successful master drop
    // removes ATTR_LONG_21219 and skips every correction.
    if (!form.masterDropFallback || !CJtAlignAndDrop::SetAlignByDrop_Masterpo(&wardrobe, mode, matrix)) return false;
    wardrobe.DelLong(ATTR_LONG_21219);
    return true;
  }
  s.placement = KessaKvtPlacementType(&wardrobe);
  if (s.hit != nullptr) {
    s.hitPlacement = KessaKvtPlacementType(s.hit);
    s.hitConstruction = s.hit->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
    s.hitCornerSliding = s.hit->F_GL(FN_KESSA_SCHWEBERANECK_L, 0);
    s.hitType = s.hit->GetTypeId();
  }
  // The frame-surround offsets follow only when no row ended the table and the form asks for them.
  if (ApplyRules(s, form.rules) && form.frameSurroundOffsets) KeepClearOfFrameSurrounds(s);
  return true;
}
