/*
 * Evaluates a sliding-door wardrobe inside the error frame: base evaluation, finish keys, contact
 * box, body and side fascia, then the outline with its surrounds and marker, then row strips,
 * room-height and over-height checks and the custom-make surcharge before the children. Each step
 * that needs the host to make a part stops the run when that fails. The carcass and front finishes
 * keyed early also name the crown surround model.
 */
#include "objects/wardrobe/C_KESSA_SCHWEBER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaRaumhoehe.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "objects/wardrobe/KessaKvtReihe.h"
#include "objects/wardrobe/KessaKvtUmriss.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 525, .method = "C_KESSA_SCHWEBER::Run"};
constexpr long kLineContactBox = 69;
constexpr long kLineChildren = 521;

constexpr KessaKvtOutlineWidths kOutlineWidths{.frameSurround = 57.0, .sideFascia = 44.0};
// The rear strips of a sliding-door wardrobe stand behind its door rail.
constexpr KessaKvtStripForm kStripForm{.rearStripY = -16.0};
// Program "31BX" hangs its doors 99 mm in front of the carcass.
constexpr double kFrontDoors31bx = 99.0;
// Only heights strictly above 2300 get the over-height note.
constexpr double kOverHeight = 2300.0;
constexpr double kMarkerReach = 20.0;

struct Finishes {
  KessaFinish carcass;
  long frontPictureKey = 0;
  long frontKey = 0;
};

// Keys whatever key the finish service returns for the property and hands it back.
long AddedKey(CPO_QX& wardrobe, long property) {
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&wardrobe, property, false, false);
  AddFinishKey(wardrobe, key);
  return key;
}

Finishes KeyFinishes(CPO_QX& wardrobe, const std::string& program) {
  // Program "31BX" keys no 511 finish; the other four are keyed for every program.
  if (program != "31BX") AddedKey(wardrobe, AUSF_PROP_511);
  Finishes f;
  f.carcass = AddKessaFinish(&wardrobe, AUSF_PROP_500);
  f.frontPictureKey = AddedKey(wardrobe, AUSF_PROP_510);
  f.frontKey = AddedKey(wardrobe, AUSF_PROP_501);
  AddedKey(wardrobe, AUSF_PROP_503);
  return f;
}

// Surcharge shelves beyond those the fittings bring: code 101 for one, 102 for more.
void SetShelfSurchargeCode(CPO_QX& wardrobe, long target, long actual) {
  // Target 3 and actual 2 give 101, target 5 and actual 2 give 102; a target not above actual
  // clears the code.
  if (target > actual) {
    wardrobe.AddLong(ATTR_SHELF_SURCHARGE_CODE, target - actual == 1 ? 101 : 102, true);
  } else {
    wardrobe.DelLong(ATTR_SHELF_SURCHARGE_CODE);
  }
}

// The front picture must be one the wardrobe's front type offers, when the program lists them.
void CheckFrontPicture(CPO_QX& wardrobe, long frontPictureKey) {
  const std::string offered =
      InfoConstantS(&wardrobe, "SYSTEM", "SCHWEBER_FRONTBILD_" + wardrobe.GetStringGlobal(ATTR_TYPE_CODE_3, "", 0));
  if (offered.empty()) return;
  CQxVectorString pictures;
  SplitString(offered, "#", pictures, false);
  if (!pictures.IsValueInList(wardrobe.GetStringGlobal(frontPictureKey, "", 0))) {
    wardrobe.RedBoxAddEntry("frontbildnichtmoeglich");
  }
}

void AddOverHeightNote(CPO_QX& wardrobe) {
  if (!(wardrobe.GetDimZ() > kOverHeight)) return;
  const std::string text = ManufacturerText(&wardrobe, "hinweis_ueberhoehe");
  JtTools::ErpPellikPutAdditonalArticleText(&wardrobe, "***" + text + "***", nullptr);
}

