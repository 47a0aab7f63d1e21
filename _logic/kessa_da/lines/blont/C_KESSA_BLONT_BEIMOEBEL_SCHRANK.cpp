/*
 * Evaluates and places the BLONT add-on cabinet, each inside its own error frame. The hinge side
 * is restored before the master evaluation. The support offset from the contacts below and the
 * foot height together raise or lower the body. The add-on article and model start from the shared
 * BLONT lookups and are then overridden by the search-type tags. If the complete article number
 * cannot be written, the children do not run.
 */
#include "lines/blont/C_KESSA_BLONT_BEIMOEBEL_SCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/blont/BlontBeimoebel.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 22, .handlerLine = 245, .method = "C_KESSA_BLONT_BEIMOEBEL_SCHRANK::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 262, .handlerLine = 298, .method = "C_KESSA_BLONT_BEIMOEBEL_SCHRANK::SetAlignByDrop"};

// The hinge side the cabinet keeps: after the single-front hinge change the saved side (the chosen one the first
// time, "L" when there is none) becomes the hinge side again.
void KeepHingeSide(CPO_QX* cabinet) {
  // The single-front hinge change runs only when a hinge side is set.
  if (!cabinet->GetStringGlobal(ATTR_HINGE_SIDE, "", 0).empty()) JtTools::FrontAnschlagWechselEinzelFront(cabinet, 1);
  const std::string chosen = cabinet->GetStringGlobal(ATTR_HINGE_SIDE, "L", 0);
  // Example: chosen "R" with nothing saved → saved "R", hinge "R". A later choice of "L" is
  // changed and then put back to the saved "R".
  cabinet->AddString(ATTR_HINGE_SIDE_SAVED, cabinet->GetStringGlobal(ATTR_HINGE_SIDE_SAVED, chosen, 0), true);
  cabinet->AddString(ATTR_HINGE_SIDE, cabinet->GetStringLocal(ATTR_HINGE_SIDE_SAVED, ""), true);
}

// The contacts below the cabinet, written again into its table "Nachbarn_Unten"; standing in a shelf element or a
// chest-wardrobe combination lowers the body by 20 and asks the supports to carry the whole width.
double CheckSupport(CPO_QX* cabinet) {
  // The table below is filled first, because the support calculation reads it.
  FillBeimoebelNeighbourTables(cabinet, {kBeimoebelNeighboursBelow});
  return BeimoebelSupportFromBelow(cabinet, {TYPEID_BEIMOEBEL_REGALELEMENT, TYPEID_BEIMOEBEL_KOMMODENGARDEROBE});
}

// The optional foot keys the product data lists for the article ("#"-separated numbers). A part that is no positive
// number names no key.
void AddFootKeys(CPO_QX* cabinet, const std::string& article) {
  const std::string list = InfoConstantS(cabinet, "FUSS_OPTIONAL", article);
  if (list.empty()) return;
  CQxVectorString parts;
  // Example: "12#x#0#7" adds keys 12 and 7.
  SplitString(list, "#", parts, false);
  for (const std::string& part : parts) {
    const long key = atol_QX(part, 151, kRunFrame.method);
    if (key > 0) cabinet->AddKey(key);
  }
}

// The foot article of the chosen foot option for the article: one order position over the cabinet's width.
void WriteFootArticle(CPO_QX* cabinet, const std::string& footOption, const std::string& article) {
  // The foot option itself names the product constant, which is looked up for the article.
  const std::string foot = InfoConstantS(cabinet, footOption, article);
  if (foot.empty()) return;
  ArticlePositionRecord{.box = KessaBox{cabinet->GetDim(), {}, {}},
                        .article = foot,
                        .quantity = 1,
                        .size = QxPoint{cabinet->GetDimX(), 0.0, 0.0}}
      .Make(cabinet, CHILD_POS_FOOT);
}

}  // namespace

