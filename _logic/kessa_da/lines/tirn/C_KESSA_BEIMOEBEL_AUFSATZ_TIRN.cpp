/*
 * Evaluates and places the TIRN top unit. Evaluate runs the master evaluation and the article
 * details, then the finishes, the body and the complete article number. The width and height cut
 * surcharges come last. The width cut also depends on StandsOnNarrowedPiece, a touch query against
 * the TIRN piece under the unit's bottom face. SetAlignByDrop chooses the setter from type code 1
 * and passes it to DropBeimoebel.
 */
#include "lines/tirn/C_KESSA_BEIMOEBEL_AUFSATZ_TIRN.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/tirn/TirnCutPosition.h"
#include "objects/cabinet/KessaCabinetFinish.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 129, .method = "C_KESSA_BEIMOEBEL_AUFSATZ_TIRN::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 146, .handlerLine = 180, .method = "C_KESSA_BEIMOEBEL_AUFSATZ_TIRN::SetAlignByDrop"};
// The height cut is ordered as child 102/1, apart from the width cut at CHILD_POS_101_1.
constexpr KessaChildId kHeightCut{102, 1};

// The first add-on piece touching the unit's bottom face is cut in width. The distance list is emptied first; the
// touch filter stays on the add-on piece.
bool StandsOnNarrowedPiece(CPO_QX* unit) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  mc->GetSearchLODistanceList().Reset();
  mc->TouchInfoSetFilter(TYPEID_BEIMOEBEL_TIRN, 0L);
  // A result of zero or less means no TIRN piece touches the bottom face, so the width cut stays
  // allowed.
  if (mc->TouchInfoGetRectangleInfo(unit, unit->GetP2(), unit->GetP3(), unit->GetP4(), 7, nullptr, "") <= 0) {
    return false;
  }
  CPolyline contact;
  double alongFrom = 0.0, alongTo = 0.0, acrossFrom = 0.0, acrossTo = 0.0;
  // Only contact 0 is examined; a null piece counts as not narrowed.
  const CPO_QX* piece = mc->TouchInfoGetRectangleContactdata(0, &contact, 0, alongFrom, alongTo, acrossFrom, acrossTo);
  return piece != nullptr && TirnBelowMaximum(*piece, ATTR_DIM_X_MAX, piece->GetDimX());
}

void Evaluate(C_KESSA_BEIMOEBEL_AUFSATZ_TIRN& self) {
  CPO_QX* unit = &self;
  self.C_KESSA_MASTERPO::Run();
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(unit);
  const KessaFinish carcass = AddKessaFinish(unit, AUSF_PROP_511);
  KessaFinish front = AddKessaFinish(unit, AUSF_PROP_513);
  const std::string article = self.GetStringLocal(ATTR_ARTICLE_NO, "");
  GeometryRecord{.box = KessaBox{self.GetDim(), {}, {}}, .graphicName = article}.Make(unit, CHILD_BODY);
  // Type code 2 "uni" overrides only the front text handed to the model query below.
  if (self.GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) == "uni") front.text = "uni";
  WriteLineCompleteArticleNumber(unit, KessaQuery(unit, "-q-beimmodellnr", carcass.text, front.text), article);

  const bool onNarrowedPiece = StandsOnNarrowedPiece(unit);
  const std::string width = self.F_GS(FN_KESSA_BREITENKUERZUNG_ARTNR_S, "", 0, false, false);
  // The width cut needs an article, a width below the maximum and no narrowed piece below. For
  // example, a unit on a piece already cut in width orders no width cut, though its height cut is
  // still checked.
  if (!width.empty() && TirnBelowMaximum(self, ATTR_DIM_X_MAX, self.GetDimX()) && !onNarrowedPiece) {
    OrderTirnCut(unit, CHILD_POS_101_1, width);
  }
  const std::string height = self.F_GS(FN_KESSA_HOEHENKUERZUNG_ARTNR_S, "", 0, false, false);
  if (!height.empty() && TirnBelowMaximum(self, ATTR_DIM_Z_MAX, self.GetDimZ())) OrderTirnCut(unit, kHeightCut, height);
  self.ChildRun(0);
}

}  // namespace

C_KESSA_BEIMOEBEL_AUFSATZ_TIRN::C_KESSA_BEIMOEBEL_AUFSATZ_TIRN() {
  m_lTypeId = TYPEID_BEIMOEBEL_AUFSATZ_TIRN;
  SetTypeText("C_KESSA_BEIMOEBEL_AUFSATZ_TIRN");
}

void C_KESSA_BEIMOEBEL_AUFSATZ_TIRN::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { Evaluate(*this); });
}

bool C_KESSA_BEIMOEBEL_AUFSATZ_TIRN::SetAlignByDrop(long mode, double matrix[4][4]) {
  // Type code 1 "EINBAU" sets the unit into the piece; any other value sets it on top.
  const bool insert = GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) == "EINBAU";
  return DropBeimoebel(this, kDropFrame,
                       insert ? &KessaUtil::SetzeEinsatzAnBeimoebel : &KessaUtil::SetzeAufsatzAufBeimoebel, mode,
                       matrix);
}
