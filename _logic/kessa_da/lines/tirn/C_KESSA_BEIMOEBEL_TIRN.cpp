/*
 * Evaluates, edits and places the free-standing TIRN add-on piece. Evaluate reads the article
 * details and swaps the hinge before the master evaluation. It then builds the contact cuboid, the
 * finishes, the height step, the body, the article numbers and the cut surcharges. A height step
 * spans two calls. OnMenuId sets ATTR_HEIGHT_STEP_REQUEST and asks for a recalculation. The next
 * Run's TakeHeightStep then consumes the request and stores the step reached, which StepSuffix
 * reads for the body's graphic name.
 */
#include "lines/tirn/C_KESSA_BEIMOEBEL_TIRN.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/tirn/TirnCutPosition.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 21, .handlerLine = 220, .method = "C_KESSA_BEIMOEBEL_TIRN::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 237, .handlerLine = 265, .method = "C_KESSA_BEIMOEBEL_TIRN::SetAlignByDrop"};

// The corner and height cuts sit beside the plain width cut CHILD_POS_101_1 under main key 101.
constexpr KessaChildId kCornerCut{101, 2};
constexpr KessaChildId kHeightCut{101, 3};
// The scene controller's recalculation code for a menu choice.
constexpr long kRecalculateOption = 4;

// The value is zero when the feature is absent, which disables the steps, the pick cuboid and the
// menu item.
long HeightSteps(const CPO_QX& piece) {
  return piece.F_GL(FN_KESSA_SPEZ_HOEHENKUERZUNG_KUERZUNGSSTUFEN_L, 0, 0, false, false);
}

void WriteLeatherFinish(CPO_QX* piece, const std::string& front) {
  // Only these two front texts get a leather finish; any other front leaves the feature untouched.
  if (front == "glanzcacao") piece->F_SS(FN_KESSA_LEDERAUSF_S, "Leder_cacao");
  if (front == "glanzcreme") piece->F_SS(FN_KESSA_LEDERAUSF_S, "Leder_creme");
}

