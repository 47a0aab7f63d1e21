#include "KessaUtil/KessaUtil.h"

void KessaUtil::Reset() {}

KessaUtil* GetKessaUtil() {
  static KessaUtil* const instance = new KessaUtil();
  return instance;
}