bool PlaceInRow(CPO_QX& wardrobe) {
  const KessaKvtRow row = ReadKessaKvtRow(wardrobe);
  return RelayKessaKvtRearStrips(wardrobe, row) && MakeKessaKvtStrips(wardrobe, row, kStripForm);
}

void EvaluateSchweber(C_KESSA_SCHWEBER& wardrobe, KessaErrorFrame& frame) {
  wardrobe.C_KESSA_MASTERPO_KVT::Run();
  // Floor level is set after the base evaluation, so that run cannot leave another height.
  wardrobe.SetPosZ(0.0);
  // Requests of an earlier placement must not keep the neighbours drawing rear strips.
  wardrobe.DelString(ATTR_REAR_STRIP_L_REQUEST);
  wardrobe.DelString(ATTR_REAR_STRIP_R_REQUEST);
  wardrobe.AddDouble(ATTR_DOUBLE_10647, 0.0, true);
  const std::string program = wardrobe.GetStringLocal(ATTR_PROGRAM_CODE, "");
  const Finishes f = KeyFinishes(wardrobe, program);
  KeyKessaKvtSeparateFrameSurround(wardrobe);
  const QxPoint d = wardrobe.GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(&wardrobe, 0, 0, 0, d.x, d.y, d.z, TYPEID_SCHWEBER, POLY_ALL_FACES, false,
                                            false);
  frame.SetLine(kLineContactBox);

  const std::string construction = wardrobe.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
  // An empty construction type skips the body; a refused body stops the run.
  if (!construction.empty() && !MakeKessaKvtPart(wardrobe, CHILD_BODY, construction)) return;
  const long target = wardrobe.F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0);
  const long actual = wardrobe.F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0);
  // The side fascia is required; the surcharge code is written only once it exists.
  if (!MakeKessaKvtPart(wardrobe, CHILD_SIDE_PANEL, "Seitenblende")) return;
  SetShelfSurchargeCode(wardrobe, target, actual);

  KessaKvtOutline outline = StartKessaKvtOutline(wardrobe, kOutlineWidths);
  if (program == "31BX") {
    // Program "31BX" moves the outline's front y by -99 and publishes that offset.
    outline.p1.y -= kFrontDoors31bx;
    wardrobe.AddDouble(ATTR_DOUBLE_10561, kFrontDoors31bx, true);
  }
  const KessaKvtSurroundModel model{f.carcass.text, wardrobe.GetStringGlobal(f.frontKey, "", 0)};
  // Only "HUZI" gets the crown surround; its failure stops the run before the outline is drawn.
  if (program == "HUZI" && !MakeKessaKvtCrownSurround(wardrobe, "ST", model, outline)) return;
  CheckFrontPicture(wardrobe, f.frontPictureKey);
  DrawKessaKvtOutline(wardrobe, outline);
  if (outline.frameSurround && outline.sideFascia) {
    // The "34" marker is 20 deeper than the carcass and shifted -20 in y, so it reaches 20 past
    // the carcass's y origin.
    const MarkerRecord marker{KessaBox{{d.x, d.y + kMarkerReach, d.z}, {0.0, -kMarkerReach, 0.0}, {}}, "34"};
    if (marker.Make(&wardrobe, CHILD_MARKER_1234_124) == nullptr) return;
  }
  // Rear strips are relayed and made only for placement type "K"; failure stops the run.
  if (KessaKvtPlacementType(&wardrobe) == "K" && !PlaceInRow(wardrobe)) return;
  CheckRoomHeightClearance(wardrobe);
  AddOverHeightNote(wardrobe);
  GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(&wardrobe);
  frame.SetLine(kLineChildren);
  wardrobe.ChildRun(0);
}

}  // namespace

C_KESSA_SCHWEBER::C_KESSA_SCHWEBER() {
  m_lTypeId = TYPEID_SCHWEBER;
  SetTypeText("C_KESSA_SCHWEBER");
}

void C_KESSA_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.SetLine(18);
  frame.Guard([&] { EvaluateSchweber(*this, frame); });
}
