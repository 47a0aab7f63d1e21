// The fronts of a PAVISK element: sliding fronts (made by the rule library, or single-article fronts with only the
// handle strip ordered here, and the combination sliding front), or the fitting suffixes its hinged-door fronts'
// combination fronts ask for.
#include <string>
#include <vector>

#include "KessaUtil/KessaSurchargePosition.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "lines/pavisk/C_KESSA_PAVISK_GA_ANBAUSCHRANK.h"
#include "lines/pavisk/PaviskKombiSuffixe.h"
#include "lines/pavisk/PaviskParts.h"
#include "qx/core/CSearchLOList.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaChildId kHandleStrip{74325, 200};

// The handle strip of single-article sliding fronts, by the element's width class, the unit's door system and the
// carcass finish; nothing when the program has no strip for them.
void OrderHandleStrip(CPO_QX* element, const PaviskElementValues& values) {
  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string article = info->QueryTableGetInfoValue(
      element, "-q-artnr", false, true, 0,
      "GRIFFLEISTE_" + element->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) + "_" + PaviskUnitTypeCode3(element),
      "STANDARD");
  const std::string model = info->QueryTableGetInfoValue(element, "-q-modellnr", false, true, 0, "Griffleiste",
                                                         values.carcass.value, values.carcass.value);
  if (model.empty()) return;
  const KessaSurcharge strip{.model = model, .article = article, .id = kHandleStrip, .secondFlag = false};
  if (CPO_QX* position = strip.Order(element)) position->AddLongTemp(ATTR_POS_KIND, 0);
}

}  // namespace

bool C_KESSA_PAVISK_GA_ANBAUSCHRANK::SchwebetuerFronten(const PaviskElementValues& values) {
  if (InfoConstantL(this, "SCHWEBETUER_EINZELARTIKEL") == 1) {
    AddLong(ATTR_LONG_10649, 1, true);
    AddDouble(ATTR_DOUBLE_10793, 0.0, true);
  }
  FeatureDelFeature(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S);
  PaviskPickCuboid(this, ATTR_FRONT_KIND);
  const ActiveFinish handle = ActiveFinishLookup(this, "SCHRANK_SCHWEBETUER_GRIFF");
  if (InfoConstantL(this, "SCHWEBETUER_FRONT_EINZELN") == 0) {
    GetKessaUtil()->SetPaviskSchwebetuerFront(this, values.carcass.key, handle.key);
  } else {
    OrderHandleStrip(this, values);
  }

  if (GetStringGlobal(ATTR_FRONT_KIND, "", 0).empty()) return true;
  F_SS(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S, "_SCHWEBER_KOMBI_100");
  const GeometryRecord front{.box = KessaBox{GetDim(), {}, {}},
                             .graphicName = "Kombifront_Schweber_" + GetStringGlobal(ATTR_TYPE_CODE_3, "", 0)};
  return front.Make(this, CHILD_PART_100_601) != nullptr;
}

void C_KESSA_PAVISK_GA_ANBAUSCHRANK::DrehtuerKombiSuffixe(const PaviskElementValues& values) {
  CSearchLOList fronts;
  fronts.SearchKey(this, TYPEID_JT_PAVISK_DREHTUERFRONT, SEARCH_FLAGS_16);
  std::vector<std::string> frontKinds;
  for (const CPO_QX* front : fronts.Items()) frontKinds.push_back(front->GetStringLocal(ATTR_FRONT_KIND, ""));

  const PaviskKombiSuffixe suffixes = PaviskKombiFittingSuffixe(values.typeCode2, frontKinds);
  FeatureDelFeature(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S);
  FeatureDelFeature(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_150_R_S);
  if (!suffixes.suffix.empty()) F_SS(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S, suffixes.suffix);
  if (!suffixes.rightSuffix.empty()) F_SS(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_150_R_S, suffixes.rightSuffix);
}
