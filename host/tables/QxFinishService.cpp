/*
 * Looks up an object's finish key and finish text, and forwards catalogue-cell reads to the info
 * center. A key comes from the info center, given the object's program code (a globally resolved
 * string attribute) and an index. The text is then the object's own globally resolved string
 * attribute under that key. The fault hook runs before any input is checked, so a test can make
 * every key lookup fail even for a null object. One shared instance is handed out by
 * GetQxFinishService.
 */
#include "qx/tables/QxFinishService.h"

#include "qx/core/CPO_QX.h"
#include "qx/diag/QxFaults.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {
// Attribute id whose globally resolved string is passed to the info center as the program.
const long kAttrProgramCode = 10500;
}  // namespace

long QxFinishService::GetAusfKey_Von_VI_Mit_DaModellNr(const CPO_QX* object, long index, bool /*flag1*/,
                                                       bool /*flag2*/) const {
  QxFaults::Get().RaiseIfInjected("GetAusfKey_Von_VI_Mit_DaModellNr");
  // A null object or an index of zero or below gives key 0, which the text lookup below treats as
  // no finish.
  if (object == nullptr || index <= 0) return 0;
  return GetQxInfoCenter()->FinishKey(object->GetStringGlobal(kAttrProgramCode, "", 0), index);
}

long QxFinishService::GetAusfKey_With_DaModellNr(const CPO_QX* object, long index) const {
  return GetAusfKey_Von_VI_Mit_DaModellNr(object, index, false, false);
}

std::string QxFinishService::GetAusf_Von_VI_Mit_DaModellNr(const CPO_QX* object, long index, long& key, bool /*flag1*/,
                                                           bool /*flag2*/, const std::string& /*text*/,
                                                           bool /*flag3*/) const {
  key = GetAusfKey_Von_VI_Mit_DaModellNr(object, index, false, false);
  // A key above zero can only come from a non-null object, so the object is read only then; key is
  // written in every case.
  return key > 0 ? object->GetStringGlobal(key, "", 0) : "";
}

std::string QxFinishService::GetAusfFamilie_VonProgproperties(const std::string& /*manufacturer*/,
                                                              const std::string& program, long key,
                                                              const std::string& finish, bool /*flag*/,
                                                              long column) const {
  // The manufacturer and the flag play no part in the lookup.
  return GetQxInfoCenter()->FinishCatalogueCell(program, key, finish, column);
}

QxFinishService* GetQxFinishService() {
  // Built once, on the first call.
  static QxFinishService service;
  return &service;
}
