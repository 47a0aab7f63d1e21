/*
 * Evaluates a cross-line hinged-door wardrobe master through the shared wardrobe run, with drawer
 * offset on and distance strips off. Its drop is the host's master drop. When the unit lands
 * beside a sliding-door wardrobe, it then slides sideways by the distance-strip constant.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_DREHTUERSCHRANK.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalWardrobeRun.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr KessaGlobalWardrobeKind kKind{
    .frame = {.startLine = 18, .handlerLine = 97, .method = "C_KESSA_PO_GLOBAL_DREHTUERSCHRANK::Run"},
    .drawerOffset = true,
    .distanceStrips = false};

}  // namespace

C_KESSA_PO_GLOBAL_DREHTUERSCHRANK::C_KESSA_PO_GLOBAL_DREHTUERSCHRANK() {
  m_lTypeId = TYPEID_PO_GLOBAL_DREHTUERSCHRANK;
  SetTypeText("C_KESSA_PO_GLOBAL_DREHTUERSCHRANK");
  AddKey(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  AddKey(KEY_DREHTUERSCHRANK_FAMILY);
  AddLong(ATTR_NEIGHBOUR_CHECK, 192, true);
  AddDouble(ATTR_NEIGHBOUR_CHECK_VALUE, 44.0, true);
}

void C_KESSA_PO_GLOBAL_DREHTUERSCHRANK::Run() {
  RunKessaGlobalWardrobe(*this, kKind);
}

bool C_KESSA_PO_GLOBAL_DREHTUERSCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  // The hit object and drop side are captured before the master drop runs, and the shift
  // afterwards uses them.
  const CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
  const long side = KessaDropSide();
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix)) return false;
  // A failed master drop returns false. A hit that is no sliding-door wardrobe keeps the plain
  // drop.
  if (hit == nullptr || hit->GetTypeId() != TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK) return true;
  const double strip = InfoConstantD(this, "ABSTAND_DISTANZLEISTE_DREHER_SCHWEBER");
  // A strip of zero, or a side that is neither left nor right, leaves the unit in place. A strip
  // of 20 on the left moves it by -20.
  if (CQxMath3D::Equal(strip, 0.0)) return true;
  if (side == CJtAlignAndDrop::kDropLeft) MovePOLeftRight(-strip);
  if (side == CJtAlignAndDrop::kDropRight) MovePOLeftRight(strip);
  return true;
}
