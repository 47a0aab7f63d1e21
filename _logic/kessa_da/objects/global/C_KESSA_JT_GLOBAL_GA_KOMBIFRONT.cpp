#include "objects/global/C_KESSA_JT_GLOBAL_GA_KOMBIFRONT.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"

C_KESSA_JT_GLOBAL_GA_KOMBIFRONT::C_KESSA_JT_GLOBAL_GA_KOMBIFRONT() {
  m_lTypeId = TYPEID_JT_GLOBAL_GA_KOMBIFRONT;
  SetTypeText("C_KESSA_JT_GLOBAL_GA_KOMBIFRONT");
  AddKey(TYPEID_JT_GLOBAL_GA_KOMBIFRONT);
}

namespace {

// A program that evaluates its fronts separately steers the front here: a pick level unless the assembly data keeps
// the front's finishes off the front, and the front-control features in any case.
void FrontControl(CPO_QX& front) {
  if (InfoConstantL(&front, "FRONTAUSWERTUNG_SEPARAT") != 0) {
    if (GetQxInfoCenter()->BgApDataTableGetInfoValue(&front, FN_KESSA_BGAP_NICHT_LOKALE_AUSFUEHRUNGEN_L, 0L, 0) != 1) {
      CQxDaTools::AddPickLevel(&front, 1);
    }
    GetKessaUtil()->FeaturesFuerDieFrontsteuerung(&front);
  }
  MerkmalInfo::CQxMerkmalContainerRegistry::ValidateLocalMerkmale(&front, true);
}

}  // namespace

void C_KESSA_JT_GLOBAL_GA_KOMBIFRONT::Run() {
  RunKessaComponentFrame(*this, {.afterBase = FrontControl,
                                 .place = KessaLinePlace::kTopmostOrigin,
                                 .keysOnLine = false,
                                 .categoryOnLine = true});
}
