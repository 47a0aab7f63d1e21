#pragma once
// The host's feature registry (one process-wide instance, GetMerkmalRegistry). Validating an object's local
// features is the host's work; the call is recorded.

#include "qx/core/CPO_QX.h"

namespace MerkmalInfo {

class CQxMerkmalContainerRegistry {
 public:
  static void ValidateLocalMerkmale(CPO_QX* object, bool flag);
};

}  // namespace MerkmalInfo

MerkmalInfo::CQxMerkmalContainerRegistry* GetMerkmalRegistry();
