/*
 * Builds the outline box of a KVT wardrobe and its crown frame surround. StartKessaKvtOutline
 * returns the wardrobe's dimension box widened for the chosen options, and
 * MakeKessaKvtCrownSurround widens and raises that same outline, so it runs after it. Both write
 * the two lighting offset features, and the surround's values replace the frame-surround ones.
 */
#include "objects/wardrobe/KessaKvtUmriss.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CPO_JT.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Lighting offsets set for a chosen frame surround: front -80 and height 24, until a crown
// surround overrides them.
constexpr double kSurroundLightFront = -80.0;
constexpr double kSurroundLightHeight = 24.0;

// Whether the first property object of the type below the wardrobe is chosen.
bool OptionChosen(CPO_QX& wardrobe, long typeId) {
  CSearchLOList options;
  // A count of zero or less means no option object; only the first one found is read, and it
  // counts as chosen when its string 4001005 is not empty.
  if (options.SearchKey(&wardrobe, typeId, SEARCH_FLAGS_16) <= 0) return false;
  return !options.GetLO_(0)->GetStringLocal(ATTR_STRING_4001005, "").empty();
}

// Each side grows by the amount: by 20 on a box from 0 to 600 gives -20 to 620.
void Widen(KessaKvtOutline& outline, double by) {
  outline.p1.x -= by;
  outline.p2.x += by;
}

double SurroundValue(CPO_QX& wardrobe, const char* column, const std::string& finish, const char* form) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(&wardrobe, column, 0.0, finish, form, true);
}

}  // namespace

void KeyKessaKvtSeparateFrameSurround(CPO_QX& wardrobe) {
  const long number = GetQxInfoCenter()->CtpTableGetInfoValue(&wardrobe, CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L, 0L,
                                                              "PASSEPARTOUT_AUSF_SEPARAT", "", true);
  // Only a positive number keys a finish; the default 0 keys none.
  if (number > 0) AddFinishKey(wardrobe, JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&wardrobe, number, false, false));
}

KessaKvtOutline StartKessaKvtOutline(CPO_QX& wardrobe, const KessaKvtOutlineWidths& widths) {
  KessaKvtOutline outline{{}, wardrobe.GetDim()};
  wardrobe.FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
  wardrobe.FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
  outline.frameSurround = OptionChosen(wardrobe, TYPEID_EIGENSCH_PASSEPARTOUT);
  if (outline.frameSurround) {
    Widen(outline, widths.frameSurround);
    wardrobe.F_SD(FN_KESSA_PP_OFFSET_BEL_DY_D, kSurroundLightFront);
    wardrobe.F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, kSurroundLightHeight);
  }
  outline.sideFascia = OptionChosen(wardrobe, TYPEID_EIGENSCH_SEITENBLENDE);
  // The widths add up: a frame surround of 20 and a fascia of 10 widen each side by 30.
  if (outline.sideFascia) Widen(outline, widths.sideFascia);
  return outline;
}

void DrawKessaKvtOutline(CPO_MASTERPO& wardrobe, const KessaKvtOutline& outline) {
  CPolyline& polyline = wardrobe.GetPrintPolyline();
  polyline.Reset();
  polyline.AddVertex(outline.p1, 0, false, 0);
  polyline.AddVertex(outline.p2, 0, false, 0);
}

bool MakeKessaKvtCrownSurround(CPO_QX& wardrobe, const char* form, const KessaKvtSurroundModel& model,
                               KessaKvtOutline& outline) {
  const std::string finish = AddKessaFinish(&wardrobe, AUSF_PROP_502).text;
  if (finish == "PP_0") return true;
  const double height = SurroundValue(wardrobe, CTP_KESSA_KRANZPP_HOEHE_DZ_D, finish, form);
  const double overhang = SurroundValue(wardrobe, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, finish, form);
  const double projection = SurroundValue(wardrobe, CTP_KESSA_KRANZPP_VORZUG_DY_D, finish, form);
  Widen(outline, overhang);
  outline.p2.z += height;

  const std::string name = std::string(form) + "_" + finish;
  const QxPoint dim = wardrobe.GetDim();
  const std::string surcharge = SurchargeRangeLookup(&wardrobe, name, dim.x, dim.z);
  // By here the outline is already widened and raised, and it stays so when no article is found.
  if (surcharge.empty()) {
    wardrobe.RedBoxAddEntry("keinArtikel");
    return true;
  }
  // The body spans the overhang on both sides and starts the projection in front: dim.x 1000 with
  // overhang 15 gives a width of 1030 from x -15.
  const GeometryRecord surround{
      KessaBox{{dim.x + 2 * overhang, dim.y, dim.z + height}, {-overhang, -projection, 0.0}, {}}, name};
  if (surround.Make(&wardrobe, CHILD_BODY_2) == nullptr) return false;
  wardrobe.F_SD(FN_KESSA_PP_OFFSET_BEL_DY_D, -projection);
  wardrobe.F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, height);

  const std::string modelNumber = KessaQuery(&wardrobe, "-q-modellnr", model.carcass, model.front);
  const ArticlePositionRecord position{KessaBox{dim, {}, {}}, modelNumber + "." + surcharge, 1, 0L,
                                       QxPoint{dim.x + 2 * overhang, 0.0, dim.z + height}};
  position.Make(&wardrobe, CHILD_POS_101_74567);
  return true;
}
