/*
 * Evaluates the cross-line sliding-door wardrobe through the shared wardrobe run with the kind
 * below, and places it when it is dropped. The drop first asks GapBeside whether the hit is a unit
 * the wardrobe stands directly against, and if so places it beside the hit by that gap. Otherwise
 * the standard master placement runs, and when the hit has a cabinet form type the wardrobe then
 * moves by the distance-strip width towards the side the drop chose.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK.h"

#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalPlacement.h"
#include "objects/global/KessaGlobalWardrobeRun.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

// Distance strips on and drawer offset off; the frame names this Run as the method handed to the
// shared run.
constexpr KessaGlobalWardrobeKind kKind{
    .frame = {.startLine = 15, .handlerLine = 86, .method = "C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK::Run"},
    .drawerOffset = false,
    .distanceStrips = true};

constexpr char kStripConstant[] = "ABSTAND_DISTANZLEISTE_DREHER_SCHWEBER";

// The gap the wardrobe keeps beside a hit it stands directly against: the hit's outer side, and beside a hinged-door
// unit also the distance strip. None when the hit is no such unit.
std::optional<double> GapBeside(const CPO_QX& wardrobe, const CPO_QX& hit, double strip) {
  // Both hinged-door types count, but only with no form type or form type "6"; for example a strip
  // of 10 and an outer side of 19 give a gap of 29.
  CQxVectorLong hingedUnits;
  hingedUnits.Add(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA);
  hingedUnits.Add(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  const std::string formType = KessaFormType(hit);
  if (hingedUnits.IsValueInList(hit.GetTypeId()) && (formType.empty() || formType == "6")) {
    return strip + InfoConstantD(&wardrobe, "GA_AUSSENSEITE_DX");
  }
  // A built-in shelf element counts only without a form type, and its gap is its outer side alone,
  // with no strip.
  if (hit.GetTypeId() == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA && formType.empty()) {
    return InfoConstantD(&wardrobe, "GA_REGALELEMENT_AUSSENSEITE_DX");
  }
  return std::nullopt;
}

}  // namespace

C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK::C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK() {
  m_lTypeId = TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK;
  SetTypeText("C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK");
  // The type id is added as a key beside the sliding-door family key.
  AddKey(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK);
  AddKey(KEY_SCHWEBETUERSCHRANK_FAMILY);
}

void C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK::Run() {
  RunKessaGlobalWardrobe(*this, kKind);
}

bool C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
  // The strip is read only when there is a hit; without one it stays 0.
  const double strip = hit != nullptr ? InfoConstantD(this, kStripConstant) : 0.0;
  if (hit != nullptr) {
    // A direct neighbour skips the standard placement and returns at once.
    if (const std::optional<double> gap = GapBeside(*this, *hit, strip)) {
      PlaceKessaGlobalBeside(*this, *hit, *gap);
      return true;
    }
  }
  // A failed standard placement is passed on as false.
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix)) return false;
  // No strip shift without a hit, or when the hit has no cabinet form type.
  if (hit == nullptr || KessaFormType(*hit).empty()) return true;
  const long side = KessaDropSide();
  // Placer type 0 marks a catalogue drop; -1 is the fallback when the attribute is unset.
  const bool catalogue = GetLongLocal(ATTR_PLACER_TYPE, -1) == 0;
  const double pickX = GetQxMc()->PickGetPickPointLocal().x;
  // Each test is made on its own; a move to the left is the negative strip width.
  if (KessaDropTowardsLeft(side, catalogue, pickX, *hit)) MovePOLeftRight(-strip);
  if (KessaDropTowardsRight(side, catalogue, pickX, *hit)) MovePOLeftRight(strip);
  return true;
}
