// Front-control features of the line-independent masters: the finish families of front, setting-off and SK front,
// the handle background suffix and the handle length and graphic, written where the master carries the finish.
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The catalogue column of the finish families that steer the fronts.
constexpr long kFrontFamilyColumn = 7;

struct FamilyFeature {
  long property;
  const char* feature;
};

constexpr FamilyFeature kFamilyFeatures[] = {
    {AUSF_PROP_701, FN_KESSA_FRONT_AUSFFAM_S},
    {AUSF_PROP_704, FN_KESSA_ABSETZ_AUSFFAM_S},
    {AUSF_PROP_710, FN_KESSA_SKFRONT_AUSFFAM_S},
};

// The finish of a property when the object carries its key; none otherwise.
bool CarriedFinish(CPO_QX* object, long property, long& key, std::string& finish) {
  key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, property, false, false);
  if (!object->IfIsKey(key)) return false;
  finish = JtTools::GetAusf_Von_VI_Mit_DaModellNr(object, property, key, true, false, "", false);
  return true;
}

}  // namespace

void KessaUtil::FeaturesFuerDieFrontsteuerung(CPO_QX* object) {
  if (object == nullptr) return;
  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string manufacturer = object->GetStringGlobal(ATTR_MANUFACTURER, "", 0);
  const std::string program = object->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);

  for (const FamilyFeature& entry : kFamilyFeatures) {
    long key = 0;
    std::string finish;
    if (!CarriedFinish(object, entry.property, key, finish)) continue;
    object->F_SS(entry.feature, JtTools::GetAusfFamilie_VonProgproperties(manufacturer, program, key, finish, false,
                                                                          kFrontFamilyColumn));
  }

  const std::string suffix =
      info->BgApDataTableGetInfoValue(object, FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S, std::string(), 0);
  if (!suffix.empty()) object->F_SS(FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S, suffix);

  long handleKey = 0;
  std::string handle;
  if (!CarriedFinish(object, AUSF_PROP_702, handleKey, handle)) return;
  object->F_SD(CTP_KESSA_GRIFFLAENGE_D,
               info->CtpTableGetInfoValue(object, CTP_KESSA_GRIFFLAENGE_D, 0.0, handle, "", true));
  object->F_SS(CTP_KESSA_GRIFFGRAFIK_S,
               info->CtpTableGetInfoValue(object, CTP_KESSA_GRIFFGRAFIK_S, std::string(), handle, "", true));
}
