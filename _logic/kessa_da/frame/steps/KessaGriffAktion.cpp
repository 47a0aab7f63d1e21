/*
 * Resizes an object while it is dragged by a grip. KessaGriffAktion runs Drag inside the site's
 * error frame and always answers false. Drag acts only while the drag mouse bit is set, the last
 * grip code is not negative and the mouse gear has moved. It records the start position and size
 * when flag is false, and then changes the width by the right or left grip or the height by the
 * height grip. Each new size is clamped to the object's or the host's limits and snaps to the
 * align point under the cursor. Without flag, the change measured from the start is also handed to
 * the action groups. The caller keeps start between calls.
 */
#include "frame/steps/KessaGriffAktion.h"

#include <optional>

#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr long kDragMouseBit = 16;
constexpr long kAxisX = 0;
constexpr long kAxisZ = 2;

// A limit attribute of the object, or the host's limit of the axis where the attribute is absent or not above 0;
// a host limit that is not above 0 either leaves the current size.
double Limit(const CPO_QX& object, long id, double hostLimit, double current) {
  // An own max of 0 with a host max of 1200 gives 1200; with both 0 the current size is the limit.
  const double own = object.GetDoubleLocal(id, 0.0);
  if (own > 0.0) return own;
  return hostLimit > 0.0 ? hostLimit : current;
}

struct SizeLimits {
  double min;
  double max;

  double Clamp(double size) const {
    // max is applied before min, so when min lies above max the result is min.
    if (size > max) size = max;
    if (min > size) size = min;
    return size;
  }
};

SizeLimits WidthLimits(const CPO_QX& object) {
  const double width = object.GetDimX();
  return {Limit(object, ATTR_DIM_X_MIN, object.GetDimMin(kAxisX), width),
          Limit(object, ATTR_DIM_X_MAX, object.GetDimMax(kAxisX), width)};
}

SizeLimits HeightLimits(const CPO_QX& object) {
  const double height = object.GetDimZ();
  return {Limit(object, ATTR_DIM_Z_MIN, object.GetDimMin(kAxisZ), height),
          Limit(object, ATTR_DIM_Z_MAX, object.GetDimMax(kAxisZ), height)};
}

QxPoint ToLocal(const CPO_QX& object, const QxPoint& world) {
  return CQxMath3D::MatMulPunktInverse(object.GetWorldMatrix().m, world, true);
}

// The align point (in the object's axes) of the object under the cursor, when it offers one.
std::optional<QxPoint> AlignPoint(const CPO_QX& object, const CQxMc& mc) {
  const CPO_QX* hit = mc.PickCurrentHitPO();
  QxPoint point;
  // The align point is turned into the object's axes, so its x or z can serve directly as the new
  // width or height.
  if (hit == nullptr || !hit->GetAlignPoint(point, 1)) return std::nullopt;
  return ToLocal(object, point);
}

void HandToActionGroups(CPO_QX& object, bool flag, long grip, double delta) {
  // With flag set only the size changes; the action groups are left alone.
  if (flag) return;
  JtTools::SplitPOsInActionGroups(&object, grip);
  JtTools::RunActionGroups(&object, grip, delta, 0.0, 0.0);
}

void SetWidth(CPO_QX& object, double width) {
  object.SetDimX(width);
  // 1234 follows the width only when the object already has it; it is never created here.
  if (object.ExistsDoubleLocal(ATTR_DOUBLE_1234)) object.AddDouble(ATTR_DOUBLE_1234, width, true);
}

void DragRight(CPO_QX& object, bool flag, const KessaDragStart& start, const std::optional<QxPoint>& align, double dx) {
  // The left edge stays at local 0, so the local x of the align point is the new width. A width of
  // 800 with dx 50 and a max of 820 gives 820.
  const double width = WidthLimits(object).Clamp(align ? align->x : object.GetDimX() + dx);
  // The delta is measured against the width at the drag start, not against the previous step.
  HandToActionGroups(object, flag, GRIP_RIGHT, width - start.dim.x);
  SetWidth(object, width);
  object.Run();
}

// The left edge follows the mouse (or the align point); the right edge stays where it was.
void DragLeft(CPO_QX& object, bool flag, const KessaDragStart& start, const std::optional<QxPoint>& align,
              const QxPoint& mouse) {
  const double before = object.GetDimX();
  // The local x of the mouse is how far the left edge moved: with a width of 800, a mouse at x 100
  // gives 700 and one at -100 gives 900.
  const double width = WidthLimits(object).Clamp(before - (align ? align->x : mouse.x));
  const QxPoint rightFront = object.GetP2();
  // The new origin lies width away from the right front corner P2, in the direction of P1, mapped
  // to world; the right edge therefore keeps its place.
  const QxPoint origin =
      CQxMath3D::MatMulPunkt(object.GetWorldMatrix().m,
                             CQxMath3D::GoVector(rightFront, CQxMath3D::GetVector(rightFront, object.GetP1()), width));
  HandToActionGroups(object, flag, GRIP_LEFT, start.dim.x - width);
  SetWidth(object, width);
  // Only x and y move, and only when the clamp let the width change; a width held at its limit
  // keeps the origin.
  if (object.GetDimX() != before) {
    object.SetPosX(origin.x);
    object.SetPosY(origin.y);
  }
  object.Run();
}

void DragTop(CPO_QX& object, bool flag, const KessaDragStart& start, const std::optional<QxPoint>& align, double dz) {
  const double height = HeightLimits(object).Clamp(align ? align->z : object.GetDimZ() + dz);
  HandToActionGroups(object, flag, GRIP_HEIGHT, height - start.dim.z);
  object.SetDimZ(height);
  object.Run();
}

void Drag(CPO_QX& object, bool flag, const KessaGripSite& site, KessaDragStart& start, KessaErrorFrame& frame) {
  CQxMc* mc = GetQxMc();
  // Without the controller or the drag bit, nothing happens and the frame's line is not set.
  if (mc == nullptr || !mc->IsMouseButtonBit(kDragMouseBit)) return;
  // From here on, a throw is reported at the after-button line.
  frame.SetLine(site.afterButtonLine);
  const long grip = mc->GetLastGripCode();
  if (grip < 0) return;
  double dx = 0.0;
  double dz = 0.0;
  JtTools::CalcMouseGear(&object, dx, dz);
  // No movement returns before start or the size is touched.
  if (dx == 0.0 && dz == 0.0) return;

  const QxPoint mouse = ToLocal(object, mc->GetCurrentMousePoint());
  // With flag set, start stays as the caller holds it, so the deltas keep referring to that
  // earlier start.
  if (!flag) start = {object.GetPos(), object.GetDim()};
  const std::optional<QxPoint> align = AlignPoint(object, *mc);
  switch (grip) {
    case GRIP_RIGHT:
      DragRight(object, flag, start, align, dx);
      break;
    case GRIP_LEFT:
      DragLeft(object, flag, start, align, mouse);
      break;
    case GRIP_HEIGHT:
      DragTop(object, flag, start, align, dz);
      break;
    // Any other grip code changes nothing.
    default:
      break;
  }
}

}  // namespace

bool KessaGriffAktion(CPO_QX& object, bool flag, const KessaGripSite& site, KessaDragStart& start) {
  KessaErrorFrame frame(site.frame);
  frame.Guard([&] { Drag(object, flag, site, start, frame); });
  // The answer is false even after a resize.
  return false;
}
