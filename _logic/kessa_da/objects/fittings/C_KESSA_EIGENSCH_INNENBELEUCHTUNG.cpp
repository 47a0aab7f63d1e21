#include "objects/fittings/C_KESSA_EIGENSCH_INNENBELEUCHTUNG.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/jt/JtTools.h"

C_KESSA_EIGENSCH_INNENBELEUCHTUNG::C_KESSA_EIGENSCH_INNENBELEUCHTUNG() {
  m_lTypeId = TYPEID_EIGENSCH_INNENBELEUCHTUNG;
  SetTypeText("C_KESSA_EIGENSCH_INNENBELEUCHTUNG");
  AddKey(TYPEID_EIGENSCH_INNENBELEUCHTUNG);
}

namespace {

// Only compartments wider than this get a light.
constexpr double kNarrowestLitWidth = 380.0;
// A top unit flagged with 4001182 takes no catalogue light from this width on.
constexpr double kBlockingTopWidth = 1800.0;
constexpr char kUpperFloorSuffix[] = "_OBERBODEN";

// The light carries the type id and the wardrobe family keys of its topmost object; keys are only ever added.
void MarkTop(CPO_QX& light, const CPO_QX* top) {
  if (top == nullptr) return;
  light.AddKey(top->GetTypeId());
  for (long family : {KEY_DREHTUERSCHRANK_FAMILY, KEY_SCHWEBETUERSCHRANK_FAMILY}) {
    if (top->IfIsKey(family)) light.AddKey(family);
  }
}

std::string AssemblyValue(const CPO_QX& light, const QxTableKey& key) {
  return GetQxInfoCenter()->BgApDataTableGetInfoValue(&light, key, "", 0);
}

bool TopBlocksCatalogueLight(const CPO_QX* top) {
  return top != nullptr && top->GetLongLocal(ATTR_LONG_4001182, 0) != 0 && top->GetDimX() >= kBlockingTopWidth;
}

// The light ordered as the catalogue gives it, with its label.
void OrderCatalogueLight(CPO_QX& light) {
  std::string article = light.GetStringGlobal(ATTR_ACCESSORY_ARTICLE_NO, "", 0);
  if (article.empty()) article = AssemblyValue(light, ATTR_ACCESSORY_ARTICLE_NO);
  const std::string text = KessaAccessoryModel(light) + "." + article;
  MakeKessaOptionPosition(&light, CHILD_POS_102, text, 1);
  SetKessaPrintLabel(&light, text, KessaLabelHeight::kBelowTop);
}

// The light ordered from the accessory table by the compartment's width and depth; false when the host gave no
// position.
bool OrderAccessoryLight(CPO_QX& light, const std::string& searchParameter) {
  const std::string article =
      SurchargeRangeLookup(&light, searchParameter, light.GetDimX(), light.GetDimY(), "-ArtNr-Zubehoer");
  const std::string model = GetKessaUtil()->GetModnrNeutral(&light, "ZUBEHOER");
  return MakeKessaOptionPosition(&light, CHILD_POS_100_0, model + "." + article, 1) != nullptr;
}

}  // namespace

// The label is written only together with the catalogue position; every other pass removes an earlier one, so a
// light that is off, blocked or ordered from the accessory table shows no stale text.
void C_KESSA_EIGENSCH_INNENBELEUCHTUNG::Run() {
  C_KESSA_JT::Run();
  CPO_QX* top = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  const bool wideEnough = GetDimX() > kNarrowestLitWidth;
  if (wideEnough) LayKessaContactBox(this);
  MarkTop(*this, top);
  const std::string choice = KessaChoice(*this);
  std::string catalogue = AssemblyValue(*this, INFO_4001070);
  if (catalogue.empty()) catalogue = AssemblyValue(*this, ATTR_ACCESSORY_ARTICLE_NO);
  const std::string searchParameter = AssemblyValue(*this, FN_KESSA_BGAP_SUCHPARAM_ARTNR_S);
  RemoveKessaPrintLabel(this);
  if (!choice.empty() && wideEnough) {
    const bool upperFloor =
        GetQxInfoCenter()->BgApDataTableGetInfoValue(this, FN_KESSA_INNENBELEUCHTUNG_OBERBODEN_L, 0L, 0) == 1;
    GeometryRecord{.box = KessaBox{GetDim(), {}, {}}, .graphicName = choice + (upperFloor ? kUpperFloorSuffix : "")}
        .Make(this, CHILD_PART_20_11);
    if (!catalogue.empty()) {
      if (!TopBlocksCatalogueLight(top)) OrderCatalogueLight(*this);
    } else if (!searchParameter.empty() && !OrderAccessoryLight(*this, searchParameter)) {
      return;
    }
  }
  ChildRun(0);
}

long C_KESSA_EIGENSCH_INNENBELEUCHTUNG::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
