#include "objects/global/C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/core/QxString.h"
#include "qx/jt/CQXBasicTools.h"

C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER::C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER() {
  m_lTypeId = TYPEID_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER;
  SetTypeText("C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER");
  AddKey(TYPEID_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER);
}

namespace {

constexpr char kAllFronts[] = "GRIFF_ALLE_FRONTEN";

// Whether every front gets a handle: the constant of the handle's finish, else the program's.
long AllFrontsFlag(CPO_QX& controller) {
  const long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&controller, AUSF_PROP_702, false, false);
  const std::string finish = finishKey > 0 ? controller.GetStringGlobal(finishKey, "", 0) : std::string();
  return InfoConstantL(&controller, finish, kAllFronts, InfoConstantL(&controller, "SYSTEM", kAllFronts, 0));
}

// A push-to-open front under a sloped roof has no handle to draw. Without a topmost object nothing is suppressed.
bool RoofSuppressesHandle(const CPO_QX* topmost) {
  return topmost != nullptr && topmost->GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA &&
         topmost->F_GL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 0, 0) == 1;
}

// A name ending in "_" takes the front's hinge side when every front gets a handle. Any other name is dropped for a
// left-hinged front below an object whose fronts do not all get a handle.
std::string HandleName(CPO_QX* controller, const std::string& name, const std::string& hinge, long allFronts) {
  if (!name.empty() && QXSubstr(name, -1, 1) == "_") {
    return !hinge.empty() && allFronts == 1 ? name + hinge : name;
  }
  const bool partial = JtTools::GetFirstLoUpByKeyRekursiv(controller, KEY_4002037, -1) != nullptr;
  return partial && allFronts == 0 && hinge == "L" ? std::string() : name;
}

}  // namespace

void C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER::Run() {
  CPO_QX* topmost = JtTools::SearchHighestPo(this, 1, 0, 0, false);
  C_KESSA_JT::Run();
  const std::string hinge =
      GetQxInfoCenter()->BgApDataTableGetInfoValue(this, FN_KESSA_BG_AP_FRONT_ANSCHLAG_S, std::string(), 0);
  const long allFronts = AllFrontsFlag(*this);
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  const std::string name = HandleName(this, source.bodyName, hinge, allFronts);
  if (!name.empty() && !RoofSuppressesHandle(topmost)) MakeKessaComponentBody(this, name);

  // The handle is priced whether or not it is drawn.
  const std::string search = KessaComponentSearchParameter(this);
  const std::string article = search.empty() ? std::string() : KessaProgramTableArticle(*this, source, search);
  if (!article.empty()) {
    const KessaComponentLine line{.id = CHILD_POS_1609,
                                  .article = GetKessaUtil()->GetKomplettArtikelNrByKeys(this, article, ""),
                                  .pos = KessaTopmostOrigin(*this, topmost),
                                  .sizeAttributes = false,
                                  .category = article};
    line.Make(this);
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, article, false, false);
  }
  ChildRun(0);
}
