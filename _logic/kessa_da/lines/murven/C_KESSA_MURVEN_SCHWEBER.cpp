/*
 * Evaluates a MURVEN sliding-door wardrobe and corrects its drop. Run takes over the article and
 * validates local properties where the program asks. It then runs the cabinet master evaluation
 * and fixed steps: lighting key, finishes, contact polygons, body, surround, accessory model,
 * lighting, outer objects, numbers and outline. The program's search tags choose how the surround,
 * article and model numbers are queried, all from the finishes ReadFinishes reads once. The extent
 * starts at the wardrobe's size, grows by the surround and ends as the line outline; a missing
 * body, surround body or outer objects end Run early.
 */
#include "lines/murven/C_KESSA_MURVEN_SCHWEBER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/murven/MurvenWardrobeParts.h"
#include "qx/core/CQxMath3D.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Method name for the error frame, the log stamps and the info table lookup.
constexpr char kRun[] = "C_KESSA_MURVEN_SCHWEBER::Run";
constexpr KessaFrameSite kRunFrame{.startLine = 18, .handlerLine = 387, .method = kRun};
// The interior lighting and its pick key belong to wardrobes wider than this (the topmost object's width).
constexpr double kLightingMinWidth = 1800.0;
// Surround type that builds no surround.
constexpr char kNoSurround[] = "PP_0";
// Prefix of the K3W2 surround model queries, e.g. carcass "W1" gives "SCHWEBER_PASSEPARTOUT_W1".
constexpr char kSurroundPrefix[] = "SCHWEBER_PASSEPARTOUT_";
// Drop corrections beside a cabinet-system wardrobe.
constexpr double kDropSideShift = 16.0;
// Left drops always move 36 into depth; right drops move 16 into depth only beside form types "1"
// and "2".
constexpr double kDropLeftDepthShift = 36.0;
constexpr double kDropRightDepthShift = 16.0;

// The finishes the wardrobe reads from its property rows, in the order it reads them.
struct Finishes {
  ActiveFinish carcass;
  ActiveFinish doorCarcass;
  ActiveFinish front;
  ActiveFinish doorFront;
  ActiveFinish frontColour;
  ActiveFinish surround;
  ActiveFinish handle;
  ActiveFinish doorHandle;
  // Family of the front finish, written as the front-surface feature and reused by the
  // KORPUS_FRONT article queries.
  std::string frontFamily;
};

void Stamp(const std::string& text) {
  LogJTFStamp2(kRun, text);
}

// Reads the finishes and writes the front family and the handle finish as features.
Finishes ReadFinishes(CPO_QX* wardrobe, const std::string& manufacturer, const std::string& program) {
  // The front family is derived right after the front is read, and the handle value becomes the
  // handle material feature.
  Finishes f;
  f.carcass = ActiveFinishLookup(wardrobe, "SCHRANK_KORPUS");
  f.doorCarcass = ActiveFinishLookup(wardrobe, "SCHWEBETUER_KORPUS");
  f.front = ActiveFinishLookup(wardrobe, "SCHRANK_FRONT");
  f.doorFront = ActiveFinishLookup(wardrobe, "SCHWEBETUER_FRONT");
  f.frontColour = ActiveFinishLookup(wardrobe, "SCHRANK_FRONTFARBE");
  f.surround = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_TYP");
  f.frontFamily = JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, f.front.key, f.front.value, true, 6);
  wardrobe->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, f.frontFamily);
  f.handle = ActiveFinishLookup(wardrobe, "SCHRANK_GRIFF");
  f.doorHandle = ActiveFinishLookup(wardrobe, "SCHWEBETUER_GRIFF");
  wardrobe->F_SS(FN_KESSA_GRIFFMATERIAL_S, f.handle.value);
  return f;
}

// The surround's model number: carcass, front and handle, unless the model tag asks for another search.
std::string SurroundModel(CPO_QX* wardrobe, const std::string& tag, const Finishes& f) {
  // The default query stands for any tag not listed and each listed tag replaces it; for K3W2 the
  // prefixed carcass query wins, then a query on the value under property 624 where that key is
  // present, and if both are empty the default stays.
  std::string model = LineModelQuery(wardrobe, true, f.carcass.value, f.front.value, f.handle.value);
  if (tag == "DUVA") {
    model = LineModelQuery(wardrobe, true, f.carcass.value, f.carcass.value);
  } else if (tag == "KORPUS_FRONT_ABSETZUNG_GRIFF") {
    model = LineModelQuery(wardrobe, true, f.carcass.value, f.front.value, f.handle.value, f.frontColour.value);
  } else if (tag == "TYP_USED") {
    model = LineModelQuery(wardrobe, true, "SCHWEBER", f.doorCarcass.value, f.doorFront.value, f.doorHandle.value);
  } else if (tag == "1011") {
    model = LineModelQuery(wardrobe, true, f.carcass.value, f.front.value);
  } else if (tag == "K3W2") {
    std::string found =
        LineModelQuery(wardrobe, true, kSurroundPrefix + f.carcass.value, f.front.value, f.handle.value);
    const long key624 = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, AUSF_PROP_624, false, false);
    if (found.empty() && wardrobe->IfIsKey(key624)) {
      found = LineModelQuery(wardrobe, true, kSurroundPrefix + wardrobe->GetStringGlobal(key624, "", 0));
    }
    if (!found.empty()) model = found;
    Stamp(QxFormat("Modnr=%s", model));
  }
  return model;
}