C_KESSA_BLONT_BEIMOEBEL_SCHRANK::C_KESSA_BLONT_BEIMOEBEL_SCHRANK() {
  m_lTypeId = TYPEID_BLONT_BEIMOEBEL_SCHRANK;
  SetTypeText("C_KESSA_BLONT_BEIMOEBEL_SCHRANK");
  AddString(ATTR_STRING_21211, "B", true);
  AddKey(TYPEID_BLONT_BEIMOEBEL_SCHRANK);
}

void C_KESSA_BLONT_BEIMOEBEL_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    KeepHingeSide(this);
    C_KESSA_MASTERPO::Run();
    const std::string program = GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);
    const std::string manufacturer = GetStringGlobal(ATTR_MANUFACTURER, "", 0);
    AddDouble(ATTR_DOUBLE_10647, 0.0, true);
    const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    const std::string localArticle = GetStringLocal(ATTR_ARTICLE_NO, "");
    // Property keys are set from the global article number, while the graphic and the position
    // category use the local one.
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);

    const BlontBeimoebelFinishes finishes = ReadBlontBeimoebelFinishes(this, manufacturer, program);
    const std::string suffix = InfoConstantS(this, "FRONT_SUFFIX", finishes.front.value);
    // The old suffix is removed first, so a front without a suffix keeps none.
    FeatureDelFeature(FN_KESSA_FRONTSUFFIX_S);
    if (!suffix.empty()) F_SS(FN_KESSA_FRONTSUFFIX_S, suffix);
    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    AddString(ATTR_POSITION_CATEGORY, localArticle, true);

    const double supportOffset = CheckSupport(this);
    const std::string graphicName = BeimoebelGraphicName(*this, localArticle);
    // The foot-option polygon covers the whole cabinet.
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), ATTR_FOOT_OPTION, POLY_ALL_FACES,
                                 false, POLY_KIND_50010, 0);
    AddFootKeys(this, article);
    const std::string footOption = GetStringGlobal(ATTR_FOOT_OPTION, "", 0);
    // No foot option means no extra height, and no foot article is ordered below.
    const double footHeight = footOption.empty() ? 0.0 : InfoConstantD(this, "FUSS_OPTIONAL_ZUSATZ_DZ", footOption);
    WriteBeimoebelBody(this, graphicName, footHeight + supportOffset);

    std::string addonArticle = BlontBeimoebelArticle(this, localArticle, finishes);
    LogJTFStamp2(0, 174, kRunFrame.method, "sArtNr=" + addonArticle + " Fam=" + finishes.frontFamily);
    const QxPoint p5 = GetP5(), p6 = GetP6(), p7 = GetP7(), p8 = GetP8();
    // The contact polygon is built from corners P5–P8 and carries the cabinet's type id, which is
    // the filter the add-on shelf's support ray uses.
    CJtPolygonHelper::MakeContactPoly(this, 1, TYPEID_BLONT_BEIMOEBEL_SCHRANK, &p5, &p6, &p7, &p8, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr);
    if (!footOption.empty()) WriteFootArticle(this, footOption, article);

    std::string model = BlontBeimoebelModel(this, finishes);
    LogJTFStamp2(
        0, 206, kRunFrame.method,
        "Griff Key=" + std::to_string(finishes.handle.key) + " Griff=" + finishes.handle.value + " sModNr=" + model);
    // Tag overrides come after the shared lookups, so they win: KORPUS_FRONT queries carcass and
    // front.
    if (modelTag == "KORPUS_FRONT") model = LineModelQuery(this, false, finishes.carcass.value, finishes.front.value);
    // KALVET takes the global article unchanged; FRONT queries the global article with the front
    // finish.
    if (articleTag == "KALVET") addonArticle = article;
    if (articleTag == "FRONT") addonArticle = LineArticleQuery(this, true, article, finishes.front.value);

    // A failed write returns before the children run.
    if (!WriteBlontCompleteArticleNumber(this, model, addonArticle)) return;
    ChildRun(0);
  });
}

bool C_KESSA_BLONT_BEIMOEBEL_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  bool placed = false;
  KessaErrorFrame frame(kDropFrame);
  // An error inside the guard leaves placed false.
  frame.Guard([&] { placed = PlaceBlontBeimoebel(this, mode, matrix); });
  return placed;
}
