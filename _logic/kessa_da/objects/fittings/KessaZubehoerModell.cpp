/*
 * Finds an object's accessory model number, either from its own feature or from its program's info
 * value, and builds the dotted prefix used in accessory article numbers.
 */
#include "objects/fittings/KessaZubehoerModell.h"

#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

std::string KessaProgramAccessoryModel(const CPO_QX& object) {
  return GetQxInfoCenter()->ProgInfoGetInfoValue(object.GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                                                 object.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
                                                 FN_KESSA_ZUBEH_MODNR_S, std::string(), 1);
}

std::string KessaAccessoryModel(const CPO_QX& object) {
  const std::string own = object.F_GS(FN_KESSA_ZUBEH_MODNR_S, "");
  return own.empty() ? KessaProgramAccessoryModel(object) : own;
}

std::string KessaAccessoryPrefix(const CPO_QX& object, KessaOtherProgramModel other) {
  if (object.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) == "31BX") {
    const std::string carcass = object.F_GS(FN_KESSA_KORPUSFARBE_PO_S, "", 0, false, false);
    // The "." is appended unconditionally, so an empty query result still gives ".".
    return GetQxInfoCenter()->QueryTableGetInfoValue(&object, "-q-zubehoermodnr", false, true, 0, carcass) + ".";
  }
  // Example: outside "31BX" with kNone the prefix is "", so the article has no model part.
  if (other == KessaOtherProgramModel::kNone) return "";
  return KessaProgramAccessoryModel(object) + ".";
}
