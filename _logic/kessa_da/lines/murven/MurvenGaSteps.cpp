/*
 * Steps the MURVEN cabinet and shelf unit share: each one reads program tables or attributes of
 * the unit and writes features, keys or a child position on it. SetMurvenKranzAusblenden both
 * offers the crown-off pick and reports whether the crown is hidden.
 */
#include "lines/murven/MurvenGaSteps.h"

#include "KessaUtil/KessaSurchargePosition.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/QxString.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr KessaChildId kCrownSurcharge{743535, 553};

}  // namespace

void SetMurvenKranzAbdeckkappe(CPO_QX* unit, const std::string& handleFinish) {
  const std::string material = GetQxInfoCenter()->CtpTableGetInfoValue(
      unit, FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S, std::string(), "KRANZSPANGE", handleFinish, true);
  // Cleared before the result is written, so a handle finish without a row leaves no earlier cap
  // material.
  unit->FeatureDelFeature(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S);
  if (!material.empty()) unit->F_SS(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S, material);
}

std::string MurvenGaArticleNumber(const CPO_QX* unit, const std::string& articleTag) {
  const std::string article = unit->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // For example, "X_201" gives "X".
  if (articleTag == "KOVARELIN") return QXReplaceStringParts(article, "_201", "");
  if (articleTag == "TYP_USED") return article;
  return "";
}

bool PlaceMurvenCrownLine(CPO_QX* unit, long crownTypeKey) {
  // The crown type string under the given key is the constant's sub-row; any value other than 1
  // returns false without placing anything.
  if (InfoConstantL(unit, "KRANZ_ALS_GENLINE", unit->GetStringGlobal(crownTypeKey, "", 0)) != 1) return false;
  GetKessaUtil()->KranzPassepartoutPlatzierungNeutralMurven(unit);
  return true;
}

CPO_QX* OrderMurvenCrown(CPO_QX* unit, const std::string& crownModel, const std::string& article) {
  return KessaSurcharge{.model = crownModel, .article = article, .id = kCrownSurcharge, .secondFlag = false}.Order(
      unit);
}

bool SetMurvenKranzAusblenden(CPO_QX* unit) {
  CJtPolygonHelper::PPQuader11(unit, 0, 0, 0, unit->GetDimX(), unit->GetDimY(), unit->GetDimZ(), ATTR_LONG_4001225,
                               POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  unit->AddKey(ATTR_LONG_4001225);
  unit->FeatureDelFeature(FN_KESSA_KRANZ_AUSBLENDEN_S);
  // The feature is cleared on each run, so unsetting long 4001225 brings the crown back on the
  // next evaluation.
  if (unit->GetLongLocal(ATTR_LONG_4001225, 0) == 0) return false;
  unit->F_SS(FN_KESSA_KRANZ_AUSBLENDEN_S, "_OHNEKRANZ");
  return true;
}
