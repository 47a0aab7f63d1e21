#include "frame/steps/KessaBeimoebelDrop.h"

#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"

bool PlaceBeimoebel(CPO_QX* piece, std::initializer_list<KessaDropRule> rules, long mode, double matrix[4][4]) {
  if (CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece); hit != nullptr) {
    KessaUtil* util = GetKessaUtil();
    for (const KessaDropRule rule : rules) {
      if ((util->*rule)(piece, hit)) return true;
    }
  }
  return CJtAlignAndDrop::SetAlignByDrop_Masterpo(piece, mode, matrix);
}

bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, std::initializer_list<KessaDropRule> rules, long mode,
                   double matrix[4][4]) {
  bool placed = false;
  KessaErrorFrame frame(site);
  frame.Guard([&] { placed = PlaceBeimoebel(piece, rules, mode, matrix); });
  return placed;
}

bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, KessaDropRule rule, long mode, double matrix[4][4]) {
  return DropBeimoebel(piece, site, {rule}, mode, matrix);
}

bool StackBeimoebel(CPO_QX* piece, long mode, double matrix[4][4]) {
  return CJtAlignAndDrop::SetAlignByDropTetris(piece, mode, matrix, piece->GetDimX(), piece->GetDimY(),
                                               piece->GetDimZ(), piece->GetLongLocal(ATTR_TETRIS_MODE, 1),
                                               piece->GetDoubleLocal(ATTR_TETRIS_MODE, 0.0),
                                               piece->GetDoubleLocal(ATTR_TETRIS_VALUE_2, 0.0));
}
