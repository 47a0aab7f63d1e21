#include "lines/grelind/C_KESSA_GRELIND_SCHWEBER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaLinePass.h"
#include "frame/steps/KessaModellSchrank.h"
#include "frame/steps/KessaRaumhoehe.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindSchweberKontext.h"
#include "lines/grelind/GrelindSchweberNummern.h"
#include "lines/grelind/GrelindSchweberPassepartout.h"
#include "lines/murven/MurvenWardrobeParts.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 456, .method = "C_KESSA_GRELIND_SCHWEBER::Run"};
constexpr long kEnteredLine = 18;
constexpr long kPolygonsLine = 119;
constexpr long kChildRunLine = 452;
// The interior lighting belongs to wardrobes under a topmost object this wide.
constexpr double kLightingMinWidth = 1800.0;
// A wardrobe of the standard depth 586 reports the depth 680 with its fronts.
constexpr double kStandardDepth = 586.0;
constexpr double kDepthWithFronts = 680.0;
constexpr char kCarcassColourHandle[] = "griff_korpus";

double TopWidth(CPO_QX* wardrobe) {
  const CPO_QX* top = JtTools::SearchHighestPo(wardrobe, 1, 0, 0, false);
  return top != nullptr ? top->GetDimX() : 0.0;
}

GrelindSchweberKontext ReadContext(CPO_QX* wardrobe) {
  GrelindSchweberKontext k;
  k.program = wardrobe->GetStringLocal(ATTR_PROGRAM_CODE, "");
  k.manufacturer = wardrobe->GetStringLocal(ATTR_MANUFACTURER, "");
  k.article = wardrobe->GetStringLocal(ATTR_ARTICLE_NO, "");
  k.typeCode1 = wardrobe->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  k.articleTag = SearchTypeTag(wardrobe, KessaQueryKind::kArticleNumber);
  // An entry for the article overrides the program's general model tag.
  k.modelTag = SearchTypeTag(wardrobe, KessaQueryKind::kModelNumber);
  k.modelTag = SearchTypeTag(wardrobe, KessaQueryKind::kModelNumber, k.article, k.modelTag);
  return k;
}

// The finishes in the order of their property rows; the sliding-door passe-partout type wins where it has a key.
void ReadFinishes(CPO_QX* wardrobe, GrelindSchweberKontext& k) {
  k.carcass = ActiveFinishLookup(wardrobe, "SCHRANK_KORPUS");
  k.front = ActiveFinishLookup(wardrobe, "SCHRANK_FRONT");
  k.frontType = ActiveFinishLookup(wardrobe, "SCHRANK_FRONT_TYP");
  k.lighting = ActiveFinishLookup(wardrobe, "SCHRANK_BELEUCHTUNG_TYP");
  k.passepartoutKey = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_TYP").key;
  if (const long slidingKey = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_SCHWEBER_TYP").key; slidingKey > 0) {
    k.passepartoutKey = slidingKey;
  }
  k.handle = ActiveFinishLookup(wardrobe, "SCHRANK_GRIFF");
  k.passepartout = wardrobe->GetStringGlobal(k.passepartoutKey, "", 0);
  k.frontFamily =
      JtTools::GetAusfFamilie_VonProgproperties(k.manufacturer, k.program, k.front.key, k.front.value, true, 6);
  wardrobe->F_SS(FN_KESSA_FRONT_AUSFFAM_S, k.frontFamily);
  wardrobe->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, k.frontFamily);
}

// The handle material; a handle in carcass colour takes the carcass finish where the program says so for this type,
// and the program may lock that option. The handle finish the numbers use stays as chosen.
void WriteHandleColour(CPO_QX* wardrobe, const GrelindSchweberKontext& k) {
  wardrobe->F_SS(FN_KESSA_GRIFFMATERIAL_S, k.handle.value);
  if (k.handle.value != kCarcassColourHandle) return;
  const std::string typeId = Qx2String(TYPEID_GRELIND_SCHWEBER);
  if (InfoConstantL(wardrobe, "GRIFFFARBE_KORPUSFARBE", typeId) != 0) {
    wardrobe->F_SS(FN_KESSA_GRIFFMATERIAL_S, k.carcass.value);
  }
  if (InfoConstantL(wardrobe, "GRIFFFARBE_KORPUSFARBE_GESPERRT", typeId) == 1) {
    RedBoxCode{"griffoptionkorpusfarbe"}.AddTo(wardrobe);
  }
}

