#include "KessaUtil/KessaUtil.h"

// The library object has no state: construction, destruction, assignment and Reset have nothing to do.
KessaUtil::KessaUtil() {}

KessaUtil::~KessaUtil() {}

KessaUtil& KessaUtil::operator=(const KessaUtil& /*other*/) {
  return *this;
}

void KessaUtil::Reset() {}

KessaUtil* GetKessaUtil() {
  static KessaUtil instance;
  return &instance;
}
