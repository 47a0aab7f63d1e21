/*
 * Drops add-on pieces. First the KessaUtil rules are tried against the piece the drop currently
 * hits, then the host's master drop is used. The whole drop can run inside an error frame whose
 * result is the placement's answer.
 */
#include "frame/steps/KessaBeimoebelDrop.h"

#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"

bool PlaceBeimoebelOnHit(CPO_QX* piece, std::initializer_list<KessaDropRule> rules) {
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece);
  // Without a current hit, no rule is asked and the master drop decides.
  if (hit == nullptr) return false;
  KessaUtil* util = GetKessaUtil();
  for (const KessaDropRule rule : rules) {
    // Rules are member functions of KessaUtil tried in the order given; the first that places the
    // piece ends the search.
    if ((util->*rule)(piece, hit)) return true;
  }
  return false;
}

bool PlaceBeimoebel(CPO_QX* piece, std::initializer_list<KessaDropRule> rules, long mode, double matrix[4][4]) {
  // The master drop runs only when no rule placed the piece.
  return PlaceBeimoebelOnHit(piece, rules) || CJtAlignAndDrop::SetAlignByDrop_Masterpo(piece, mode, matrix);
}

bool DropInFrame(const KessaFrameSite& site, const std::function<bool()>& place) {
  // Stays false unless the guarded placement runs and returns true.
  bool placed = false;
  KessaErrorFrame frame(site);
  frame.Guard([&] { placed = place(); });
  return placed;
}

bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, std::initializer_list<KessaDropRule> rules, long mode,
                   double matrix[4][4]) {
  return DropInFrame(site, [&] { return PlaceBeimoebel(piece, rules, mode, matrix); });
}

bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, KessaDropRule rule, long mode, double matrix[4][4]) {
  return DropBeimoebel(piece, site, {rule}, mode, matrix);
}

bool StackBeimoebel(CPO_QX* piece, long mode, double matrix[4][4]) {
  // The tetris stacking gets the piece's own three dimensions and its mode and values read
  // locally, with defaults of 1 and 0.0.
  return CJtAlignAndDrop::SetAlignByDropTetris(piece, mode, matrix, piece->GetDimX(), piece->GetDimY(),
                                               piece->GetDimZ(), piece->GetLongLocal(ATTR_TETRIS_MODE, 1),
                                               piece->GetDoubleLocal(ATTR_TETRIS_MODE, 0.0),
                                               piece->GetDoubleLocal(ATTR_TETRIS_VALUE_2, 0.0));
}
