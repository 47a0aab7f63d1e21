#pragma once
// KessaFinish: a finish of a master (cabinet range, add-on furniture) as the program resolves it: the attribute id
// that holds the finish (its key; greater than 0 when the master has one) and the finish text. ReadKessaFinish adds
// no key; AddKessaFinish also adds the key to the master when it is greater than 0.

#include <string>

class CPO_QX;

struct KessaFinish {
  long key = 0;
  std::string text;
};

KessaFinish ReadKessaFinish(CPO_QX* master, long property);
KessaFinish AddKessaFinish(CPO_QX* master, long property);
