// The finish services of JtTools answer from the product data through the host's finish service.
#include "qx/jt/JtTools.h"
#include "qx/tables/QxFinishService.h"

// Each finish service of JtTools forwards its arguments unchanged to the host finish service and
// returns its answer.
long JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(CPO_QX* object, long finishIndex, bool flag1, bool flag2) {
  return GetQxFinishService()->GetAusfKey_Von_VI_Mit_DaModellNr(object, finishIndex, flag1, flag2);
}

// key is passed by reference straight through, so whatever the finish service stores in it reaches
// the caller.
std::string JtTools::GetAusf_Von_VI_Mit_DaModellNr(CPO_QX* object, long finishIndex, long& key, bool flag1, bool flag2,
                                                   const std::string& text, bool flag3) {
  return GetQxFinishService()->GetAusf_Von_VI_Mit_DaModellNr(object, finishIndex, key, flag1, flag2, text, flag3);
}

long JtTools::GetAusfKey_With_DaModellNr(CPO_QX* object, long finishIndex) {
  return GetQxFinishService()->GetAusfKey_With_DaModellNr(object, finishIndex);
}

// The manufacturer, program, key, finish, flag and column go to the service as given, and no
// lookup happens here.
std::string JtTools::GetAusfFamilie_VonProgproperties(const std::string& manufacturer, const std::string& program,
                                                      long key, const std::string& finish, bool flag, long column) {
  return GetQxFinishService()->GetAusfFamilie_VonProgproperties(manufacturer, program, key, finish, flag, column);
}
