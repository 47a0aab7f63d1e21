/*
 * Implements the host's three entry points. The factory looks up the type table and calls the
 * entry's maker, deletion destroys an object, and the controller pointer is handed to the library.
 */
#include "frame/factory/EntryPoints.h"

#include "frame/factory/TypeIdTable.h"

int CreateInstanceLO(CPO_QX** out, long /*unused*/, long typeId) {
  const KessaTypeEntry* entry = FindKessaType(typeId);
  // The output pointer is untouched for an unknown id.
  if (entry == nullptr) return 0;
  *out = entry->make();
  return *out != nullptr ? 1 : 2;
}

void DeleteInstanceLO(CPO_QX* object) {
  delete object;
}

void SetQxMcPointer(CQxMc* mc) {
  _SetQxMc(mc);
  // The library-wide setter always takes the pointer; the planning-object base takes it only when
  // it is not null.
  if (mc != nullptr) CPO_QX::_SetQxMcIntern(mc);
}
