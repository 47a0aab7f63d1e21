#pragma once
// KessaFinish: a finish of a cabinet-range master as the program resolves it: the attribute id that holds the
// finish (its key; greater than 0 when the master has one) and the finish text. Reading a finish adds no key.

#include <string>

class CPO_QX;

struct KessaFinish {
  long key = 0;
  std::string text;
};

KessaFinish ReadKessaFinish(CPO_QX* master, long property);
