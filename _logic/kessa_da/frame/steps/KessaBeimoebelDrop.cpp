#include "frame/steps/KessaBeimoebelDrop.h"

#include "qx/jt/CJtAlignAndDrop.h"

bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, KessaDropRule rule, long mode, double matrix[4][4]) {
  bool placed = false;
  KessaErrorFrame frame(site);
  frame.Guard([&] {
    CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece);
    if (hit != nullptr && (GetKessaUtil()->*rule)(piece, hit)) {
      placed = true;
      return;
    }
    placed = CJtAlignAndDrop::SetAlignByDrop_Masterpo(piece, mode, matrix);
  });
  return placed;
}
