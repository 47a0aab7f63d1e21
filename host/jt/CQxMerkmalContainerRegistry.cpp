/*
 * Validation of local characteristics only records the call, and the registry is a single
 * function-local instance created on first use.
 */
#include "qx/jt/CQxMerkmalContainerRegistry.h"

#include "qx/jt/QxCallArgs.h"

namespace MerkmalInfo {

void CQxMerkmalContainerRegistry::ValidateLocalMerkmale(CPO_QX* object, bool flag) {
  qxcall::Record("ValidateLocalMerkmale", object, flag);
}

}  // namespace MerkmalInfo

MerkmalInfo::CQxMerkmalContainerRegistry* GetMerkmalRegistry() {
  static MerkmalInfo::CQxMerkmalContainerRegistry registry;
  return &registry;
}
