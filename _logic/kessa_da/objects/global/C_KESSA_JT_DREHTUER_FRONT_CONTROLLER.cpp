/*
 * Front controller of a hinged-door front. Each Run records the hinge side, builds the body and
 * the pick cuboid, and then looks up a door mirror for the front's size. When the mirror is
 * chosen, it adds the mirror's body and an order line. The component source and the hinge side are
 * both handled before the base Run.
 */
#include "objects/global/C_KESSA_JT_DREHTUER_FRONT_CONTROLLER.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CJtPolygonHelper.h"

C_KESSA_JT_DREHTUER_FRONT_CONTROLLER::C_KESSA_JT_DREHTUER_FRONT_CONTROLLER() {
  m_lTypeId = TYPEID_JT_DREHTUER_FRONT_CONTROLLER;
  SetTypeText("C_KESSA_JT_DREHTUER_FRONT_CONTROLLER");
  AddKey(TYPEID_JT_DREHTUER_FRONT_CONTROLLER);
}

namespace {

constexpr long kMirrorOrderKind = 1;

// The hinge side follows the hinge choice (1 left, 2 right), unless the front's parent takes the hinge side from
// elsewhere; any other choice leaves it absent.
void SaveHingeSide(CPO_QX& controller) {
  // An absent hinge code reads as 1, so a controller without one gets "L" unless its parent has
  // key 4002037.
  const long code = controller.GetLongLocal(ATTR_HINGE_CODE, 1);
  // Deleted first, so a code other than 1 or 2, or a parent with key 4002037, leaves no side from
  // an earlier pass behind.
  controller.DelString(ATTR_HINGE_SIDE_SAVED);
  const CPO_QX* parent = controller.GetParentLO();
  if (parent != nullptr && parent->IfIsKey(KEY_4002037)) return;
  if (code == 1) controller.AddString(ATTR_HINGE_SIDE_SAVED, "L", true);
  if (code == 2) controller.AddString(ATTR_HINGE_SIDE_SAVED, "R", true);
}

// The door mirror's row key in the accessory table: its identifier, qualified by the product division.
std::string MirrorKey(CPO_QX& controller) {
  const std::string id =
      GetQxInfoCenter()->BgApDataTableGetInfoValue(&controller, FN_KESSA_DREHTUERSPIEGEL_ID_S, std::string(), 0);
  const std::string division = controller.F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S, "", 0);
  // An empty identifier gives an empty key, not "_" followed by the division.
  return id.empty() ? id : id + "_" + division;
}

}  // namespace

void C_KESSA_JT_DREHTUER_FRONT_CONTROLLER::Run() {
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  SaveHingeSide(*this);
  C_KESSA_JT::Run();
  MakeKessaComponentBody(this, source.bodyName);
  CJtPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, GetDimX(), GetDimY(), GetDimZ(),
                               TYPEID_JT_DREHTUER_FRONT_CONTROLLER, POLY_ALL_FACES, false, POLY_KIND_50010, 0);

  const std::string mirrorKey = MirrorKey(*this);
  const std::string mirror = SurchargeRangeLookup(this, mirrorKey, GetDimX(), GetDimY(), "-ArtNr-Zubehoer");
  // KEY_DOOR_MIRROR is added whenever a mirror exists for the size, which offers it. Only a global
  // value of 1 for that key orders it.
  if (!mirror.empty()) {
    AddKey(KEY_DOOR_MIRROR);
    const std::string model = GetKessaUtil()->GetModnrNeutral(this, "ZUBEHOER");
    if (GetLongGlobal(KEY_DOOR_MIRROR, 0, 0) == 1) {
      MakeKessaComponentBody(this, mirrorKey, CHILD_PART_2_0);
      const ArticlePositionRecord line{.box = KessaOwnBox(*this),
                                       .article = model + "." + mirror,
                                       .quantity = 1,
                                       .kind = kMirrorOrderKind,
                                       .size = GetDim()};
      if (line.Make(this, CHILD_POS_100_0) == nullptr) return;
    }
  }
  ChildRun(0);
}
