/*
 * Places a dropped cross-line master beside the object the drop hit, choosing the side from the
 * drop side or, for a catalogue placement, from where the pick landed. The point is built in the
 * hit's local frame and turned into world coordinates by the hit's matrix.
 */
#include "objects/global/KessaGlobalPlacement.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CJtAlignAndDrop.h"

bool KessaDropTowardsLeft(long side, bool catalogue, double pickX, const CPO_QX& hit) {
  // Example: a hit 1000 wide with a catalogue pick at x = 300 goes left, since 300 < 500; a pick
  // at exactly 500 asks for neither side.
  return side == CJtAlignAndDrop::kDropLeft || (catalogue && pickX < hit.GetDimX() / 2);
}

bool KessaDropTowardsRight(long side, bool catalogue, double pickX, const CPO_QX& hit) {
  return side == CJtAlignAndDrop::kDropRight || (catalogue && pickX > hit.GetDimX() / 2);
}

void PlaceKessaGlobalBeside(CPO_QX& master, CPO_QX& hit, double gap) {
  const long side = KessaDropSide();
  const bool catalogue = master.GetLongLocal(ATTR_PLACER_TYPE, -1) == 0;
  QxPoint p = GetQxMc()->PickGetPickPointLocal();
  if (KessaDropTowardsLeft(side, catalogue, p.x, hit)) p.x = -master.GetDimX() - gap;
  // This test reads the x already changed by the left case. A left result is negative, so the
  // catalogue test cannot also move it right.
  if (KessaDropTowardsRight(side, catalogue, p.x, hit)) p.x = hit.GetDimX() + gap;
  // Zeroing y and z stands the master on the hit's base line at its back edge, whatever height the
  // pick had.
  p.y = 0.0;
  p.z = 0.0;
  master.SetPos(CQxMath3D::MatMulPunkt(hit.GetWorldMatrix().m, p));
  master.SetRotZ(hit.GetRotZ());
  master.HSRun(0);
}
