#pragma once
// KessaUtil: the manufacturer's rule library. It has no state: each rule takes the planning object it works on and
// everything it reads or writes lives in the host objects. Every caller reaches the one instance through
// GetKessaUtil; the library exports both.

#include "frame/KessaExport.h"

class KESSA_DA_EXPORT KessaUtil {
 public:
  void Reset();
};

// The shared instance, made on the first call and kept for the life of the process.
KESSA_DA_EXPORT KessaUtil* GetKessaUtil();
