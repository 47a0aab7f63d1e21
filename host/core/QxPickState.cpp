/*
 * Holds the shared pick state: the last hit object and the set of objects in the drop-in buffer.
 * Reads first check that the object is still alive in the current scene. A stale pointer therefore
 * reads as null or false, though it stays stored.
 */
#include "qx/core/QxPickState.h"

#include "qx/core/CQxMc.h"

QxPickState& QxPickState::Get() {
  static QxPickState state;
  return state;
}

CPO_QX* QxPickState::Hit() const {
  const CQxMc* mc = GetQxMc();
  return hit_ != nullptr && mc != nullptr && mc->IsAlive(hit_) ? hit_ : nullptr;
}

void QxPickState::SetInDropInBuffer(const CPO_QX* object, bool inBuffer) {
  if (inBuffer) {
    dropInBuffer_.insert(object);
  } else {
    dropInBuffer_.erase(object);
  }
}

bool QxPickState::IsInDropInBuffer(const CPO_QX* object) const {
  const CQxMc* mc = GetQxMc();
  return object != nullptr && mc != nullptr && mc->IsAlive(object) && dropInBuffer_.count(object) != 0;
}

void QxPickState::Reset() {
  *this = QxPickState();
}
