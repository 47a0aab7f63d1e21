/*
 * Evaluates and places the add-on bed. Evaluate runs inside Run's error frame and goes in a fixed
 * order. First come the master evaluation, finish keys, an optional pick cuboid and the finishes,
 * which follow one of two paths depending on whether the program code is a bed program. Then come
 * the graphic suffix, body, model and complete article numbers, assembly-group text and
 * custom-make position. Last come the headboard hint, the outline and the children. SetAlignByDrop
 * tries docking to a panel before the host's default drop.
 */
#include "objects/addon/C_KESSA_BEIMOEBEL_BETT.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 241, .method = "C_KESSA_BEIMOEBEL_BETT::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 257, .handlerLine = 282, .method = "C_KESSA_BEIMOEBEL_BETT::SetAlignByDrop"};

// Narrower beds are single beds in the graphic.
constexpr double kDoubleBedWidth = 1500.0;

// The comparison is exact, so any other program code, including an empty one, takes the general
// path.
bool IsBedProgram(const std::string& program) {
  return program == "31BX" || program == "31LM" || program == "KR27";
}

// The finishes the model number is found by: A and B, and in the bed programs the wood finish C.
struct BedFinishes {
  std::string a;
  std::string b;
  std::string c;
};

// For example, "52301234" gives "5230" and "523" gives an empty string, so short article numbers
// never match the prefix checks.
std::string Prefix(const std::string& article) {
  return article.size() >= 4 ? article.substr(0, 4) : std::string();
}

// The bed programs' finishes, with the red boxes of the combinations that cannot be delivered.
BedFinishes BedProgramFinishes(CPO_QX* bed, const std::string& program) {
  BedFinishes f;
  f.c = AddKessaFinish(bed, AUSF_PROP_522).text;
  f.a = AddKessaFinish(bed, AUSF_PROP_512).text;
  // The foot key is read first so that B is the text for that exact key; a key of 0 or less is
  // never added.
  long foot = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(bed, AUSF_PROP_519, false, false);
  f.b = JtTools::GetAusf_Von_VI_Mit_DaModellNr(bed, AUSF_PROP_519, foot, false, false, "", false);
  // Only 31BX puts the foot key on the bed here. ModelNumber tests this key later, so 31LM and
  // KR27 beds try the plinth model unless they already carry the key.
  if (foot > 0 && program == "31BX") bed->AddKey(foot);
  const std::string prefix = Prefix(bed->GetStringLocal(ATTR_ARTICLE_NO, ""));
  // The three checks are independent, so one bed can get several red boxes. For example,
  // "holz_dekor" with "fuss_korpus" and prefix "5232" gets both "36" and "40".
  if (f.c == "holz_teilmassiv" && prefix == "5230") RedBoxCode{"37"}.AddTo(bed);
  if (f.c == "holz_dekor" && f.b == "fuss_korpus") RedBoxCode{"36"}.AddTo(bed);
  if (f.c == "holz_dekor" && prefix == "5232") RedBoxCode{"40"}.AddTo(bed);
  return f;
}

// The bed programs look for the bed model with the foot finish, and with the plinth instead when the bed does not
// carry the foot finish's key.
std::string ModelNumber(CPO_QX* bed, bool bedProgram, const BedFinishes& f) {
  if (!bedProgram) return KessaQuery(bed, "-q-modellnr", f.a, "", "", f.b);
  const std::string model = KessaQuery(bed, "-q-bettmodellnr", f.a, "", "", f.b, f.c);
  // If the bed carries the foot key, the foot model is used even when it is empty.
  if (bed->IfIsKey(JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(bed, AUSF_PROP_519, false, false))) return model;
  const std::string plinth = KessaQuery(bed, "-q-bettmodellnr", f.a, "", "", std::string("SOCKEL"), f.c);
  // An empty plinth result falls back to the foot model.
  return plinth.empty() ? model : plinth;
}

std::string CustomMakeModel(CPO_QX* bed) {
  const std::string model = GetQxInfoCenter()->CtpTableGetInfoValue(bed, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                    std::string(), "SYSTEM", "", true);
  // "A0010" is used when the table gives no model.
  return model.empty() ? "A0010" : model;
}

// Without a headboard insert the bed shows the program's hint on its graphic and in its order text.
void AddHeadboardHint(CPO_QX* bed) {
  const std::string hint = InfoConstantS(bed, "BETT_OHNE_KOPFTEIL_INFO");
  // A program without this constant gets no hint.
  if (hint.empty()) return;
  CSearchLOList inserts;
  // One headboard insert is enough to suppress the hint.
  if (inserts.SearchKey(bed, TYPEID_FITTING_INSERT_KOPFTEIL, SEARCH_FLAGS_16) > 0) return;
  const std::string text = ManufacturerText(bed, hint);
  bed->Graphics().AddText(QxMatrix::Identity(), bed->GetP1(), bed->GetP2(), bed->GetP4(), text, 5, 1);
  JtTools::ErpPellikPutAdditonalArticleText(bed, text, nullptr);
}

