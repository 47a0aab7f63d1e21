/*
 * Evaluates the hinged-door wardrobe of the KVT family inside an error frame. The evaluation runs
 * the family's base pass and keys four finishes. It checks two finish combinations and sets the
 * handle material before laying the contact box. Depending on its placement type it then builds
 * either the corner panels beside sliding-door wardrobes or the row's strips and side panel. After
 * that come the body, the outline (with the crown surround in "HUZI"), the custom-make surcharges
 * and the children. Each builder returns false when the host gives no part, and the evaluation
 * then stops at that point.
 */
#include "objects/wardrobe/C_KESSA_DREHER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaText.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/wardrobe/KessaKvtReihe.h"
#include "objects/wardrobe/KessaKvtUmriss.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 642, .method = "C_KESSA_DREHER::Run"};
// Line markers set once the contact box is laid and before the children run.
constexpr long kLineContactBox = 102;
constexpr long kLineChildren = 638;

// Surround and fascia widths handed to the outline start.
constexpr KessaKvtOutlineWidths kOutlineWidths{.frameSurround = 27.5, .sideFascia = 19.0};
// A sliding-door wardrobe closer than this to a corner wardrobe leaves too little room for its doors.
constexpr double kCornerClearance = 24.9;
// Rays start 0.1 inside the wardrobe's face, 200 from the far edge and 200 up.
constexpr double kRayInset = 0.1;
constexpr double kRayOffset = 200.0;

struct Finishes {
  KessaFinish carcass;
  KessaFinish front;
  KessaFinish material;
  KessaFinish handle;
};

void Mark(CPO_QX& wardrobe, const char* message) {
  MarkerRecord{KessaBox{wardrobe.GetDim(), {}, {}}, message}.Make(&wardrobe, CHILD_MARKER_999999_93);
}

// A part-solid front material is not made for hinged doors; a handle in carcass colour is restricted for some front
// materials to the carcass colours the range offers it in.
void CheckFinishes(CPO_QX& wardrobe, const Finishes& f) {
  // A part-solid front material only adds a red box entry; the run continues.
  if (f.material.text == "1a_teilmassiv") wardrobe.RedBoxAddEntry("teilmassivdrehtuer");
  const std::string restricted = GetQxInfoCenter()->CtpTableGetInfoValue(
      &wardrobe, CTP_KESSA_GRIFF_KORPUSFARBE_GESPERRT_S, std::string(), "SYSTEM", "", true);
  // The carcass-colour check applies only when the range lists restricted materials and the handle
  // is in carcass colour.
  if (restricted.empty() || f.handle.text != "griff_korpus") return;
  CQxVectorString materials;
  SplitString(restricted, "#", materials, false);
  // Example: a list "m1#m2", material m1 and carcass "eiche" gives marker "38"; carcass "weiss"
  // passes.
  if (materials.IsValueInList(f.material.text) &&
      !KessaOneOf(f.carcass.text, {"weiss", "fango", "schwarz", "seidengrau"})) {
    Mark(wardrobe, "38");
  }
}

// The handle's own finish is written first. For "griff_korpus" it is replaced by the carcass
// colour, and then by that colour's redirect when one is given.
void SetHandleMaterial(CPO_QX& wardrobe, const Finishes& f) {
  wardrobe.F_SS(FN_KESSA_GRIFFMATERIAL_S, f.handle.text);
  if (f.handle.text != "griff_korpus") return;
  wardrobe.F_SS(FN_KESSA_GRIFFMATERIAL_S, f.carcass.text);
  const std::string redirected = InfoConstantS(&wardrobe, "GRIFF_KORPUSFARBE_UMLEITUNG", f.carcass.text);
  if (!redirected.empty()) wardrobe.F_SS(FN_KESSA_GRIFFMATERIAL_S, redirected);
}

bool IsSliding(const KessaKvtNeighbour& n) {
  return n.object != nullptr && KessaKvtPlacementType(n.object) == "S";
}

