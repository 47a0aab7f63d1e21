/*
 * Builds the frame surround and the decor strip of the BLONT sliding-door wardrobe. The surround
 * reads three table values by its finish type, widens the context's extent corners, sets the
 * lighting offsets, makes the surround body and books its price through a helper child. The decor
 * strip is skipped unless the system table enables it; it turns a pending click into a variant
 * step, then orders its line from the decor finish. Only the surround changes the context, so code
 * that later reads the extent corners sees the surround's width and height.
 */
#include "lines/blont/BlontSchweberPassepartout.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/blont/BlontSchrankKontext.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The surcharge helper books the surround as a thin board over the front.
constexpr double kHelperDepth = 0.1;

// An empty type, "PP_0" and "KranzPP_0" all mean no surround.
bool SurroundChosen(const std::string& type) {
  return !type.empty() && type != "PP_0" && type != "KranzPP_0";
}

// The surround's model: by its colour (the surround colour where the wardrobe has one, else the body), or for the
// model tag "TROMBEL" by the wardrobe's own model query.
std::string SurroundModel(CPO_QX* wardrobe, const BlontSchweberKontext& k) {
  const ActiveFinish colour = ActiveFinishLookup(wardrobe, "PASSEPARTOUT_FARBE");
  const std::string colourFinish = BlontFinishNow(wardrobe, wardrobe->IfIsKey(colour.key) ? colour.key : k.keys.body);
  if (k.modelTag != "TROMBEL") return LineQuery(wardrobe, "-q-passepartoutmodellnr", true, colourFinish);
  std::string handle = BlontFinishNow(wardrobe, k.keys.handle);
  // This is the same short-to-long chrome handle substitution that the model number uses.
  if (handle == "griff_chrom_kurz") handle = "griff_chrom_lang";
  return LineModelQuery(wardrobe, true, colourFinish, BlontFinishNow(wardrobe, k.keys.frontType),
                        BlontFinishNow(wardrobe, k.keys.front), handle);
}

// Click 1 steps the variant (back to 0 after the last), click -1 resets it; every click is consumed.
void StepDecorVariant(CPO_QX* wardrobe) {
  // With 3 variants, the steps run -1 → 0 → 1 → 2 → 0. With a count of 0, every click-1 yields 0.
  const long count = GetQxInfoCenter()->CtpTableGetInfoValue(
      wardrobe, CTP_KESSA_DEKORLEISTE_SCHWEBER_ANZAHL_VARIANTEN_L, 0L, "SYSTEM", "", true);
  const long current = wardrobe->GetLongLocal(ATTR_DECOR_STRIP_VARIANT, -1);
  const long click = wardrobe->GetLongLocal(ATTR_DECOR_STRIP_CLICK, 0);
  if (click == 1) wardrobe->AddLong(ATTR_DECOR_STRIP_VARIANT, current + 1 >= count ? 0 : current + 1, true);
  if (click == -1) wardrobe->AddLong(ATTR_DECOR_STRIP_VARIANT, -1, true);
  // The click is removed even when it was neither 1 nor -1, so it cannot act again on the next
  // run.
  wardrobe->DelLong(ATTR_DECOR_STRIP_CLICK);
}

}  // namespace

bool BuildBlontSchweberSurround(CPO_QX* wardrobe, BlontSchweberKontext& k) {
  const long off = InfoConstantL(wardrobe, "OHNE_KRANZ_PP", wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0));
  const std::string type = BlontFinishNow(wardrobe, k.keys.surroundType);
  // An unchosen surround, or one switched off for the article, returns true, so the evaluation
  // goes on without one.
  if (!SurroundChosen(type) || off != 0) return true;

  const CQxInfoCenter* info = GetQxInfoCenter();
  const double height = info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_HOEHE_DZ_D, 0.0, type, "", true);
  const double overhang = info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, 0.0, type, "", true);
  const double depth = info->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_VORZUG_DY_D, 0.0, type, "", true);
  // The lighting moves back by the surround's depth and up by its height.
  wardrobe->F_SD(FN_KESSA_PP_OFFSET_BEL_DY_D, -depth);
  wardrobe->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, height);

  const QxPoint dim = wardrobe->GetDim();
  // Example: width 2000 with overhang 30 gives an extent x from -30 to 2030, and z grows by the
  // height. The y extent and the z minimum stay as they were.
  k.extentMin.x = -overhang;
  k.extentMax.x = dim.x + overhang;
  k.extentMax.z = dim.z + height;
  // The body is 2 overhangs wider than the wardrobe and shifted left by one overhang; its height
  // is the wardrobe's own.
  const KessaBox surround{{dim.x + 2 * overhang, dim.y, dim.z}, {-overhang, 0, 0}, {}};
  if (GeometryRecord{.box = surround, .graphicName = type}.Make(wardrobe, CHILD_BODY_2) == nullptr) return false;

  const std::string surcharge = SurchargeRangeLookup(wardrobe, type, dim.x, dim.z);
  const std::string model = SurroundModel(wardrobe, k);
  CPO_QX* helper =
      RequestKessaChild(wardrobe, CHILD_PASSEPARTOUT_SURCHARGE, TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS, k.manufacturer);
  if (helper != nullptr) {
    // The helper spans the full surround width and the height plus the surround height. A missing
    // helper is skipped and the function still returns true.
    SetKessaBox(helper, {{dim.x + 2 * overhang, kHelperDepth, dim.z + height}, {}, {}});
    helper->AddString(ATTR_ARTICLE_NO, model + "." + surcharge, true);
  }
  return true;
}

// The assembly group is named with the digit 0 whatever the variant: the product data draw one group.
void BuildBlontDecorStrip(CPO_QX* wardrobe, const BlontSchweberKontext& k) {
  // When the table gives 0, nothing is made, not even the click polygon.
  if (GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, CTP_KESSA_DEKORLEISTE_SCHWEBER_SETZBAR_L, 0L, "SYSTEM", "",
                                              true) == 0) {
    return;
  }
  const QxPoint dim = wardrobe->GetDim();
  // The key must exist before the polygon that carries it is made over the wardrobe's whole
  // volume.
  wardrobe->AddKey(ATTR_DECOR_STRIP_CLICK);
  CJtPolygonHelper::PPQuader11(wardrobe, 0, 0, 0, dim.x, dim.y, dim.z, ATTR_DECOR_STRIP_CLICK, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
  // The variant is stepped before the decor finish is read.
  StepDecorVariant(wardrobe);

  const std::string decor = ActiveFinishLookup(wardrobe, "DEKORLEISTE").value;
  // "leiste_ohne" removes the assembly-group feature and orders no line.
  if (decor == "leiste_ohne") {
    wardrobe->FeatureDelFeature(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S);
    return;
  }
  wardrobe->F_SS(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S, "DEKORLEISTE_0");
  const std::string model =
      LineQuery(wardrobe, "-q-dekorleistenmodellnr", true, BlontFinishNow(wardrobe, k.keys.body), decor);
  // The surcharge range is keyed by "dekorleisten_" + decor and the wardrobe's width and height.
  const std::string surcharge = SurchargeRangeLookup(wardrobe, "dekorleisten_" + decor, dim.x, dim.z);
  CPO_QX* position = ArticlePositionRecord{
      .box = KessaBox{dim, {}, {}},
      .article = model + "." + surcharge,
      .quantity = 1,
      .size = QxPoint{}}.Make(wardrobe, CHILD_POS_DECOR_STRIP);
  if (position != nullptr) CQXBasicTools::SetPropertyKeysViaAusfBit(position, surcharge, false, false);
}