// The outline spans the bed, raised by the extra height of the headboard insert found last.
void SetOutline(C_KESSA_BEIMOEBEL_BETT& bed) {
  QxPoint top = bed.GetDim();
  CSearchLOList inserts;
  inserts.SearchKey(bed.GetPOFromLO(), TYPEID_FITTING_INSERT_KOPFTEIL, SEARCH_FLAGS_16);
  double extra = 0.0;
  for (CPO_QX* insert : inserts.Items()) {
    // Each insert overwrites the value, so only the last one found counts. Zero or negative
    // heights leave the top unchanged.
    extra = insert->F_GD(FN_KESSA_FITTING_KOPFTEIL_ZUSATZHOEHE_D, 0.0, 0, false, false);
  }
  if (extra > 0) top.z += extra;
  CPolyline& outline = bed.GetPrintPolyline();
  // The outline is reset first so that repeated runs do not add vertices again.
  outline.Reset();
  outline.AddVertex({0, 0, 0}, 0.0, false, 0.0);
  outline.AddVertex(top, 0.0, false, 0.0);
}

void Evaluate(C_KESSA_BEIMOEBEL_BETT& bed, KessaErrorFrame& frame) {
  bed.C_KESSA_MASTERPO::Run();
  const std::string program = bed.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
  CQXBasicTools::SetPropertyKeysViaAusfBit(&bed, bed.GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
  const QxPoint& d = bed.GetDim();
  // The pick cuboid is made only when the long 4001090 of the PO is non-zero.
  if (bed.GetPOFromLO()->GetLongGlobal(ATTR_LONG_4001090, 0, 0) != 0) {
    CJtPolygonHelper::PPQuader11(&bed, 0, 0, 0, d.x, d.y, d.z, TYPEID_BEIMOEBEL_BETT, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);
  }
  const bool bedProgram = IsBedProgram(program);
  BedFinishes f;
  if (bedProgram) {
    f = BedProgramFinishes(&bed, program);
  } else {
    f.a = AddKessaFinish(&bed, AUSF_PROP_500).text;
    f.b = AddKessaFinish(&bed, AUSF_PROP_503).text;
  }
  frame.SetLine(90);
  const std::string article = bed.GetStringLocal(ATTR_ARTICLE_NO, "");
  const std::string assemblyGroup = bed.GetStringLocal(ATTR_TYPE_CODE_2, "");
  // The suffix is deleted first so that a bed widened to 1500 or more loses "_EB". For example,
  // width 1400 gets "_EB", while 1500 and 1600 get none.
  bed.FeatureDelFeature(FN_KESSA_BETTGRAFIK_SUFFIX_S);
  if (d.x < kDoubleBedWidth) bed.F_SS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "_EB");
  const KessaBox box{d, {}, {}};
  GeometryRecord{box, bed.GetStringLocal(ATTR_TYPE_CODE_1, "")}.Make(&bed, CHILD_BODY);

  const std::string model = ModelNumber(&bed, bedProgram, f);
  // Bed programs append the whole article number, others only its first four characters. For
  // example, model "M1" with article "523012" gives "M1.5230" outside the bed programs.
  bed.AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + (bedProgram ? article : article.substr(0, 4)), true);
  if (!assemblyGroup.empty()) bed.AddString(ATTR_ARTICLE_EXTRA_TEXT, "BG Nr. " + assemblyGroup, true);
  // The custom-make model is looked up on every run but used only for a general program without an
  // assembly group, e.g. position "A0010.940P".
  const std::string customMake = CustomMakeModel(&bed);
  if (assemblyGroup.empty() && !bedProgram) {
    ArticlePositionRecord{box, customMake + ".940P", 1}.Make(&bed, CHILD_POS_102);
  }
  frame.SetLine(200);
  AddHeadboardHint(&bed);
  SetOutline(bed);
  // Children run last, after numbers, body, positions and outline exist.
  bed.ChildRun(0);
}

}  // namespace

C_KESSA_BEIMOEBEL_BETT::C_KESSA_BEIMOEBEL_BETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_BETT;
  SetTypeText("C_KESSA_BEIMOEBEL_BETT");
  AddKey(TYPEID_BEIMOEBEL_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { Evaluate(*this, frame); });
}

bool C_KESSA_BEIMOEBEL_BETT::SetAlignByDrop(long mode, double matrix[4][4]) {
  KessaErrorFrame frame(kDropFrame);
  bool placed = false;
  frame.Guard([&] {
    // Because of the short-circuit, the default drop runs only when docking to a panel fails.
    placed = GetKessaUtil()->SetAlignBettAnPaneel(this) || CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
  });
  return placed;
}
