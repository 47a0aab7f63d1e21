/*
 * Evaluates an insert between side uprights. Run resolves a finish only when the insert requires a
 * colour finish, and lays contact faces. It writes hole rasters unless the insert only takes a
 * board's place, and marks a raised insert that has an upright on just one side. It then trims the
 * article part and writes the complete article number and the body before the children. An insert
 * without a finish takes the model of "Zubehoer".
 */
#include "objects/wardrobe/C_KESSA_WANGENEINSATZ.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/wardrobe/KessaWangenStueck.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 25, .handlerLine = 157, .method = "C_KESSA_WANGENEINSATZ::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 174, .handlerLine = 209, .method = "C_KESSA_WANGENEINSATZ::SetAlignByDrop"};

constexpr std::size_t kArticlePartLength = 4;

std::string Finish(CPO_QX& insert) {
  // An insert that needs no colour finish gets no finish key and an empty finish, which later
  // selects the "Zubehoer" model.
  if (insert.F_GL(FN_KESSA_ERFORDERT_FARBAUSF_L, 0) == 0) return "";
  long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&insert, AUSF_PROP_507, false, false);
  AddFinishKey(insert, key);
  return JtTools::GetAusf_Von_VI_Mit_DaModellNr(&insert, AUSF_PROP_507, key, true, false, "", false);
}

// Only a raised insert with an upright on one side and none on the other is marked.
void MarkOneSideWithoutUpright(CPO_QX& insert) {
  const long left =
      CountKessaUprights(insert, insert.GetP4(), insert.GetP8(), KessaMoved(insert.GetP5(), 0, kKessaUprightTrim));
  const long right =
      CountKessaUprights(insert, insert.GetP2(), KessaMoved(insert.GetP6(), 0, kKessaUprightTrim), insert.GetP3());
  // Both counts run first; an insert at z 0 or below is never marked, and the negated test also
  // skips a height that is not a number.
  if (!(insert.GetPosZ() > 0.0)) return;
  // With no upright on either side nothing is marked, unlike the shelf board.
  if (left < 1 && right > 0) MarkKessaMissingUpright(insert, "8");
  if (right < 1 && left > 0) MarkKessaMissingUpright(insert, "7");
}

}  // namespace

C_KESSA_WANGENEINSATZ::C_KESSA_WANGENEINSATZ() {
  m_lTypeId = TYPEID_WANGENEINSATZ;
  SetTypeText("C_KESSA_WANGENEINSATZ");
  AddLong(ATTR_LONG_14501, 1, true);
}

void C_KESSA_WANGENEINSATZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(26);
    C_KESSA_MASTERPO::Run();
    frame.SetLine(30);
    const std::string finish = Finish(*this);
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), TYPEID_WANGENEINSATZ,
                                              POLY_ALL_FACES, true, false);
    std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    if (F_GL(FN_KESSA_NUR_BDPLATZ_L, 0) == 0) WriteKessaHoleRasters(*this);
    MarkOneSideWithoutUpright(*this);
    // The type code replaces the article for any width that differs from the maximum; the cut that
    // follows applies to either, so "ABCDEF" becomes "ABCD".
    if (GetDimX() != GetDoubleLocal(ATTR_DIM_X_MAX, 0.0)) article = GetStringLocal(ATTR_TYPE_CODE_1, "");
    article = article.substr(0, kArticlePartLength);

    std::string model = KessaWangenModell(*this, finish);
    // The first model query still runs with an empty finish; its result is then replaced.
    if (finish.empty()) model = KessaWangenModell(*this, "Zubehoer");
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
    frame.SetLine(144);
    GeometryRecord{KessaBox{GetDim(), {}, {}}, article}.Make(this, CHILD_BODY);
    ChildRun(0);
    frame.SetLine(155);
  });
}

bool C_KESSA_WANGENEINSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return KessaWangenStueckDrop(*this, mode, matrix, kDropFrame);
}
