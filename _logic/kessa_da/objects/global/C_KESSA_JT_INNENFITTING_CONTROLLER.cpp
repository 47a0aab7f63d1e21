#include "objects/global/C_KESSA_JT_INNENFITTING_CONTROLLER.h"

#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/core/QxString.h"

C_KESSA_JT_INNENFITTING_CONTROLLER::C_KESSA_JT_INNENFITTING_CONTROLLER() {
  m_lTypeId = TYPEID_JT_INNENFITTING_CONTROLLER;
  SetTypeText("C_KESSA_JT_INNENFITTING_CONTROLLER");
  AddKey(TYPEID_JT_INNENFITTING_CONTROLLER);
}

namespace {

// The kind of the wardrobe the compartment belongs to: "SCHWEBER" for a sliding-door wardrobe, else its type id.
std::string MasterKind(CPO_QX* controller) {
  const CPO_QX* topmost = JtTools::SearchHighestPo(controller, 1, 0, 0, false);
  if (topmost == nullptr) return "";
  if (topmost->GetTypeId() == TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK) return "SCHWEBER";
  return Qx2String(topmost->GetTypeId());
}

// The context the fittings of the compartment are checked in: master kind, context suffix, LO width id and position
// id, joined by "_", each only when it is not empty.
std::string InsertContextId(CPO_QX* controller, const std::string& positionId) {
  const std::vector<std::string> parts{MasterKind(controller),
                                       controller->F_GS(FN_KESSA_INSERT_CONTEXT_SUFFIX_S, "", 0),
                                       controller->F_GS(FN_KESSA_LO_DX_ID_S, "", 0), positionId};
  std::string id;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    id += id.empty() ? part : "_" + part;
  }
  return id;
}

}  // namespace

// The features are published before the base evaluation so that the fittings below read them in this pass. A
// compartment without a position id keeps the context id of an earlier run.
void C_KESSA_JT_INNENFITTING_CONTROLLER::Run() {
  const KessaComponentSource source = ReadKessaComponentSource(*this);
  const std::string positionId =
      GetQxInfoCenter()->BgApDataTableGetInfoValue(this, FN_KESSA_INNENFITTING_POS_ID_S, std::string(), 0);
  F_SS(FN_KESSA_INNENFITTING_POS_ID_S, positionId);
  FeatureDelFeature(FN_KESSA_INNENFITTING_DX_ID_S);
  const std::string widthClass = SurchargeRangeLookup(this, "DIM_INNEN_DX", GetDimX(), 0.0, "-lo-dimensions");
  if (!widthClass.empty()) F_SS(FN_KESSA_INNENFITTING_DX_ID_S, widthClass);
  if (!positionId.empty()) F_SS(FN_KESSA_INSERT_CONTEXT_ID_S, InsertContextId(this, positionId));
  C_KESSA_JT::Run();
  MakeKessaComponentBody(this, source.bodyName);
  ChildRun(0);
}
