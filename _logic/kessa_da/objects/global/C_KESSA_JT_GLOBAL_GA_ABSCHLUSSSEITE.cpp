#include "objects/global/C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE.h"

#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"

C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE::C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE() {
  m_lTypeId = TYPEID_JT_GLOBAL_GA_ABSCHLUSSSEITE;
  SetTypeText("C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE");
  AddKey(TYPEID_JT_GLOBAL_GA_ABSCHLUSSSEITE);
}

// An end side of form type "2" is part of its neighbour and is not priced on its own.
void C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE::Run() {
  RunKessaComponentFrame(*this, {.gate = [](const CPO_QX& side) { return side.F_GS(QX_CFT, "", 0) != "2"; }});
}
