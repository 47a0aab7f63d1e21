#include "objects/global/C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"

C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE::C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE() {
  m_lTypeId = TYPEID_JT_GLOBAL_FRONTBILD_BAUGRUPPE;
  SetTypeText("C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE");
  AddKey(TYPEID_JT_GLOBAL_FRONTBILD_BAUGRUPPE);
}

// The name of the previous run is kept in "BKP_BG_CHILD", so the body is evaluated at once only when its name
// changed; an empty name draws nothing and forgets the previous name.
void C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE::Run() {
  AddFinishKey(*this, JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(this, AUSF_PROP_708, false, false));
  MerkmalInfo::CQxMerkmalContainerRegistry::ValidateLocalMerkmale(this, true);
  C_KESSA_JT::Run();
  CJtPolygonHelper::PPQuader12(this, 0.0, 0.0, 0.0, GetDimX(), GetDimY(), GetDimZ(), 1, false);
  const std::string name = GetStringLocal(ATTR_STRING_14099, "");
  const std::string previous = F_GS(BKP_BG_CHILD, "", 0);
  if (!name.empty()) {
    CPO_QX* body = MakeKessaComponentBody(this, name);
    if (body != nullptr && name != previous) body->CallRun(0);
  }
  F_SS(BKP_BG_CHILD, name);
  ChildRun(0);
}