// A corner wardrobe beside a sliding-door wardrobe closes the corner with a panel on each side that has a
// neighbour, and warns when the sliding doors stand too close (not in program "HUZI").
bool PlaceAtCorner(CPO_QX& wardrobe, const std::string& program) {
  const QxPoint d = wardrobe.GetDim();
  // One ray looks out through the left face (-x) and one through the front face (-y), each from
  // near the opposite corner.
  const KessaKvtNeighbour left =
      KessaKvtNeighbourQuery(wardrobe, {kRayInset, d.y - kRayOffset, kRayOffset}, {-1, 0, 0});
  const KessaKvtNeighbour front =
      KessaKvtNeighbourQuery(wardrobe, {d.x - kRayOffset, kRayInset, kRayOffset}, {0, -1, 0});
  const bool sliding = IsSliding(left) || IsSliding(front);
  // The flag is written before the early return, so a corner that no longer stands beside a
  // sliding-door wardrobe clears it.
  wardrobe.F_SL(FN_KESSA_SCHWEBERANECK_L, sliding ? 1 : 0);
  if (!sliding) return true;
  // A corner panel is made only on a side that has a neighbour; a failed part stops the whole
  // evaluation.
  if (left.object != nullptr && !MakeKessaKvtPart(wardrobe, CHILD_CORNER_PANEL_L, "Eckschrank_Blende_L")) return false;
  if (front.object != nullptr && !MakeKessaKvtPart(wardrobe, CHILD_CORNER_PANEL_R, "Eckschrank_Blende_R")) return false;
  // A warning is given when either gap is under 24.9, except in "HUZI".
  if ((left.gap < kCornerClearance || front.gap < kCornerClearance) && program != "HUZI") Mark(wardrobe, "23");
  return true;
}

bool PlaceInRow(CPO_QX& wardrobe) {
  const KessaKvtRow row = ReadKessaKvtRow(wardrobe);
  if (!RelayKessaKvtRearStrips(wardrobe, row)) return false;
  // Codes "R_LI" and "R_RE" get no side panel; every other code must get one or the evaluation
  // stops.
  if (!KessaOneOf(KessaKvtCode5(wardrobe), {"R_LI", "R_RE"}) &&
      !MakeKessaKvtPart(wardrobe, CHILD_SIDE_PANEL, "Seitenblende")) {
    return false;
  }
  return MakeKessaKvtStrips(wardrobe, row, KessaKvtStripForm{});
}

void EvaluateDreher(C_KESSA_DREHER& wardrobe, KessaErrorFrame& frame) {
  // The wardrobe is put on the floor before the base pass runs.
  wardrobe.SetPosZ(0.0);
  wardrobe.C_KESSA_MASTERPO_KVT::Run();
  const std::string program = wardrobe.GetStringLocal(ATTR_PROGRAM_CODE, "");
  Finishes f;
  f.carcass = AddKessaFinish(&wardrobe, AUSF_PROP_500);
  f.front = AddKessaFinish(&wardrobe, AUSF_PROP_501);
  f.material = AddKessaFinish(&wardrobe, AUSF_PROP_510);
  f.handle = AddKessaFinish(&wardrobe, AUSF_PROP_503);
  KeyKessaKvtSeparateFrameSurround(wardrobe);
  CheckFinishes(wardrobe, f);
  SetHandleMaterial(wardrobe, f);
  const QxPoint d = wardrobe.GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(&wardrobe, 0, 0, 0, d.x, d.y, d.z, TYPEID_DREHER, POLY_ALL_FACES, false,
                                            false);
  frame.SetLine(kLineContactBox);

  const std::string construction = wardrobe.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  const std::string placement = KessaKvtPlacementType(&wardrobe);
  // Both rear strip requests are cleared on every run before the placement step.
  wardrobe.DelString(ATTR_REAR_STRIP_L_REQUEST);
  wardrobe.DelString(ATTR_REAR_STRIP_R_REQUEST);
  // Placement type "E" is the corner case; every other type takes the row case.
  if (!(placement == "E" ? PlaceAtCorner(wardrobe, program) : PlaceInRow(wardrobe))) return;
  if (!construction.empty() && !MakeKessaKvtPart(wardrobe, CHILD_BODY, construction)) return;

  KessaKvtOutline outline = StartKessaKvtOutline(wardrobe, kOutlineWidths);
  // Only "HUZI" builds the crown surround, and it does so from the carcass and front colours
  // before the outline is drawn.
  if (program == "HUZI" && !MakeKessaKvtCrownSurround(wardrobe, "DT", {f.carcass.text, f.front.text}, outline)) {
    return;
  }
  // The front edge of the outline moves back by the program's front offset before it is drawn.
  outline.p1.y -= InfoConstantD(&wardrobe, "KORPUS_DY_OFFSET_FRONT");
  DrawKessaKvtOutline(wardrobe, outline);
  GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(&wardrobe);
  frame.SetLine(kLineChildren);
  wardrobe.ChildRun(0);
}

}  // namespace

C_KESSA_DREHER::C_KESSA_DREHER() {
  m_lTypeId = TYPEID_DREHER;
  SetTypeText("C_KESSA_DREHER");
}

void C_KESSA_DREHER::Run() {
  KessaErrorFrame frame(kRunFrame);
  // This line marker is set before Guard, so it covers any error raised before the evaluation sets
  // its own lines.
  frame.SetLine(18);
  frame.Guard([&] { EvaluateDreher(*this, frame); });
}
