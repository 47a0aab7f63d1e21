/*
 * Compares the wardrobe's height with the scene's room height. A missing controller or scene gives
 * a room height of 0, which counts as unset.
 */
#include "frame/steps/KessaRaumhoehe.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"

namespace {

constexpr double kRoomClearance = 100.0;
constexpr double kUnsetTolerance = 0.001;

}  // namespace

void CheckRoomHeightClearance(CPO_QX& wardrobe) {
  const CQxMc* mc = GetQxMc();
  const CPO_QX* scene = mc != nullptr ? mc->PointerGetScenePointer() : nullptr;
  const double room = scene != nullptr ? scene->GetDoubleLocal(ATTR_SCENE_DOUBLE_M10020, 0.0) : 0.0;
  // The clearance test is strict: with a room height of 2500, a height of 2401 gets the red box
  // and 2400 does not.
  if (!CQxMath3D::Equal(room, 0.0, kUnsetTolerance) && wardrobe.GetDimZ() > room - kRoomClearance) {
    RedBoxCode{"raumhoeheToleranz"}.AddTo(&wardrobe);
  }
}