// The crown frame surround of a surround type other than "PP_0": the extent grows by it, its body stands around the
// wardrobe and, with a model and an article number, its order line is made. False when the host gives no body.
bool BuildSurround(CPO_QX* wardrobe, const std::string& tag, const Finishes& f, MurvenExtent& extent) {
  const std::string& type = f.surround.value;
  // No active surround row (key 0 or less) or type "PP_0" leaves the extent as it is and lets Run
  // go on.
  if (f.surround.key <= 0 || type == kNoSurround) return true;
  const MurvenSurround surround = ReadMurvenSurround(wardrobe, type);
  WidenMurvenExtent(extent, surround);
  // Body name and article key are both "<type>_Schweber", e.g. "PP_2_Schweber"; the article is
  // looked up by width and height rounded to 0.001.
  if (MakeMurvenSurroundBody(wardrobe, surround, type + "_Schweber") == nullptr) return false;
  const std::string article =
      SurchargeRangeLookup(wardrobe, type + "_Schweber", CQxMath3D::RoundRaster(wardrobe->GetDimX(), 0.001),
                           CQxMath3D::RoundRaster(wardrobe->GetDimZ(), 0.001));
  const std::string model = SurroundModel(wardrobe, tag, f);
  Stamp(QxFormat("Modnr: [%s] \t ArtnrKorpus: [%s] ModnrSuchtyp=%s", model, article, tag));
  // Without a model or an article number the surround has no order line; one the host refuses is left out.
  if (!model.empty() && !article.empty()) OrderMurvenSurround(wardrobe, surround, model + "." + article);
  return true;
}

// The article number the article tag asks for; red box "9" where the tag's program must have one and has none.
std::string ArticleByTag(CPO_QX* wardrobe, const std::string& tag, const std::string& localArticle, const Finishes& f,
                         const std::string& manufacturer, const std::string& program) {
  std::string article;
  bool required = false;
  // SOVEL_SCHWEBER must always find an article; KORPUS_FRONT tags only when the program's
  // "-q-artnr" table has rows; any other tag yields "" without a red box and Run uses the local
  // article.
  if (tag == "SOVEL_SCHWEBER") {
    article = LineQuery(
        wardrobe, "-q-artnr", true, localArticle,
        JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, f.front.key, f.front.value, true, 7));
    required = true;
  } else if (tag == "KORPUS_FRONT" || tag == "KORPUS_FRONT_GRIFF") {
    article = LineQuery(wardrobe, "-q-artnr", true, localArticle, f.frontFamily);
    const CQXTable* table = GetQxInfoCenter()->ProgTableGet(program, manufacturer, "-q-artnr", kRun, 302);
    required = table != nullptr && table->GetRowCount() > 0;
  }
  if (article.empty() && required) RedBoxCode{"9"}.AddTo(wardrobe);
  return article;
}

// The model number the model tag asks for; "" for a tag the wardrobe does not know.
std::string ModelByTag(CPO_QX* wardrobe, const std::string& tag, const Finishes& f, const std::string& typeCode) {
  // Tags are grouped by the query they run; K3W2 adds the door handle only where the wardrobe
  // carries that key, and an unknown tag's "" makes Run raise red box 9.
  if (tag == "SOVEL_SCHWEBER" || tag == "KORPUS_FRONT_GRIFF") {
    return LineModelQuery(wardrobe, true, f.carcass.value, f.front.value, f.handle.value);
  }
  if (tag == "DUVA" || tag == "KORPUS_FRONT" || tag == "1011") {
    return LineModelQuery(wardrobe, true, f.carcass.value, f.front.value);
  }
  if (tag == "KORPUS_FRONT_GRIFF_VAR1") {
    return LineModelQuery(wardrobe, true, f.carcass.value, f.front.value, f.handle.value, typeCode);
  }
  if (tag == "KORPUS_FRONT_ABSETZUNG_GRIFF") {
    return LineModelQuery(wardrobe, true, f.carcass.value, f.front.value, f.handle.value, f.frontColour.value);
  }
  if (tag == "TYP_USED") {
    return LineModelQuery(wardrobe, true, "SCHWEBER", f.doorCarcass.value, f.doorFront.value, f.doorHandle.value);
  }
  if (tag == "K3W2") {
    std::string model = LineModelQuery(wardrobe, true, f.carcass.value, f.front.value);
    if (wardrobe->IfIsKey(f.doorHandle.key)) {
      model = LineModelQuery(wardrobe, true, f.carcass.value, f.front.value, f.doorHandle.value);
      Stamp(QxFormat("sModnr=%s Ausf_Korpus=%s Ausf_Front=%s Ausf_SchwebetuerGriff=%s", model, f.carcass.value,
                     f.front.value, f.doorHandle.value));
    }
    return model;
  }
  return "";
}

}  // namespace