void LayPolygons(CPO_QX* wardrobe) {
  const QxPoint dim = wardrobe->GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(wardrobe, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_GRELIND_SCHWEBER,
                                            POLY_ALL_FACES, false, false);
  CJtPolygonHelper::PPQuader11(wardrobe, 0, 0, 0, dim.x, dim.y, dim.z, ATTR_LONG_4001181, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
}

// The body takes the construction type's name, else the article number's; false when the host gives no body.
bool BuildBody(CPO_QX* wardrobe, const GrelindSchweberKontext& k) {
  std::string name = wardrobe->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  if (name.empty()) name = k.article;
  return name.empty() || MakeMurvenBody(wardrobe, name) != nullptr;
}

// The lighting request is consumed under a topmost object wider than 1800 mm; a narrower one keeps it.
void ApplyLightingRequest(CPO_QX* wardrobe) {
  const long request = wardrobe->GetLongLocal(ATTR_LONG_4001181, 0);
  if (request == 0 || !(TopWidth(wardrobe) > kLightingMinWidth)) return;
  GetKessaUtil()->SetzeLoescheInnenbeleuchtungKomplett(wardrobe, request);
  wardrobe->DelLong(ATTR_LONG_4001181);
}

void WriteStandardDepth(CPO_QX* wardrobe) {
  if (!CQxMath3D::Equal(kStandardDepth, wardrobe->GetDimY(), CQxMath3D::EpsilonMed)) return;
  wardrobe->AddDouble(ATTR_DOUBLE_10573, kDepthWithFronts, true);
  wardrobe->AddDouble(ATTR_DOUBLE_10726, 0.0, true);
}

// A wardrobe whose size limits leave no play in any axis is flagged as fixed in size.
void WriteFixedSize(CPO_QX* wardrobe) {
  for (long axis = 0; axis < 3; ++axis) {
    if (!CQxMath3D::Equal(wardrobe->GetDimMin(axis), wardrobe->GetDimMax(axis), CQxMath3D::EpsilonMed)) return;
  }
  wardrobe->AddLong(ATTR_LONG_13270, 1, true);
}

}  // namespace

C_KESSA_GRELIND_SCHWEBER::C_KESSA_GRELIND_SCHWEBER() {
  m_lTypeId = TYPEID_GRELIND_SCHWEBER;
  SetTypeText("C_KESSA_GRELIND_SCHWEBER");
}

void C_KESSA_GRELIND_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(kEnteredLine);
    KessaUtil* util = GetKessaUtil();
    util->SetPoDetailsFromCompleteArticleNumber(this);
    util->SetLoParameters(this);
    C_KESSA_MASTERPO_QOLB_SCHRANK::Run();
    SetPosZ(0.0);
    AddDouble(ATTR_DOUBLE_10647, 0.0, true);

    GrelindSchweberKontext k = ReadContext(this);
    AddKey(ATTR_LONG_4001181);
    if (TopWidth(this) < kLightingMinWidth) DelKey(ATTR_LONG_4001181);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    ReadFinishes(this, k);
    WriteHandleColour(this, k);

    LayPolygons(this);
    frame.SetLine(kPolygonsLine);
    if (!BuildBody(this, k)) return;
    WriteModellSchrankShelfSurcharge(this);
    MurvenExtent extent{{}, GetDim()};
    FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
    FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
    if (!BuildGrelindSchweberPassepartout(this, k, extent)) return;
    WriteModellSchrankAccessoryModelNumber(this, k.manufacturer, k.program);
    ApplyLightingRequest(this);
    if (!MakeModellSchrankOuterObjects(this)) return;

    const GrelindSchweberNummern numbers = GrelindSchweberModelAndArticle(this, k);
    WriteLineCompleteArticleNumber(this, numbers.model, numbers.article);
    if (numbers.model.empty() && !numbers.handleHint) RedBoxCode{"9"}.AddTo(this);
    util->SonderanfertigungenAufpreiseGlobal(this);
    util->AufpreisDaempferArtikel(this);
    WriteLineOutline(this, extent.low, extent.high);
    WriteStandardDepth(this);
    WriteFixedSize(this);
    CheckRoomHeightClearance(*this);
    if (k.modelTag == "31TD") util->SetzeGrelindSchrankSonderanfertigung(this);
    frame.SetLine(kChildRunLine);
    ChildRun(0);
  });
}
