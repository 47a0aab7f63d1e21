#pragma once
// QxPickState: what the host knows about the user's pointer while a drop or a grip is handled: the object hit
// (the object under the drop point or the cursor), the pick point in the hit object's local coordinates, the
// objects still in the drop-in buffer, the last grip code (negative when none), the pressed mouse-button bits and
// the current mouse point (world coordinates; the origin until the host sets one).
// The host (planhost's drop and grip steps, or a test) sets it before calling the object; the drop tools and the
// scene controller's pick queries read it. A hit object that has been removed reads as none.

#include <set>

#include "qx/core/CPO_QX.h"
#include "qx/core/QxTypes.h"

class QxPickState {
 public:
  static QxPickState& Get();

  void SetHit(CPO_QX* hit) { hit_ = hit; }
  CPO_QX* Hit() const;
  void SetPickPointLocal(const QxPoint& point) { pickPointLocal_ = point; }
  const QxPoint& PickPointLocal() const { return pickPointLocal_; }
  void SetInDropInBuffer(const CPO_QX* object, bool inBuffer);
  bool IsInDropInBuffer(const CPO_QX* object) const;
  void SetLastGripCode(long code) { lastGripCode_ = code; }
  long LastGripCode() const { return lastGripCode_; }
  void SetMouseButtonBits(long bits) { mouseButtonBits_ = bits; }
  // True when every bit of the mask is pressed.
  bool IsMouseButtonBit(long mask) const { return mask != 0 && (mouseButtonBits_ & mask) == mask; }
  void SetMousePoint(const QxPoint& world) { mousePoint_ = world; }
  const QxPoint& MousePoint() const { return mousePoint_; }
  void Reset();

 private:
  CPO_QX* hit_ = nullptr;
  QxPoint pickPointLocal_;
  std::set<const CPO_QX*> dropInBuffer_;
  long lastGripCode_ = -1;
  long mouseButtonBits_ = 0;
  QxPoint mousePoint_;
};
