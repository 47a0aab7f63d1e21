#pragma once
// The host's finish services. A finish property (500 carcass, 501 front ...) of an object's program is held in a
// string attribute whose id is the finish key; the program's finish table gives the key of each property, and the
// finish value is the object's string attribute under that key, read globally. Families of a finish come from the
// program's finish catalogue (program properties), one column per family kind.

#include <string>

class CPO_QX;

class QxFinishService {
 public:
  // The finish key of the property for the object's program (attribute 10500, global read); 0 when the program
  // has no such property or the object is null.
  long GetAusfKey_Von_VI_Mit_DaModellNr(const CPO_QX* object, long index, bool flag1 = false, bool flag2 = false) const;
  long GetAusfKey_With_DaModellNr(const CPO_QX* object, long index) const;
  // The finish value of the property on the object; key receives the finish key (whatever it held before),
  // 0 and "" when the program has no such property.
  std::string GetAusf_Von_VI_Mit_DaModellNr(const CPO_QX* object, long index, long& key, bool flag1 = true,
                                            bool flag2 = false, const std::string& text = "", bool flag3 = false) const;
  // The family in the given column of the program's catalogue row for (finish key, finish value); "" when absent.
  std::string GetAusfFamilie_VonProgproperties(const std::string& manufacturer, const std::string& program, long key,
                                               const std::string& finish, bool flag, long column) const;
};

// The process-wide finish service.
QxFinishService* GetQxFinishService();
