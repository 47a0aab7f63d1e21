// The last steps of a PAVISK element's evaluation: the program-mix check, the crown surcharge, the distance parts of
// a corner element beside sliding-door elements, the base-element check and the handle suffix of its combination
// cabinets.
#include <string>

#include "KessaUtil/KessaSurchargePosition.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "lines/pavisk/C_KESSA_PAVISK_GA_ANBAUSCHRANK.h"
#include "qx/core/CQxMc.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaChildId kCrownSurcharge{743535, 553};
// How far a corner element looks for a sliding-door element beside it.
constexpr double kCornerProbe = 100.0;

// The crown surcharge by crown type and construction type for the element's width and depth; only for an element
// with a model number.
void OrderCrownSurcharge(CPO_QX* element, const PaviskElementValues& values) {
  const std::string surcharge = SurchargeRangeLookup(element, values.crownType + "_" + values.construction,
                                                     element->GetDimX(), element->GetDimY());
  if (surcharge.empty()) return;
  const std::string crownModel = GetQxInfoCenter()->QueryTableGetInfoValue(element, "-q-modellnr", false, false, 0,
                                                                           values.crownType, values.carcass.value);
  if (element->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "").empty()) return;
  KessaSurcharge{.model = crownModel, .article = surcharge, .id = kCrownSurcharge, .secondFlag = false}.Order(element);
}

// Whether a ray from the point (element coordinates) along the direction meets a sliding-door element within the
// probe distance.
bool SlidingDoorElementAlong(CPO_QX* element, const QxPoint& start, const QxPoint& direction) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return false;
  mc->TouchInfoFilterReset();
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0);
  QxPoint hitPoint;
  double distance = kCornerProbe;
  const CPO_QX* hit = mc->TouchInfoGetIntersectionLineWithPoly(element, start, direction, hitPoint, distance, 1, "");
  return hit != nullptr && hit->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0) == "SCHWEBETUER";
}

// A corner element closes the gap to a sliding-door element on its left and in front of its right part.
void MakeCornerDistanceParts(CPO_QX* element) {
  const QxPoint& dim = element->GetDim();
  const KessaBox box{dim, {}, {}};
  if (SlidingDoorElementAlong(element, {0.0, dim.y - kCornerProbe, dim.z * 0.5}, {-1.0, 0.0, 0.0})) {
    GeometryRecord{.box = box, .graphicName = "Distanz_Eck_Links"}.Make(element, CHILD_PART_150_1);
  }
  if (SlidingDoorElementAlong(element, {dim.x - kCornerProbe, 0.0, dim.z * 0.5}, {0.0, -1.0, 0.0})) {
    GeometryRecord{.box = box, .graphicName = "Distanz_Eck_Rechts"}.Make(element, CHILD_PART_150_2);
  }
}

}  // namespace

void C_KESSA_PAVISK_GA_ANBAUSCHRANK::AufpreiseUndPruefungen(const PaviskElementValues& values) {
  GetKessaUtil()->CheckGrundAnbauProgrammKombination(this);
  OrderCrownSurcharge(this, values);
  if (values.typeCode2 == "ECK") MakeCornerDistanceParts(this);

  const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  if (GetStringGlobal(ATTR_GA_ROLE, "", 0) == "G" && InfoConstantL(this, "GA_TYPE_NICHT_G", article) == 1) {
    RedBoxCode{"ga_nicht_g"}.AddTo(this);
  }
  FeatureDelFeature(FN_KESSA_KOMBI_SK_GRIFFSUFFIX_S);
  if (values.combinationFront != "spiegel") F_SS(FN_KESSA_KOMBI_SK_GRIFFSUFFIX_S, "_GRIFF");
}