// With height steps the piece is pickable for them. A pending request takes one step: down by the interval, or,
// after the last step, back to the maximum height. A step that would leave no height is not taken, and the maximum
// height is restored only when the product data gives one.
void TakeHeightStep(CPO_QX* piece) {
  const long current = piece->F_GL(FN_KESSA_SPEZ_KUERZUNGSSTUFE_AKTUELL_L, 0, 0, false, false);
  const long steps = HeightSteps(*piece);
  // Without steps the function returns before the request is read or deleted.
  if (steps <= 0) return;
  piece->AddKey(ATTR_HEIGHT_STEP_REQUEST);
  CJtPolygonHelper::PPQuader11(piece, ATTR_HEIGHT_STEP_REQUEST, POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  // The pick key and cuboid are made on every run; only a set request goes on to change the
  // height.
  if (piece->GetLongLocal(ATTR_HEIGHT_STEP_REQUEST, 0) == 0) return;
  long next = current;
  // For example, with 3 steps, an interval of 50 and a height of 2000, four requests give 1950
  // (step 1), 1900, 1850 (step 3), then the maximum height and step 0.
  if (current == steps) {
    const double maximum = piece->GetDoubleGlobal(ATTR_DIM_Z_MAX, 0.0, 0);
    if (maximum > 0.0) piece->SetDimZ(maximum);
    next = 0;
  } else {
    const double lowered = piece->GetDimZ() - piece->F_GD(FN_KESSA_SPEZ_KUERZUNGSINTERVALL_D, 0.0, 0, false, false);
    // A step that would reach zero or less keeps both the height and the step, but the request is
    // still deleted.
    if (lowered > 0.0) {
      piece->SetDimZ(lowered);
      next = current + 1;
    }
  }
  piece->F_SL(FN_KESSA_SPEZ_KUERZUNGSSTUFE_AKTUELL_L, next);
  piece->DelLong(ATTR_HEIGHT_STEP_REQUEST);
}

std::string StepSuffix(const CPO_QX& piece) {
  const long current = piece.F_GL(FN_KESSA_SPEZ_KUERZUNGSSTUFE_AKTUELL_L, 0, 0, false, false);
  // Step 2 yields "_2", and step 0 yields no suffix, so the unstepped body keeps the plain article
  // name.
  return current > 0 ? "_" + std::to_string(current) : "";
}

// The width cut of a piece without corner form, else the corner element's cut by the number of reduced directions.
void OrderWidthOrCornerCut(CPO_QX* piece) {
  const std::string width = piece->F_GS(FN_KESSA_BREITENKUERZUNG_ARTNR_S, "", 0, false, false);
  const bool narrower = TirnBelowMaximum(*piece, ATTR_DIM_X_MAX, piece->GetDimX());
  // With QX_CFT set, the piece skips the plain width cut and tries the corner cut.
  if (!width.empty() && narrower && piece->F_GS(QX_CFT, "", 0, false, false).empty()) {
    OrderTirnCut(piece, CHILD_POS_101_1, width);
    return;
  }
  const std::string once = piece->F_GS(FN_KESSA_ECKELEMENT_BREITENKUERZUNG_1X_S, "", 0, false, false);
  const std::string twice = piece->F_GS(FN_KESSA_ECKELEMENT_BREITENKUERZUNG_2X_S, "", 0, false, false);
  if (once.empty() || twice.empty()) return;
  // A piece narrower only in X or only in Y gives 1 and the once article. Narrower in both gives 2
  // and the twice article, and neither orders nothing.
  const int reduced = (narrower ? 1 : 0) + (TirnBelowMaximum(*piece, ATTR_DIM_Y_MAX, piece->GetDimY()) ? 1 : 0);
  const std::string article = reduced == 1 ? once : reduced == 2 ? twice : "";
  if (!article.empty()) OrderTirnCut(piece, kCornerCut, article);
}

void Evaluate(C_KESSA_BEIMOEBEL_TIRN& self) {
  CPO_QX* piece = &self;
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(piece);
  if (!self.GetStringGlobal(ATTR_HINGE_SIDE, "", 0).empty()) JtTools::FrontAnschlagWechselEinzelFront(piece, 1);
  self.C_KESSA_MASTERPO::Run();
  if (self.GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) != "H") self.AddDouble(ATTR_DOUBLE_10701, 0.0, true);
  const std::string program = self.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  const std::string manufacturer = self.GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  CJtPolygonHelper::MakeContactpolyQuader11(piece, 0, 0, 0, self.GetDimX(), self.GetDimY(), self.GetDimZ(),
                                            TYPEID_BEIMOEBEL_TIRN, POLY_ALL_FACES, true, false);
  const KessaFinish carcass = AddKessaFinish(piece, AUSF_PROP_511);
  KessaFinish front = AddKessaFinish(piece, AUSF_PROP_513);
  WriteLeatherFinish(piece, front.text);
  TakeHeightStep(piece);

  const std::string article = self.GetStringLocal(ATTR_ARTICLE_NO, "");
  GeometryRecord{.box = KessaBox{self.GetDim(), {}, {}}, .graphicName = article + StepSuffix(self)}.Make(piece,
                                                                                                         CHILD_BODY);
  const std::string typeCode2 = self.GetStringGlobal(ATTR_TYPE_CODE_2, "", 0);
  if (typeCode2 == "uni") front.text = "uni";
  // This test is reached only with a front text of "uni" that came from the finish itself, because
  // type code 2 is then "hg" and the override above did not apply.
  if (typeCode2 == "hg" && front.text == "uni") GetKessaUtil()->RedboxKombinationNichtErhaeltlich(piece);
  const std::string model = KessaQuery(piece, "-q-beimmodellnr", carcass.text, front.text);
  // Looks up a direction-change pseudo article for the global article number; when one is found,
  // it replaces the local article in the complete article number.
  const std::string pseudo = GetQxInfoCenter()->ApTableGetInfoValue(
      manufacturer, program, self.GetStringGlobal(ATTR_ARTICLE_NO, "", 0), "",
      FN_KESSA_PSEUDOARTIKEL_RICHTUNGSWECHSEL_ARTNR_S, std::string(), 5, 0, nullptr, "", -1);
  WriteLineCompleteArticleNumber(piece, model, pseudo.empty() ? article : pseudo);

  OrderWidthOrCornerCut(piece);
  const std::string height = self.F_GS(FN_KESSA_HOEHENKUERZUNG_ARTNR_S, "", 0, false, false);
  if (!height.empty() && TirnBelowMaximum(self, ATTR_DIM_Z_MAX, self.GetDimZ())) {
    OrderTirnCut(piece, kHeightCut, height);
  }
  self.AddDouble(ATTR_OFFSET_10756, -15.0, true);
  self.AddDouble(ATTR_OFFSET_10757, -65.0, true);
  self.ChildRun(0);
}

}  // namespace

C_KESSA_BEIMOEBEL_TIRN::C_KESSA_BEIMOEBEL_TIRN() {
  m_lTypeId = TYPEID_BEIMOEBEL_TIRN;
  SetTypeText("C_KESSA_BEIMOEBEL_TIRN");
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_TIRN::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Evaluate(*this); });
}

void C_KESSA_BEIMOEBEL_TIRN::MENU_AppendMasterContextMenu(long /*mode*/, void* menu) {
  MENU_ResetLocalContextMenu();
  // The local menu is reset first, so a piece without steps shows no local items.
  if (HeightSteps(*this) <= 0) return;
  MENU_LocalContextItemAdd(MENU_SEPARATOR, "Seperator", -1);
  MENU_LocalContextItemAdd(MENU_ITEM_VARIANT, ManufacturerText(this, "SWK"), -1);
  MENU_AppendLocalMenuToMasterMenu(menu);
}

bool C_KESSA_BEIMOEBEL_TIRN::OnMenuId(long menuId) {
  if (menuId != MENU_ITEM_VARIANT) return false;
  AddLong(ATTR_HEIGHT_STEP_REQUEST, 1, true);
  if (CQxMc* mc = GetQxMc(); mc != nullptr) mc->RequestRecalculation(kRecalculateOption);
  // Returns false in both cases; the height changes only when the requested recalculation reaches
  // TakeHeightStep.
  return false;
}

bool C_KESSA_BEIMOEBEL_TIRN::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeAnBett, mode, matrix);
}
