/*
 * Evaluates a BLONT sliding-door wardrobe inside an error frame and places it by the line's drop.
 * Run fills a BlontSchweberKontext in stages: first the finish keys with their overrides, then
 * program and manufacturer, then article base and tags. After that come the extent and the article
 * and model numbers. Each stage is handed to the shared BLONT steps for the surround, decor strip,
 * handle strip, numbers and spacing strips. Progress marks are set on the frame at entry, after
 * the polygons and before the children. A missing body, surround or outer object ends Run early.
 */
#include "lines/blont/C_KESSA_BLONT_SCHWEBER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/blont/BlontDrop.h"
#include "lines/blont/BlontSchrankKontext.h"
#include "lines/blont/BlontSchweberAusgleich.h"
#include "lines/blont/BlontSchweberKontext.h"
#include "lines/blont/BlontSchweberNummern.h"
#include "lines/blont/BlontSchweberPassepartout.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 752, .method = "C_KESSA_BLONT_SCHWEBER::Run"};
constexpr long kEnteredLine = 18;
constexpr long kPolygonsLine = 135;
constexpr long kChildRunLine = 748;
// Written to ATTR_OFFSET_10757 after the outline on every evaluation.
constexpr double kOffset10757 = -100.0;

KessaBox OwnBox(const CPO_QX* wardrobe) {
  return {wardrobe->GetDim(), {}, {}};
}

// Only the key of the active finish is kept; its value and index are dropped.
long FinishKey(CPO_QX* wardrobe, const char* row) {
  return ActiveFinishLookup(wardrobe, row).key;
}

BlontSchweberKeys ReadFinishKeys(CPO_QX* wardrobe) {
  BlontSchweberKeys keys;
  keys.body = FinishKey(wardrobe, "SCHRANK_KORPUS");
  keys.front = FinishKey(wardrobe, "SCHRANK_FRONT");
  keys.front1 = FinishKey(wardrobe, "SCHRANK_FRONT_1");
  keys.front2 = FinishKey(wardrobe, "SCHRANK_FRONT_2");
  keys.frontType = FinishKey(wardrobe, "SCHRANK_FRONT_TYP");
  keys.decorFront = FinishKey(wardrobe, "SCHRANK_FRONT_DEKOR");
  keys.glassFront = FinishKey(wardrobe, "SCHRANK_FRONT_GLAS");
  keys.highGlossFront = FinishKey(wardrobe, "SCHRANK_FRONT_HG");
  keys.frontInlay = FinishKey(wardrobe, "SCHRANK_FRONT_ABSETZUNG");
  keys.handle = FinishKey(wardrobe, "SCHRANK_GRIFF");
  keys.surroundType = FinishKey(wardrobe, "PASSEPARTOUT_TYP");
  // A sliding-door surround row with a non-zero index replaces the general surround key.
  if (const ActiveFinish sliding = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_TYP_SCHWEBER"); sliding.index != 0) {
    keys.surroundType = sliding.key;
  }
  return keys;
}

// The article may give a property the finish of another property (its number in the program's table); the front-1
// and front-2 overrides count only where the wardrobe carries those keys.
void ApplyFinishOverrides(CPO_QX* wardrobe, const BlontSchweberKeys& keys) {
  const std::string article = wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const struct {
    const char* row;
    long target;
    bool onlyWhenCarried;
  } overrides[] = {{"AUSFUEHRUNG_UEBERSCHREIBUNG_KORPUS", keys.body, false},
                   {"AUSFUEHRUNG_UEBERSCHREIBUNG_FRONT", keys.front, false},
                   {"AUSFUEHRUNG_UEBERSCHREIBUNG_GRIFF", keys.handle, false},
                   {"AUSFUEHRUNG_UEBERSCHREIBUNG_FRONT_1", keys.front1, true},
                   {"AUSFUEHRUNG_UEBERSCHREIBUNG_FRONT_2", keys.front2, true}};
  for (const auto& o : overrides) {
    // The target key is checked before the article's property is read. Fronts 1 and 2 also need
    // the wardrobe to carry the key; the other targets need only a positive one.
    if (o.target <= 0 || (o.onlyWhenCarried && !wardrobe->IfIsKey(o.target))) continue;
    const long property = InfoConstantL(wardrobe, o.row, article);
    if (property <= 0) continue;
    // The source is the key under which this wardrobe holds the named property; its current finish
    // goes under the target key.
    const long source = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, property, false, false);
    wardrobe->AddString(o.target, BlontFinishNow(wardrobe, source), true);
  }
}

