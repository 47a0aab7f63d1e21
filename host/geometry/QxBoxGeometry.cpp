/*
 * Box and face geometry for the touch, neighbour and ray queries. QxFaceFrame::Make turns three
 * points in an object's own axes into a rectangle frame (u, v across the face, n its normal) with
 * world, face and local transforms. QxTouchFace moves a box's eight corners into that frame, keeps
 * the part within the tolerance of the plane, clips it to the rectangle and requires the hull of
 * that part to cover an area. QxFacingSideWithin looks instead for a box side turned straight back
 * at the face within an offset range. QxRayEntry is a slab test in the box's own axes, and QxAabb
 * gives the world regions that callers hand to a spatial index.
 */
#include "qx/geometry/QxBoxGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qx/core/CPO_QX.h"
#include "qx/geometry/QxVec.h"

namespace {

// Corner bits of the six faces of a box, each in order around the face.
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
// The outward normal of each face in the box's own axes.
constexpr double kBoxFaceNormals[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};

// Points this close outside a clip plane still count as inside, so corners lying exactly on a
// boundary survive rounding.
constexpr double kClipSlack = 1e-9;
constexpr double kRayEpsilon = 1e-6;

struct Uv {
  double u;
  double v;
};

// Twice the signed area of the triangle o, a, b. It is positive when o to a to b turns
// counter-clockwise, zero when the three points are collinear.
double Cross2(const Uv& o, const Uv& a, const Uv& b) {
  return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

// Convex hull of the points' (u, v) projection, counter-clockwise, without collinear points.
std::vector<Uv> Hull(const std::vector<QxPoint>& points) {
  std::vector<Uv> p;
  p.reserve(points.size());
  for (const QxPoint& q : points) p.push_back({q.x, q.y});
  // Sorts by u, then by v. The monotone chain below needs this order, and the two ends of the
  // sorted list are hull points.
  std::sort(p.begin(), p.end(), [](const Uv& a, const Uv& b) { return a.u < b.u || (a.u == b.u && a.v < b.v); });
  if (p.size() < 3) return p;
  // Room for both chains. The lower chain's last point is pushed again as the upper chain's start.
  std::vector<Uv> hull(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // t keeps the upper chain from popping back into the lower chain. The loop walks p[n-2] down to
  // p[0].
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross2(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  // The last pushed point is p[0] again, which repeats the hull's first point, so it is cut.
  hull.resize(k - 1);
  return hull;
}

// Whether a hull covers an area at least the tolerance wide (so that touching along a line does not count).
bool CoversArea(const std::vector<Uv>& hull, double tolerance) {
  if (hull.size() < 3) return false;
  // area2 is the shoelace sum. The bounding extents give the hull's longest span.
  double area2 = 0.0;
  double uLo = hull[0].u, uHi = uLo, vLo = hull[0].v, vHi = vLo;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Uv& a = hull[i];
    const Uv& b = hull[(i + 1) % hull.size()];
    area2 += a.u * b.v - b.u * a.v;
    uLo = std::min(uLo, a.u), uHi = std::max(uHi, a.u);
    vLo = std::min(vLo, a.v), vHi = std::max(vHi, a.v);
  }
  const double extent = std::max(uHi - uLo, vHi - vLo);
  // Area over longest span approximates the hull's mean width. For example, a 10 by 2 rectangle
  // gives 20 / 10 = 2, which is then compared with the tolerance. A sliver along an edge has
  // almost no width and fails.
  return std::fabs(area2) / 2.0 > tolerance * extent;
}

// Keeps uMin <= x <= uMax and vMin <= y <= vMax in face coordinates. Each half-plane is written as
// dot(normal, p) <= bound, so x >= uMin becomes -x <= -uMin.
std::vector<QxPoint> ClipToRectangle(std::vector<QxPoint> polygon, const QxFaceFrame& face) {
  polygon = QxClipPolygon(polygon, {-1, 0, 0}, -face.uMin);
  polygon = QxClipPolygon(polygon, {1, 0, 0}, face.uMax);
  polygon = QxClipPolygon(polygon, {0, -1, 0}, -face.vMin);
  return QxClipPolygon(polygon, {0, 1, 0}, face.vMax);
}

// Keeps -tolerance <= z <= tolerance, the slab around the face plane.
std::vector<QxPoint> ClipToSlab(std::vector<QxPoint> polygon, double tolerance) {
  polygon = QxClipPolygon(polygon, {0, 0, 1}, tolerance);
  return QxClipPolygon(polygon, {0, 0, -1}, tolerance);
}

// Tests a point given in the box's own axes against lo and hi, widened by the clip slack.
bool Inside(const QxBox& box, const QxPoint& local) {
  return local.x >= box.lo.x - kClipSlack && local.x <= box.hi.x + kClipSlack && local.y >= box.lo.y - kClipSlack &&
         local.y <= box.hi.y + kClipSlack && local.z >= box.lo.z - kClipSlack && local.z <= box.hi.z + kClipSlack;
}

// Picks the four already transformed corners of one box side, in the order kBoxFaces lists them.
std::vector<QxPoint> FacePolygon(const std::array<QxPoint, 8>& corners, int face) {
  std::vector<QxPoint> polygon;
  for (int bits : kBoxFaces[face]) polygon.push_back(corners[static_cast<std::size_t>(bits)]);
  return polygon;
}

// The extents of points in face coordinates along the face axes and along the querying object's width, and the
// back face of the box with these corners (face coordinates).
QxFaceContact ContactExtents(const QxFaceFrame& face, const std::vector<QxPoint>& points,
                             const std::array<QxPoint, 8>& corners) {
  QxFaceContact contact;
  contact.uMin = contact.vMin = contact.xMin = std::numeric_limits<double>::max();
  contact.uMax = contact.vMax = contact.xMax = std::numeric_limits<double>::lowest();
  for (const QxPoint& p : points) {
    contact.uMin = std::min(contact.uMin, p.x), contact.uMax = std::max(contact.uMax, p.x);
    contact.vMin = std::min(contact.vMin, p.y), contact.vMax = std::max(contact.vMax, p.y);
    // The point is dropped onto the plane (z = 0) before being mapped back, so x is measured on
    // the face itself in the querying object's axes.
    const double x = face.FaceToLocal({p.x, p.y, 0.0}).x;
    contact.xMin = std::min(contact.xMin, x), contact.xMax = std::max(contact.xMax, x);
  }
  contact.boxBackY = std::numeric_limits<double>::lowest();
  // boxBackY is the largest y any box corner reaches in the querying object's axes. Callers
  // subtract it from the object's y dimension.
  for (const QxPoint& c : corners) contact.boxBackY = std::max(contact.boxBackY, face.FaceToLocal(c).y);
  return contact;
}

}  // namespace

void QxAabb::Add(const QxPoint& p) {
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

// An empty box adds nothing. Otherwise adding its two extreme corners is enough to cover all of
// it.
void QxAabb::Add(const QxAabb& box) {
  if (box.Empty()) return;
  Add(box.lo);
  Add(box.hi);
}

bool QxAabb::Overlaps(const QxAabb& other) const {
  // Empty boxes never overlap. Boxes that only share a boundary do, since the tests use <=.
  return !Empty() && !other.Empty() && lo.x <= other.hi.x && other.lo.x <= hi.x && lo.y <= other.hi.y &&
         other.lo.y <= hi.y && lo.z <= other.hi.z && other.lo.z <= hi.z;
}

// Widens by margin on every side. An empty box comes back unchanged.
QxAabb QxAabb::Grown(double margin) const {
  if (Empty()) return *this;
  QxAabb r;
  r.lo = {lo.x - margin, lo.y - margin, lo.z - margin};
  r.hi = {hi.x + margin, hi.y + margin, hi.z + margin};
  return r;
}

QxPoint QxBox::LocalCorner(int bits) const {
  // Bit 0 picks hi.x, bit 1 hi.y and bit 2 hi.z. For example, bits = 5 gives (hi.x, lo.y, hi.z).
  return {(bits & 1) != 0 ? hi.x : lo.x, (bits & 2) != 0 ? hi.y : lo.y, (bits & 4) != 0 ? hi.z : lo.z};
}

QxAabb QxBox::WorldAabb() const {
  QxAabb box;
  // Bounds all eight corners after the world transform, so a rotated box is covered whole.
  for (int bits = 0; bits < 8; ++bits) box.Add(world.Apply(LocalCorner(bits)));
  return box;
}

// Spans 0 to the dimension on each axis, whatever the sign. For example, a dimension of (2, -3, 1)
// gives lo (0, -3, 0) and hi (2, 0, 1).
QxBox QxObjectBox(const CPO_QX& object) {
  const QxPoint& d = object.GetDim();
  return {object.GetWorldMatrix(),
          {std::min(0.0, d.x), std::min(0.0, d.y), std::min(0.0, d.z)},
          {std::max(0.0, d.x), std::max(0.0, d.y), std::max(0.0, d.z)}};
}

// The polygon's points are in the owner's own axes, so their bounding box is placed with the
// owner's world matrix. An empty polygon has no box.
std::optional<QxBox> QxPolygonBox(const CPO_QX& owner, const QxRecordedPolygon& polygon) {
  if (polygon.points.empty()) return std::nullopt;
  QxAabb local;
  for (const QxPoint& p : polygon.points) local.Add(p);
  return QxBox{owner.GetWorldMatrix(), local.lo, local.hi};
}

// Keeps the part of a convex polygon where dot(normal, p) <= bound, going edge by edge. Each
// inside corner is kept, and each edge crossing the plane adds its crossing point.
std::vector<QxPoint> QxClipPolygon(const std::vector<QxPoint>& polygon, const QxPoint& normal, double bound) {
  std::vector<QxPoint> out;
  const std::size_t n = polygon.size();
  out.reserve(n + 1);  // a convex polygon cut by a plane gains at most one corner
  for (std::size_t i = 0; i < n; ++i) {
    const QxPoint& a = polygon[i];
    const QxPoint& b = polygon[(i + 1) % n];
    const double da = QxDot(normal, a) - bound;
    const double db = QxDot(normal, b) - bound;
    const bool aIn = da <= kClipSlack;
    const bool bIn = db <= kClipSlack;
    if (aIn) out.push_back(a);
    // The crossing lies at da / (da - db) along a to b. For example, da = 2 and db = -2 give the
    // midpoint. A single point has no edge to cross.
    if (aIn != bIn && n > 1) out.push_back(QxAdd(a, QxScale(QxSub(b, a), da / (da - db))));
  }
  return out;
}

// p1 is the frame's origin and u points from p1 to p2. v is the part of p1 to p3 at right angles
// to u. When p2 lies on p1, or p3 lies on that line, there is no frame.
std::optional<QxFaceFrame> QxFaceFrame::Make(const QxMatrix& objectWorld, const QxPoint& p1, const QxPoint& p2,
                                             const QxPoint& p3, const std::optional<QxPoint>& inner) {
  const QxPoint edge = QxSub(p2, p1);
  const double lengthU = QxLength(edge);
  if (lengthU < 1e-9) return std::nullopt;
  const QxPoint u = QxScale(edge, 1.0 / lengthU);
  const QxPoint toThird = QxSub(p3, p1);
  const double thirdU = QxDot(toThird, u);
  const QxPoint across = QxSub(toThird, QxScale(u, thirdU));
  const double lengthV = QxLength(across);
  if (lengthV < 1e-9) return std::nullopt;
  const QxPoint v = QxScale(across, 1.0 / lengthV);
  QxPoint n = QxCross(u, v);
  // With an inner point, n is turned so that the inner point lies on its negative side, making n
  // point away from it.
  if (inner && QxDot(QxSub(*inner, p1), n) > 0) n = QxScale(n, -1.0);

  QxMatrix localToFace;
  const QxPoint axes[3] = {u, v, n};
  for (int r = 0; r < 3; ++r) {
    localToFace.m[r][0] = axes[r].x;
    localToFace.m[r][1] = axes[r].y;
    localToFace.m[r][2] = axes[r].z;
    // Each row takes one axis; the translation makes p1 map to the origin.
    localToFace.m[r][3] = -QxDot(axes[r], p1);
  }
  QxFaceFrame frame;
  // Maps world to the object's own axes, then to face coordinates.
  frame.worldToFace_ = localToFace * objectWorld.InverseRigid();
  frame.faceToLocal_ = localToFace.InverseRigid();
  frame.localToWorld_ = objectWorld;
  frame.uMin = std::min(0.0, thirdU);
  // The u range also covers p3's projection. For example, p1 = (0,0,0), p2 = (4,0,0) and p3 =
  // (5,3,0) give u from 0 to 5 and v from 0 to 3.
  frame.uMax = std::max(lengthU, thirdU);
  frame.vMin = 0.0;
  frame.vMax = lengthV;
  return frame;
}

std::array<QxPoint, 4> QxFaceFrame::LocalCorners() const {
  return {FaceToLocal({uMin, vMin, 0}), FaceToLocal({uMax, vMin, 0}), FaceToLocal({uMax, vMax, 0}),
          FaceToLocal({uMin, vMax, 0})};
}

// The world bounds of the rectangle thickened from nMin to nMax along n, found from the eight
// corners of that slab.
QxAabb QxFaceFrame::WorldAabb(double nMin, double nMax) const {
  QxAabb box;
  for (double u : {uMin, uMax}) {
    for (double v : {vMin, vMax}) {
      for (double n : {nMin, nMax}) box.Add(localToWorld_.Apply(FaceToLocal({u, v, n})));
    }
  }
  return box;
}

std::optional<QxFaceContact> QxTouchFace(const QxFaceFrame& face, const QxBox& box, double tolerance) {
  // Maps the box's own axes to world, then to face coordinates.
  const QxMatrix boxToFace = face.WorldToFaceMatrix() * box.world;
  std::array<QxPoint, 8> corners;
  double nLo = std::numeric_limits<double>::max(), nHi = std::numeric_limits<double>::lowest();
  for (int bits = 0; bits < 8; ++bits) {
    corners[static_cast<std::size_t>(bits)] = boxToFace.Apply(box.LocalCorner(bits));
    nLo = std::min(nLo, corners[static_cast<std::size_t>(bits)].z);
    nHi = std::max(nHi, corners[static_cast<std::size_t>(bits)].z);
  }
  // The whole box lies more than the tolerance in front of or behind the plane.
  if (nLo > tolerance || nHi < -tolerance) return std::nullopt;

  // The part of the box within the tolerance of the plane, and that part over the rectangle.
  std::vector<QxPoint> nearPlane;
  std::vector<QxPoint> overRectangle;
  for (int f = 0; f < 6; ++f) {
    // Each side is cut to the slab. The slab pieces make up the near-plane part, and those pieces
    // cut to the rectangle make up the shared part.
    std::vector<QxPoint> slab = ClipToSlab(FacePolygon(corners, f), tolerance);
    nearPlane.insert(nearPlane.end(), slab.begin(), slab.end());
    std::vector<QxPoint> covered = ClipToRectangle(std::move(slab), face);
    overRectangle.insert(overRectangle.end(), covered.begin(), covered.end());
  }
  if (nearPlane.empty()) return std::nullopt;
  // Corners of the rectangle's slab that lie inside the box belong to the shared part too.
  const QxMatrix faceToBox = boxToFace.InverseRigid();
  for (double u : {face.uMin, face.uMax}) {
    for (double v : {face.vMin, face.vMax}) {
      for (double n : {-tolerance, tolerance}) {
        // Needed when the rectangle lies inside the box, where no box side crosses the slab over
        // it.
        if (Inside(box, faceToBox.Apply({u, v, n}))) overRectangle.push_back({u, v, n});
      }
    }
  }
  const std::vector<Uv> shared = Hull(overRectangle);
  // The hull is taken in (u, v) only, and a contact along a line or at a point has no area, so it
  // is rejected.
  if (!CoversArea(shared, tolerance)) return std::nullopt;

  // The extents come from the whole near-plane part, which may reach past the rectangle, while the
  // outline is only the shared part.
  QxFaceContact contact = ContactExtents(face, nearPlane, corners);
  for (const Uv& p : shared) contact.outline.push_back(face.FaceToLocal({p.u, p.v, 0.0}));
  // The gap is zero when the box straddles the plane, otherwise the distance of its nearer side.
  // For example, nLo = 0.002 and nHi = 3 give 0.002.
  contact.planeGap = nLo <= 0.0 && nHi >= 0.0 ? 0.0 : std::min(std::fabs(nLo), std::fabs(nHi));
  return contact;
}

std::optional<double> QxRayEntry(const QxBox& box, const QxPoint& origin, const QxPoint& unitDirection,
                                 double maxDistance) {
  // Works in the box's own axes. With a rigid transform, t stays a distance along the world ray.
  const QxMatrix toBox = box.world.InverseRigid();
  const QxPoint o = toBox.Apply(origin);
  const QxPoint d = toBox.ApplyVector(unitDirection);
  double enter = std::numeric_limits<double>::lowest();
  double exit = std::numeric_limits<double>::max();
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // For a ray parallel to a slab, the origin must already lie within that slab, or there is no
    // hit at all.
    if (std::fabs(d[axis]) < 1e-12) {
      if (o[axis] < box.lo[axis] - kRayEpsilon || o[axis] > box.hi[axis] + kRayEpsilon) return std::nullopt;
      continue;
    }
    double t1 = (box.lo[axis] - o[axis]) / d[axis];
    double t2 = (box.hi[axis] - o[axis]) / d[axis];
    // t1 becomes the entry and t2 the exit of this slab. For example, a box spanning x from 2 to
    // 4, seen from x = 0 along +x, gives 2 and 4.
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
  }
  // Rejected when the slabs' intervals do not overlap, or when the whole box lies behind the
  // origin.
  if (enter > exit + kRayEpsilon || exit <= kRayEpsilon) return std::nullopt;
  // An origin inside the box hits at distance 0.
  const double at = std::max(enter, 0.0);
  if (at > maxDistance + kRayEpsilon) return std::nullopt;
  return at;
}

std::optional<QxFacingSide> QxFacingSideWithin(const QxFaceFrame& face, const QxBox& box, double tolerance,
                                               double nearest, double farthest) {
  const QxMatrix boxToFace = face.WorldToFaceMatrix() * box.world;
  std::array<QxPoint, 8> corners;
  // reach is how far along n the box extends in front of the face.
  double reach = std::numeric_limits<double>::lowest();
  for (int bits = 0; bits < 8; ++bits) {
    corners[static_cast<std::size_t>(bits)] = boxToFace.Apply(box.LocalCorner(bits));
    reach = std::max(reach, corners[static_cast<std::size_t>(bits)].z);
  }
  for (int f = 0; f < 6; ++f) {
    const QxPoint normal = boxToFace.ApplyVector({kBoxFaceNormals[f][0], kBoxFaceNormals[f][1], kBoxFaceNormals[f][2]});
    // Only a side whose outward normal points back against n passes. A box has at most one such
    // side, so the first match is the answer.
    if (normal.z > -1.0 + 1e-9) continue;  // not parallel, or facing away
    const std::vector<QxPoint> polygon = FacePolygon(corners, f);
    // The side's offset along n is its lowest corner, which guards against rounding between its
    // corners.
    double n = polygon[0].z;
    for (const QxPoint& c : polygon) n = std::min(n, c.z);
    // Only the far bound gets the clip slack.
    if (n < nearest || n > farthest + kClipSlack) continue;
    // A side behind the face belongs to a neighbour only when the box reaches out past the face.
    if (n < -tolerance && reach <= tolerance) continue;
    // Like a touch, the facing side must overlap the rectangle with real area.
    if (!CoversArea(Hull(ClipToRectangle(polygon, face)), tolerance)) continue;

    QxFacingSide side{n, ContactExtents(face, polygon, corners)};
    side.contact.planeGap = std::fabs(n);
    return side;
  }
  return std::nullopt;
}

std::optional<double> QxFacingGap(const QxFaceFrame& face, const QxBox& box, double tolerance, double searchDistance) {
  // Searches from just behind the face out to the search distance. A side up to the tolerance
  // behind the face gives a gap of 0.
  const std::optional<QxFacingSide> side = QxFacingSideWithin(face, box, tolerance, -tolerance, searchDistance);
  if (!side) return std::nullopt;
  return std::max(side->offset, 0.0);
}
