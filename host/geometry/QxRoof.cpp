#include "qx/geometry/QxRoof.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/geometry/QxBoxGeometry.h"
#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxVec.h"

namespace {

// Part of a rectangle counts as above the roof from this height over the slope.
constexpr double kAbove = 0.001;
// A segment point this close under the slope already meets it.
constexpr double kOnSlope = 1e-6;

// The slope in linear form: the horizontal distance from the knee wall s(p) = dot(rise, p) + offset, and the
// height over the slope z - knee - gradient * s(p).
struct Slope {
  QxPoint rise;
  double offset = 0.0;
  double gradient = 0.0;
  const QxRoomRoof* roof = nullptr;

  explicit Slope(const QxRoomRoof& r) : roof(&r) {
    rise = r.lowPointType == 8 ? QxPoint{1, 0, 0} : (r.lowPointType == 2 ? QxPoint{-1, 0, 0} : QxPoint{0, -1, 0});
    offset = r.lowPointType == 8 ? -r.wall : r.wall;
    gradient = (r.ridgeHeight - r.kneeHeight) / r.depth;
  }
  double Across(const QxPoint& p) const { return QxDot(rise, p) + offset; }
  double Over(const QxPoint& p) const { return p.z - roof->kneeHeight - gradient * Across(p); }
};

// Narrows [lo, hi] to the t where a + b t <= c.
void Narrow(double a, double b, double c, double& lo, double& hi) {
  if (std::fabs(b) < 1e-15) {
    if (a > c) hi = lo - 1.0;
    return;
  }
  const double t = (c - a) / b;
  if (b > 0) {
    hi = std::min(hi, t);
  } else {
    lo = std::max(lo, t);
  }
}

}  // namespace

std::string QxSetRoomRoof(CQxMc& mc, const QxRoomRoof& roof) {
  if (roof.type < 1 || roof.type > 3) return "type";
  if (roof.lowPointType != 2 && roof.lowPointType != 4 && roof.lowPointType != 8) return "lowPointType";
  if (!(roof.depth > 0.0)) return "depth";
  if (!(roof.ridgeHeight >= roof.kneeHeight)) return "ridgeHeight";
  QxGeometryOf(mc).roof = roof;
  return "";
}

void QxFixRoofAnswer(CQxMc& mc, const CPO_QX* object, const QxFixedRoofAnswer& answer) {
  if (object == nullptr) return;
  std::vector<QxFixedRoof>& fixed = QxGeometryOf(mc).fixedRoof;
  std::erase_if(fixed, [&](const QxFixedRoof& f) { return f.object == object; });
  fixed.push_back({object, object->GetGUID(), answer});
}

QxRoofMeeting QxRoofMeetRectangle(const QxRoomRoof& roof, const std::array<QxPoint, 4>& corners) {
  const Slope slope(roof);
  std::vector<QxPoint> part(corners.begin(), corners.end());
  part = QxClipPolygon(part, slope.rise, roof.depth - slope.offset);
  // Over(p) >= height, written as dot(normal, p) <= bound. The part above the slope gives l1; it meets the roof
  // when some of it stands clearly above.
  const QxPoint normal = QxSub(QxScale(slope.rise, slope.gradient), {0, 0, 1});
  const auto above = [&](const std::vector<QxPoint>& polygon, double height) {
    return QxClipPolygon(polygon, normal, -(height + roof.kneeHeight + slope.gradient * slope.offset));
  };
  part = above(part, 0.0);
  QxRoofMeeting meeting;
  if (above(part, kAbove).empty()) return meeting;
  double lo = slope.Across(part[0]), hi = lo;
  for (const QxPoint& p : part) {
    lo = std::min(lo, slope.Across(p));
    hi = std::max(hi, slope.Across(p));
  }
  meeting.meets = true;
  meeting.type = roof.type;
  meeting.lowPointType = roof.lowPointType;
  meeting.l1 = hi - lo;
  return meeting;
}

std::optional<double> QxRoofMeetSegment(const QxRoomRoof& roof, const QxPoint& from, const QxPoint& to) {
  const Slope slope(roof);
  const QxPoint step = QxSub(to, from);
  double lo = 0.0, hi = 1.0;
  // Within the roof depth: across(from) + t * across(step) <= depth.
  Narrow(slope.Across(from), QxDot(slope.rise, step), roof.depth, lo, hi);
  // On or above the slope: -over(from) - t * over(step) <= 0, or within kOnSlope under it for a segment that
  // only touches it.
  const double overStep = step.z - slope.gradient * QxDot(slope.rise, step);
  double exactLo = lo, exactHi = hi;
  Narrow(-slope.Over(from), -overStep, 0.0, exactLo, exactHi);
  if (exactLo <= exactHi) return exactLo;
  Narrow(-slope.Over(from), -overStep, kOnSlope, lo, hi);
  if (lo > hi) return std::nullopt;
  return lo;
}
