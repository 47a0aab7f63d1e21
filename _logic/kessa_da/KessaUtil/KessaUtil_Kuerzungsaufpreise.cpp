// Shortening surcharges of the base-and-attachment cabinets.
#include <algorithm>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/bases/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Used only as the fallback model number when the SYSTEM row of the table names none.
constexpr char kDefaultCustomMakeModel[] = "A0010";
constexpr char kReducedHeightSuffix[] = "_Kov4_ODZ";
constexpr double kDimensionTolerance = 0.001;

// Returns whatever SearchKey reports for the key below the object; the callers use it as a count
// of matching objects, and the list itself is dropped.
long CountBelow(CPO_QX* object, long key) {
  CSearchLOList list;
  return list.SearchKey(object, key, 16);
}

// The axis indexes GetDim() directly, so it must be 0, 1 or 2, as at the three calls below.
// Example: a width of 799.9995 against a maximum of 800 lies within 0.001 and does not count as
// shortened.
bool DeviatesFromMaximum(const CPO_QX& object, long axis) {
  return !CQxMath3D::Equal(object.GetDim()[static_cast<std::size_t>(axis)], object.GetDimMax(axis),
                           kDimensionTolerance);
}

}  // namespace

// Every feature this method may set is deleted first, so a repeated run with a changed size or
// roof leaves no flag or suffix from the run before.
void KessaUtil::SetMurvenKuerzungsaufpreise(CPO_QX* object) {
  CQxInfoCenter* info = GetQxInfoCenter();
  const std::string construction = object->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  object->FeatureDelFeature(FN_KESSA_SOANF_GLOBAL_OBERBODENSUFFIX_S);
  object->FeatureDelFeature(FN_KESSA_ABSCHR_FRONTAUFPR_D);
  // A missing table value gives 0, which switches off the reduced-height branch below.
  const double reducedHeight =
      info->CtpTableGetInfoValue(object, CTP_KESSA_HOEHENKUERZUNG_KUERZUNGSHOEHE_OHNE_AP_D, 0.0, "SYSTEM", "", true);
  const bool widthDeviates = DeviatesFromMaximum(*object, 0);
  const bool depthDeviates = DeviatesFromMaximum(*object, 1);
  const bool heightDeviates = DeviatesFromMaximum(*object, 2);
  object->FeatureDelFeature(FN_KESSA_HOEHENKUERZUNG_KENNZEICHNUNG_S);

  // A cabinet at the program's reduced height carries a note on the order and its own height article.
  std::string heightSuffix;
  // Example: with a reduced height of 2010 and a cabinet height of 2010.0005, the branch is taken
  // and the height article is looked up in the row of the construction followed by "_Kov4_ODZ".
  if (reducedHeight > 0 && CQxMath3D::Equal(reducedHeight, object->GetDimZ(), kDimensionTolerance)) {
    const std::string text = info->GetTextFromManufacturerDirectory(
        "", "Hoehe201Kov4", std::string(kKessaManufacturer) + "-global", kKessaManufacturer);
    JtTools::ErpPellikPutAdditonalArticleText(object, text, nullptr);
    heightSuffix = kReducedHeightSuffix;
    object->F_SS(FN_KESSA_HOEHENKUERZUNG_KENNZEICHNUNG_S, "_HOA201");
  }

  long roofType = 0;
  long lowPoint = 0;
  // Without an Mc the roof type and low point stay 0, so no bevel is found and the cabinet is
  // handled as unbevelled.
  if (CQxMc* mc = GetQxMc()) {
    mc->RoofWithRoofIntersection(object->GetP5(), object->GetP6(), object->GetP8(), object->GetWorldMatrix().m, 0.0, 0,
                                 7, -1, false);
    roofType = mc->RoofGetRoofType(0);
    lowPoint = mc->RoofGetRoofLowPointType(0);
  }
  // Only roof types 1 and 2 count as sloped; low points 8 and 2 then give a side bevel and 4 a
  // back bevel, and any other low point gives neither.
  const bool sloped = roofType == 1 || roofType == 2;
  const bool sideBevel = sloped && (lowPoint == 8 || lowPoint == 2);
  const bool backBevel = sloped && lowPoint == 4;

  // The door-count feature takes the larger of the two counts, but the mirror surcharge below is
  // ordered per hinged door only.
  const long hingedDoors = CountBelow(object, TYPEID_SCH_FRONT_DT);
  object->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L,
               std::max(hingedDoors, CountBelow(object, TYPEID_JT_GRELIND_GLASRAHMENTUER)));

  const auto cell = [&](const char* column, const std::string& row) {
    return info->CtpTableGetInfoValue(object, column, std::string(), row, "", true);
  };
  const std::string widthArticle = cell(CTP_KESSA_KUERZUNG_AUFPREIS_DX_S, construction);
  const std::string depthArticle = cell(CTP_KESSA_KUERZUNG_AUFPREIS_DY_S, construction);
  const std::string heightArticle = cell(CTP_KESSA_KUERZUNG_AUFPREIS_DZ_S, construction + heightSuffix);
  const std::string sideBevelArticle = cell(CTP_KESSA_KUERZUNG_ABSCHRAEGUNG_AUFPREIS_SEITLICH_S, construction);
  const std::string backBevelArticle = cell(CTP_KESSA_KUERZUNG_ABSCHRAEGUNG_AUFPREIS_HINTEN_S, construction);
  std::string model = kDefaultCustomMakeModel;
  if (std::string configured = cell(CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S, "SYSTEM"); !configured.empty()) {
    model = configured;
  }
  // Each surcharge goes under its own child key {mainKey, 200}, so every axis and bevel keeps a
  // separate position.
  const auto surcharge = [&](const std::string& article, long mainKey, long quantity = 1,
                             bool evenWithoutArticle = false) {
    return KessaSurcharge{model, article, {mainKey, 200}, quantity, false, evenWithoutArticle}.Order(object);
  };

  // The width surcharge is skipped when KUERZUNG_VARIABEL_DX is nonzero for the article number.
  if (widthDeviates && !widthArticle.empty() &&
      InfoConstantL(object, "KUERZUNG_VARIABEL_DX", object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0), 0) == 0) {
    surcharge(widthArticle, 74334);
    // Mirror fronts are priced per hinged-door front, whether or not the program names the surcharge article.
    if (ActiveFinishLookup(object, "SCHRANK_FRONT").value == "spiegel") {
      surcharge(InfoConstantS(object, "AUFPREIS_SPIEGEL_DX"), 74339, hingedDoors, true);
    }
  }
  if (depthDeviates && !depthArticle.empty()) surcharge(depthArticle, 74335);
  // Set again only after a height surcharge is ordered, so every early return leaves it cleared.
  object->FeatureDelFeature(FN_KESSA_MURVEN_HK_L);
  if (sideBevel && !sideBevelArticle.empty()) {
    surcharge(sideBevelArticle, 74337);
    object->F_SL(FN_KESSA_ABSCHR_FRONTAUFPR_D, 1);
  }
  if (backBevel && !backBevelArticle.empty()) surcharge(backBevelArticle, 74338);
  // A back bevel ends the method whether or not its article exists, so no height surcharge
  // follows; form types "2" and "6" also get a red box entry.
  if (backBevel) {
    const std::string formType = object->F_GS(QX_CFT, "", 0, false, false);
    if (formType == "2" || formType == "6") object->RedBoxAddEntry("abschraegungUngueltig");
    return;
  }
  // A bevelled cabinet is priced by its bevel, not by its height.
  if (sideBevel || !heightDeviates || heightArticle.empty()) return;

  if (CPO_QX* position = surcharge(heightArticle, 74336)) {
    position->AddLongTemp(ATTR_POS_KIND, 0);
    position->DelDouble(ATTR_DOUBLE_10793);
  }
  object->F_SL(FN_KESSA_MURVEN_HK_L, 1);
  // A low point of 2 reaches here only on an unsloped roof, since a sloped one is a side bevel and
  // returned above.
  if (lowPoint != 0 && lowPoint != 2) return;
  // A limit of 0 switches the exchange off. Example: with a limit of 1500, a 1400 high cabinet
  // orders the exchange and a 1600 high one returns.
  const double limit = InfoConstantD(object, "OBERBODENFARBE_AUSTAUSCH_GRENZWERT");
  if (CQxMath3D::Equal(limit, 0.0, CQxMath3D::EpsilonMed) ||
      !CQxMath3D::LesserOrEqual(object->GetDimZ(), limit, kDimensionTolerance)) {
    return;
  }
  KessaSurcharge{model, InfoConstantS(object, "OBERBODENFARBE_AUSTAUSCH"), {1709, 1447}, 1, true, true}.Order(object);
  object->F_SS(FN_KESSA_SOANF_GLOBAL_OBERBODENSUFFIX_S, "_BODENTAUSCH");
  // Written only when the object already carries that key.
  if (object->IfIsKey(ATTR_LONG_4001225)) object->AddLong(ATTR_LONG_4001225, 1, true);
}
