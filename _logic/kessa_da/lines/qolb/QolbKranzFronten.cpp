// The crown frame surround of the QOLB wardrobe and the fronts of its standard path.

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "lines/qolb/QolbSchrank.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// Length of the model part of a complete article number.
constexpr std::size_t kModelLength = 5;
// Line type whose fronts come from the rule library instead of from front positions.
constexpr char kLine[] = "line";

// Surround sizes from the CTP table, keyed by the finish 502 value, with 0 as default.
double SurroundValue(const QolbSchrankRun& run, const char* column) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(run.wardrobe, column, 0.0, run.Value(AUSF_PROP_502), "", true);
}

// The carcass model number the surround is ordered with. Without one, the model part of the complete article number
// the wardrobe carried into this run stands in, when that number has one.
std::string SurroundModel(const QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  std::string model = run.listedProgram
                          ? KessaQuery(wardrobe, "-q-vorzugmodellnr", run.Value(AUSF_PROP_503),
                                       run.Value(AUSF_PROP_500), run.Value(AUSF_PROP_501), run.typeCode1)
                          : KessaQuery(wardrobe, "-q-korpusmodellnr", run.Value(AUSF_PROP_500), "griff_korpus");
  const std::string complete = wardrobe->GetStringGlobal(ATTR_COMPLETE_ARTICLE_NO, "", 0);
  // The fallback needs a '.' somewhere and more than five characters, e.g. "12345.678" gives
  // "12345".
  if (model.empty() && complete.find('.') != std::string::npos && complete.size() > kModelLength) {
    model = complete.substr(0, kModelLength);
  }
  return model;
}

// The helper child orders the surround from its article number and size when it runs.
void MakeSurroundHelper(const QolbSchrankRun& run, const QxPoint& size, const std::string& article) {
  CPO_QX* helper = RequestKessaChild(run.wardrobe, CHILD_PASSEPARTOUT_SURCHARGE, TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS,
                                     run.manufacturer);
  // Without a helper child the surround body stays but nothing orders it.
  if (helper == nullptr) return;
  SetKessaBox(helper, {size, {}, {}});
  helper->AddString(ATTR_ARTICLE_NO, article, true);
}

struct FrontPosition {
  KessaChildId id;
  const char* side;
  long finish;
  bool widthCode;
};

// The outer then the inner front of a stripe or frame line; the outer stripe front's article has no width code.
void MakeFrontPositions(const QolbSchrankRun& run) {
  const FrontPosition stripe[] = {{CHILD_POS_101_1, "aussen", AUSF_PROP_523, false},
                                  {CHILD_POS_101_2, "innen", AUSF_PROP_501, true}};
  const FrontPosition frame[] = {{CHILD_FRAME_FRONT_OUTER, "aussen", AUSF_PROP_523, true},
                                 {CHILD_FRAME_FRONT_INNER, "innen", AUSF_PROP_501, true}};
  // Only "stripe" and "frame" have positions; any other line type makes none here.
  const FrontPosition* positions = run.lineType == "stripe" ? stripe : run.lineType == "frame" ? frame : nullptr;
  if (positions == nullptr) return;
  CPO_QX* wardrobe = run.wardrobe;
  const std::string dx = wardrobe->F_GS(FN_KESSA_DX_MERKMAL_S, "", 0, false, false);
  const std::string dz = wardrobe->F_GS(FN_KESSA_DZ_MERKMAL_S, "", 0, false, false);
  for (std::size_t i = 0; i < 2; ++i) {
    const FrontPosition& position = positions[i];
    const std::string& family = position.finish == AUSF_PROP_523 ? run.family523 : run.family501;
    // E.g. dx "100" and dz "236" give "100_236", or only "236" without the width code; the article
    // query gets the line type in front, as in "frame100_236".
    const std::string size = position.widthCode ? dx + "_" + dz : dz;
    const std::string model = KessaQuery(wardrobe, "-q-frontmodellnr", run.Value(position.finish));
    const std::string article = KessaQuery(wardrobe, "-q-frontartnr", family, position.side, run.lineType + size);
    // A missing model or article skips only that position; the other one is still made.
    if (model.empty() || article.empty()) continue;
    ArticlePositionRecord{
        .box = KessaBox{wardrobe->GetDim(), {}, {}}, .article = model + "." + article, .quantity = 1, .kind = 0}
        .Make(wardrobe, position.id);
  }
}

void WriteSuffix(CPO_QX* wardrobe, const char* column, const std::string& finish) {
  wardrobe->F_SS(column, GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, column, std::string(), finish, "", true));
}

void MakeLineFronts(const QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  const QxPoint size = wardrobe->GetDim();
  // The key is added to the wardrobe and tags the full-box polygon, marking the wardrobe for the
  // rule library's line-front pass.
  wardrobe->AddKey(KEY_LINE_FRONTS);
  CJtPolygonHelper::PPQuader11(wardrobe, 0, 0, 0, size.x, size.y, size.z, KEY_LINE_FRONTS, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
  // The special assignment runs only when ATTR_STRING_4001175 is set, and always before the
  // calculation.
  if (!wardrobe->GetStringGlobal(ATTR_STRING_4001175, "", 0).empty()) GetKessaUtil()->AssignSpecialLineFront(wardrobe);
  GetKessaUtil()->CalculateLineFront(wardrobe);
}

}  // namespace

bool MakeQolbSurround(QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  const double height = SurroundValue(run, CTP_KESSA_KRANZPP_HOEHE_DZ_D);
  const double overhang = SurroundValue(run, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D);
  const double projection = SurroundValue(run, CTP_KESSA_KRANZPP_VORZUG_DY_D);
  const QxPoint own = wardrobe->GetDim();
  // E.g. a 2000×600×2300 wardrobe with overhang 20, projection 30 and height 50 gives lower
  // (-20,-30,0) and upper (2020,600,2350).
  run.lower = {-overhang, -projection, 0.0};
  run.upper = {own.x + overhang, own.y, own.z + height};
  // 2·overhang wide and height taller than the wardrobe, placed at the negative overhang and
  // projection.
  const KessaBox surround{{own.x + 2.0 * overhang, own.y, own.z + height}, {-overhang, -projection, 0.0}, {}};
  const std::string& variant = run.Value(AUSF_PROP_502);
  // A refused body returns before any surcharge code is looked up or a helper is requested.
  if (GeometryRecord{.box = surround, .graphicName = variant}.Make(wardrobe, CHILD_BODY_2) == nullptr) return false;
  // The surcharge range is chosen by the wardrobe's own width and height, without the overhang.
  const std::string code = SurchargeRangeLookup(wardrobe, variant, own.x, own.z);
  MakeSurroundHelper(run, {own.x + 2.0 * overhang, 0.0, own.z + height}, SurroundModel(run) + "." + code);
  return true;
}

void MakeQolbFronts(QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  // Both suffixes are cleared first, so the line path leaves none behind.
  wardrobe->FeatureDelFeature(CTP_KESSA_FRONT_SUFFIX_S);
  wardrobe->FeatureDelFeature(CTP_KESSA_FRONTRAHMEN_SUFFIX_S);
  if (run.lineType == kLine) {
    MakeLineFronts(run);
    return;
  }
  WriteSuffix(wardrobe, CTP_KESSA_FRONT_SUFFIX_S, run.Value(AUSF_PROP_501));
  WriteSuffix(wardrobe, CTP_KESSA_FRONTRAHMEN_SUFFIX_S, run.Value(AUSF_PROP_523));
  MakeFrontPositions(run);
}