// A door-design code preset on the wardrobe fills an empty code; a code present stays.
void TakePresetDoorDesignCode(CPO_QX* wardrobe) {
  // An existing door-design code is never replaced, and nothing happens without the local init
  // feature.
  if (!wardrobe->GetStringGlobal(ATTR_STRING_10580, "", 0).empty()) return;
  if (!wardrobe->FeatureExistsFeatureLocal(FN_KESSA_ZUSATZINFO0_INIT_S)) return;
  wardrobe->AddString(ATTR_STRING_10580, wardrobe->F_GS(FN_KESSA_ZUSATZINFO0_INIT_S, "", 0, false, false), true);
}

void PublishHandleSuffix(CPO_QX* wardrobe, long handleKey) {
  // Cleared first; only the handle finish griff_korpus sets the suffix, so any other finish leaves
  // it empty.
  wardrobe->F_SS(FN_KESSA_GRIFFSUFFIX_S, "");
  if (BlontFinishNow(wardrobe, handleKey) == "griff_korpus") wardrobe->F_SS(FN_KESSA_GRIFFSUFFIX_S, "_KORPUSFARBE");
}

std::string ArticleBase(const CPO_QX* wardrobe) {
  const std::string article = wardrobe->GetStringLocal(ATTR_ARTICLE_NO, "");
  // Example: the article ABC_12 gives the base ABC; an article without an underscore is its own
  // base.
  const std::size_t cut = article.find('_');
  return cut == std::string::npos ? article : QXSubstr(article, 0, static_cast<long>(cut));
}

// The most specific model tag wins: the full article number over the article base over the program's row.
std::string ModelTag(const CPO_QX* wardrobe, const std::string& base) {
  std::string tag = SearchTypeTag(wardrobe, KessaQueryKind::kModelNumber);
  // Each lookup is given the tag found so far, first for the base, then for the full article
  // number.
  tag = SearchTypeTag(wardrobe, KessaQueryKind::kModelNumber, base, tag);
  return SearchTypeTag(wardrobe, KessaQueryKind::kModelNumber, wardrobe->GetStringLocal(ATTR_ARTICLE_NO, ""), tag);
}

// The body takes the construction type's name, else the article base's; false when the host gives no body.
bool BuildBody(CPO_QX* wardrobe, const std::string& base) {
  std::string name = wardrobe->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  if (name.empty()) name = base;
  // Having no name to build from counts as success, so Run goes on without a body.
  if (name.empty()) return true;
  return GeometryRecord{.box = OwnBox(wardrobe), .graphicName = name}.Make(wardrobe, CHILD_BODY) != nullptr;
}

// 101 for one surcharge shelf missing, 102 for more; none when the count is reached.
void WriteShelfSurchargeCode(CPO_QX* wardrobe) {
  // Example: a target of 5 and an actual count of 3 leave 2 missing and store 102; a target of 3
  // and an actual count of 4 give -1 and remove the code.
  const long missing = wardrobe->F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false) -
                       wardrobe->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
  if (missing == 1) wardrobe->AddLong(ATTR_SHELF_SURCHARGE_CODE, 101, true);
  if (missing >= 2) wardrobe->AddLong(ATTR_SHELF_SURCHARGE_CODE, 102, true);
  if (missing <= 0) wardrobe->DelLong(ATTR_SHELF_SURCHARGE_CODE);
}

// The lighting request is consumed: the interior lighting is set or removed once.
void ApplyLightingRequest(CPO_QX* wardrobe) {
  const long request = wardrobe->GetLongLocal(ATTR_LONG_4001181, 0);
  // Zero means no request; after use the attribute is deleted, so the next evaluation does not
  // apply it again.
  if (request == 0) return;
  GetKessaUtil()->SetzeLoescheInnenbeleuchtungKomplett(wardrobe, request);
  wardrobe->DelLong(ATTR_LONG_4001181);
}

