// The add-on cabinet's drop, inside the error frame: against a wall panel, into a shelf element or onto a
// chest-wardrobe by their rules, else the host's default drop, after which a cabinet dropped beside an object with
// outer side panels moves past them. False after an error.
#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/addon/C_KESSA_BEIMOEBEL_SCHRANK.h"
#include "objects/cabinet/KessaDropKorrekturen.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr KessaFrameSite kDropFrame{
    .startLine = 615, .handlerLine = 676, .method = "C_KESSA_BEIMOEBEL_SCHRANK::SetAlignByDrop"};

}  // namespace

bool C_KESSA_BEIMOEBEL_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  KessaErrorFrame frame(kDropFrame);
  bool placed = false;
  frame.Guard([&] { placed = Platzieren(mode, matrix); });
  return placed;
}

bool C_KESSA_BEIMOEBEL_SCHRANK::Platzieren(long mode, double matrix[4][4]) {
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
  KessaUtil* util = GetKessaUtil();
  if (util->SetAlignBeimoebelAnPaneel(this)) return true;
  if (hit != nullptr && (util->SetzeInRegalelement(this, hit) || util->SetzeInGarderobenkommode(this, hit))) {
    return true;
  }
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix)) return false;
  if (hit == nullptr) return true;
  const long side = KessaDropSide();
  const double left = hit->F_GD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D, 0.0, 0, false, false);
  if (left > 0 && side == CJtAlignAndDrop::kDropLeft) MovePOLeftRight(-left);
  const double right = hit->F_GD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_RECHTS_DX_D, 0.0, 0, false, false);
  if (right > 0 && side == CJtAlignAndDrop::kDropRight) MovePOLeftRight(right);
  return true;
}
