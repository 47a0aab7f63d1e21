#include "KessaCrownLookup.h"

#include "qx/core/CQxMc.h"

CPO_QX* KessaObjectByGuid(const std::string& guid) {
  return guid.empty() ? nullptr : GetQxMc()->SearchLObyGuid(guid, -1);
}

CPO_QX* KessaSceneRoot() {
  return GetQxMc()->PointerGetScenePointer();
}