C_KESSA_MURVEN_SCHWEBER::C_KESSA_MURVEN_SCHWEBER() {
  m_lTypeId = TYPEID_MURVEN_SCHWEBER;
  SetTypeText("C_KESSA_MURVEN_SCHWEBER");
}

void C_KESSA_MURVEN_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(19);
    const std::string program = GetStringLocal(ATTR_PROGRAM_CODE, "");
    const std::string manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
    KessaUtil* util = GetKessaUtil();
    util->SetPoDetailsFromCompleteArticleNumber(this);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    // Local properties are validated before the master evaluation only where the program's
    // filter-logic info value is non-zero.
    if (GetQxInfoCenter()->ProgInfoGetInfoValue(manufacturer, program, PROPERTY_USE_LO_FILTER_LOGIC_L, 0L, 1) != 0) {
      GetMerkmalRegistry()->ValidateLocalMerkmale(this, true);
    }
    C_KESSA_MASTERPO_QOLB_SCHRANK::Run();
    // The master evaluation runs before the z position is set to 0.
    SetPosZ(0.0);
    AddDouble(ATTR_DOUBLE_10647, 0.0, true);

    const std::string articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    // Width of the topmost object decides the lighting key: e.g. a top 1600 wide removes it right
    // after it is added, one 2000 wide keeps it.
    const double topWidth = JtTools::SearchHighestPo(this, 1, 0, 0, false)->GetDimX();
    AddKey(ATTR_LONG_4001181);
    if (topWidth < kLightingMinWidth) DelKey(ATTR_LONG_4001181);
    frame.SetLine(91);

    const Finishes finishes = ReadFinishes(this, manufacturer, program);
    const QxPoint dim = GetDim();
    // Contact and PP boxes span the full size from the origin, unaffected by the surround.
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_MURVEN_SCHWEBER,
                                              POLY_ALL_FACES, false, false);
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, ATTR_LONG_4001181, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);

    const std::string localArticle = GetStringLocal(ATTR_ARTICLE_NO, "");
    std::string bodyName = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    // The body is named by the construction type, else by the local article; with neither, no body
    // is made and Run goes on.
    if (bodyName.empty()) bodyName = localArticle;
    const std::string typeCode = GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
    if (!bodyName.empty() && MakeMurvenBody(this, bodyName) == nullptr) return;

    WriteMurvenShelfSurchargeCode(this);
    // Extent runs from the origin to the wardrobe's size; the surround widens it and the outline
    // at the end is drawn from it.
    MurvenExtent extent{{}, dim};
    // Both offset features are cleared on each run before the surround step.
    FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
    FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
    if (!BuildSurround(this, modelTag, finishes, extent)) return;

    F_SS(FN_KESSA_ZUBEH_MODNR_S,
         GetQxInfoCenter()->ProgInfoGetInfoValue(manufacturer, program, FN_KESSA_ZUBEH_MODNR_S, std::string(), 1));
    const long lighting = GetLongLocal(ATTR_LONG_4001181, 0);
    // Lighting is set only for a non-zero local value on a top wider than 1800; the value is then
    // deleted, so a later run sets it only if it is written anew.
    if (lighting != 0 && topWidth > kLightingMinWidth) {
      util->SetzeLoescheInnenbeleuchtungKomplett(this, lighting);
      DelLong(ATTR_LONG_4001181);
    }
    if (!MakeMurvenOuterObjects(this)) return;

    std::string article = ArticleByTag(this, articleTag, localArticle, finishes, manufacturer, program);
    const std::string model = ModelByTag(this, modelTag, finishes, typeCode);
    // An empty article falls back to the local one; an empty model still gives "model.article",
    // e.g. ".A100", plus red box 9.
    if (article.empty()) article = localArticle;
    util->SovelDistanzleistenSetzen(this, model);
    AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
    if (model.empty()) RedBoxCode{"9"}.AddTo(this);

    frame.SetLine(383);
    WriteLineOutline(this, extent.low, extent.high);
    ChildRun(0);
  });
}

bool C_KESSA_MURVEN_SCHWEBER::SetAlignByDrop(long mode, double matrix[4][4]) {
  // Side and hit are taken before the master placement; a failed placement returns false, and a
  // hit other than a TYPEID_SCHRANK object gets no correction.
  const long side = KessaDropSide();
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix)) return false;
  if (hit == nullptr || hit->GetTypeId() != TYPEID_SCHRANK) return true;
  const std::string formType = hit->F_GS(QX_CFT, "", 0, false, false);
  if (side == CJtAlignAndDrop::kDropLeft) {
    // Left drop moves 16 left and 36 into depth; e.g. a right drop beside form type "3" moves only
    // 16 right.
    MovePOLeftRight(-kDropSideShift);
    MovePOFrontBack(kDropLeftDepthShift);
  } else if (side == CJtAlignAndDrop::kDropRight) {
    MovePOLeftRight(kDropSideShift);
    if (formType == "1" || formType == "2") MovePOFrontBack(kDropRightDepthShift);
  }
  return true;
}
