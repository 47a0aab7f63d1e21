/*
 * Evaluates one crown section that belongs to an owner found by the GUID stored on the section.
 * The owner's crown finish is copied onto the section, the base evaluation runs, a profile is
 * built from the section's profile attribute, and then the children run.
 */
#include "objects/global/C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/jt/JtGenTools.h"

C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT::C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT() {
  m_lTypeId = TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT;
  SetTypeText("C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT");
  AddKey(TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT);
}

// A section whose owner no longer resolves does nothing in this run: no base evaluation, no profile, no children.
void C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT::Run() {
  CQxMc* mc = GetQxMc();
  CPO_QX* owner = mc != nullptr ? mc->SearchLObyGuid(GetStringLocal(ATTR_GENLINE_OWNER_GUID, ""), -1) : nullptr;
  if (owner == nullptr) return;
  const long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(owner, AUSF_PROP_707, false, false);
  // The finish is added before C_KESSA_JT::Run, so it is already on the section when the base
  // evaluation runs.
  if (finishKey > 0) AddString(finishKey, owner->GetStringGlobal(finishKey, "", 0), true);
  C_KESSA_JT::Run();
  const std::string profile = GetStringGlobal(ATTR_GENLINE_M6029, "", 0);
  CQxGenlineProfileManager profiles(this, "");
  profiles.CreateGenlineProfile(profile, profile, 1);
  ChildRun(0);
}
