#pragma once
// The entry points the host resolves from the library by their plain names.

#include "frame/factory/KessaExport.h"
#include "qx/core/CQxMc.h"

extern "C" {
// Makes an object of the class the type id names. Answers 0 when the id names no class (the pointer is left as it
// was), 1 when the object was made (the pointer holds it) and 2 when the allocation yielded none (the pointer is
// null). The second argument is not used.
KESSA_DA_EXPORT int CreateInstanceLO(CPO_QX** out, long unused, long typeId);
// Destroys an object the factory made; null is ignored.
KESSA_DA_EXPORT void DeleteInstanceLO(CPO_QX* object);
// Hands the library the host's scene controller; the planning-object base takes it only when it is not null.
KESSA_DA_EXPORT void SetQxMcPointer(CQxMc* mc);
}
