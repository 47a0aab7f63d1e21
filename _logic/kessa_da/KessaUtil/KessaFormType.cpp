/*
 * Reads an object's cabinet form type feature and tests it for the corner types.
 */
#include "KessaUtil/KessaFormType.h"

#include "kessa_keys.h"

std::string KessaFormType(const CPO_QX& object) {
  return object.F_GS(QX_CFT, "", 0, false, false);
}

bool KessaIsCornerFormType(const std::string& formType) {
  return formType == "1" || formType == "2";
}