bool BuildOuterObjects(CPO_QX* wardrobe) {
  // The right object is tried only when the left one was made; false ends Run before the
  // surcharges.
  return GeometryRecord{.box = OwnBox(wardrobe), .graphicName = "Aussenobjekt_Links"}.Make(
             wardrobe, CHILD_OUTER_LEFT) != nullptr &&
         GeometryRecord{.box = OwnBox(wardrobe), .graphicName = "Aussenobjekt_Rechts"}.Make(
             wardrobe, CHILD_OUTER_RIGHT) != nullptr;
}

}  // namespace

C_KESSA_BLONT_SCHWEBER::C_KESSA_BLONT_SCHWEBER() {
  m_lTypeId = TYPEID_BLONT_SCHWEBER;
  SetTypeText("C_KESSA_BLONT_SCHWEBER");
}

void C_KESSA_BLONT_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(kEnteredLine);
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    GetKessaUtil()->SetLoParameters(this);
    C_KESSA_MASTERPO::Run();
    TakePresetDoorDesignCode(this);
    Graphics().Reset();
    // The wardrobe is set to height 0 and ATTR_DOUBLE_10647 is reset on every evaluation.
    SetPosZ(0.0);
    AddDouble(ATTR_DOUBLE_10647, 0.0, true);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);

    BlontSchweberKontext k;
    k.keys = ReadFinishKeys(this);
    // The overrides are applied before the handle suffix, so the suffix sees the overridden handle
    // finish.
    ApplyFinishOverrides(this, k.keys);
    PublishHandleSuffix(this, k.keys.handle);
    k.program = GetStringLocal(ATTR_PROGRAM_CODE, "");
    k.manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
    const QxPoint dim = GetDim();
    // The wardrobe gets ATTR_LONG_4001181 as a key, and a second cuboid is drawn under that id
    // beside the contact under the wardrobe's type id.
    AddKey(ATTR_LONG_4001181);
    CJtPolygonHelper::MakeContactpolyQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_BLONT_SCHWEBER, POLY_ALL_FACES,
                                              false, false);
    CJtPolygonHelper::PPQuader11(this, 0, 0, 0, dim.x, dim.y, dim.z, ATTR_LONG_4001181, POLY_ALL_FACES, false,
                                 POLY_KIND_50010, 0);
    frame.SetLine(kPolygonsLine);

    k.articleBase = ArticleBase(this);
    k.articleTag = SearchTypeTag(this, KessaQueryKind::kArticleNumber);
    k.modelTag = ModelTag(this, k.articleBase);
    if (!BuildBody(this, k.articleBase)) return;
    WriteShelfSurchargeCode(this);
    // The extent starts as the full box; the surround steps receive k and may change it before the
    // outline is written.
    k.extentMin = {};
    k.extentMax = dim;
    // Both offset features are removed, so none from an earlier evaluation remains when the
    // surround runs.
    FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
    FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
    if (!BuildBlontSchweberSurround(this, k)) return;
    BuildBlontDecorStrip(this, k);
    ApplyLightingRequest(this);

    // The article number is found before the model number, and both are found before the handle
    // strip and the numbers written from k.
    k.article = BlontSchweberArticleNumber(this, k);
    k.model = BlontSchweberModelNumber(this, k);
    OrderBlontHandleStrip(this, k);
    WriteBlontSchweberNumbers(this, k);
    BuildBlontSpacingStrips(this, k);
    if (!BuildOuterObjects(this)) return;
    GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(this);
    GetKessaUtil()->AufpreisDaempferArtikel(this);
    WriteLineOutline(this, k.extentMin, k.extentMax);
    AddDouble(ATTR_OFFSET_10757, kOffset10757, true);
    frame.SetLine(kChildRunLine);
    ChildRun(0);
  });
}

bool C_KESSA_BLONT_SCHWEBER::SetAlignByDrop(long mode, double matrix[4][4]) {
  return BlontSetAlignByDrop(*this, BlontDropped::kWardrobe, mode, matrix);
}
