#pragma once
// Exact geometry behind the touch queries: oriented boxes of objects and contact polygons, the face rectangle a
// query names by three points, and the three tests made between them (face contact, ray entry, facing gap).
// All lengths are millimetres; placements are rigid (rotation and translation).

#include <array>
#include <optional>
#include <vector>

#include "qx/core/QxTypes.h"

class CPO_QX;
struct QxRecordedPolygon;

// An axis-aligned box in world coordinates; empty until a point is added.
struct QxAabb {
  QxPoint lo{1e300, 1e300, 1e300};
  QxPoint hi{-1e300, -1e300, -1e300};

  bool Empty() const { return lo.x > hi.x; }
  void Add(const QxPoint& p);
  void Add(const QxAabb& box);
  bool Overlaps(const QxAabb& other) const;
  QxAabb Grown(double margin) const;
};

// An oriented box: the local extents [lo, hi] placed in the world by a rigid matrix.
struct QxBox {
  QxMatrix world;
  QxPoint lo;
  QxPoint hi;

  // Local corner by bits: 1 takes hi.x, 2 hi.y, 4 hi.z.
  QxPoint LocalCorner(int bits) const;
  QxAabb WorldAabb() const;
};

// The box of an object: [0, size] on each axis, placed with the object's world matrix.
QxBox QxObjectBox(const CPO_QX& object);
// The box around a polygon's points (local to its owner), placed with the owner; none without points.
std::optional<QxBox> QxPolygonBox(const CPO_QX& owner, const QxRecordedPolygon& polygon);

// Keeps the part of a convex polygon where dot(normal, p) <= bound (a hair of tolerance included).
std::vector<QxPoint> QxClipPolygon(const std::vector<QxPoint>& polygon, const QxPoint& normal, double bound);

// The rectangle that three points name in an object's local coordinates, with the face axes the queries report
// in: u runs from the first point towards the second, v perpendicular to it in the face towards the third point,
// n is the normal. The rectangle is the bounding rectangle of the three points in (u, v), so any three of a
// face's corners name that face, in any order.
class QxFaceFrame {
 public:
  // None when the points do not span a face. With an inner point, n points away from it (the face's outside).
  static std::optional<QxFaceFrame> Make(const QxMatrix& objectWorld, const QxPoint& p1, const QxPoint& p2,
                                         const QxPoint& p3, const std::optional<QxPoint>& inner = std::nullopt);

  QxPoint WorldToFace(const QxPoint& world) const { return worldToFace_.Apply(world); }
  QxPoint FaceToLocal(const QxPoint& face) const { return faceToLocal_.Apply(face); }
  // The rectangle's corners in the object's local coordinates, in order around the rectangle.
  std::array<QxPoint, 4> LocalCorners() const;
  // The world box of the rectangle swept along n from nMin to nMax.
  QxAabb WorldAabb(double nMin, double nMax) const;

  const QxMatrix& WorldToFaceMatrix() const { return worldToFace_; }

  double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;

 private:
  QxMatrix worldToFace_;
  QxMatrix faceToLocal_;
  QxMatrix localToWorld_;
};

// Where a box touches a face rectangle.
struct QxFaceContact {
  // The contact's extent along the face axes, not clipped to the rectangle.
  double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
  // The contact's extent along the querying object's width (its local x), measured on the face, not clipped.
  double xMin = 0.0, xMax = 0.0;
  // The touching box's back face: its largest local y of the querying object.
  double boxBackY = 0.0;
  // The shared area, in the querying object's local coordinates, on the face.
  std::vector<QxPoint> outline;
  // How far the box stays off the face's plane: 0 when it reaches through the plane.
  double planeGap = 0.0;
};

// The box touches the face when it comes within the tolerance of the face's plane and the part of it within that
// distance covers the rectangle over an area at least the tolerance wide; an edge or corner contact does not count.
std::optional<QxFaceContact> QxTouchFace(const QxFaceFrame& face, const QxBox& box, double tolerance);

// Distance along a unit ray to where it enters the box (slab test), within maxDistance. A ray starting on the
// box's surface and running into it enters at 0; one starting inside it too; one leaving it misses.
std::optional<double> QxRayEntry(const QxBox& box, const QxPoint& origin, const QxPoint& unitDirection,
                                 double maxDistance);

// The side of a box that faces a face rectangle back (parallel, opposite normal) and overlaps the rectangle as
// QxTouchFace requires, with its offset along the face's outward normal (negative: behind the face, inside the
// querying object) and its extent described as a face contact (along the face and along the querying object's width,
// the box's back face; the outline is left empty).
struct QxFacingSide {
  double offset = 0.0;
  QxFaceContact contact;
};

// The box's side facing the face within [nearest, farthest] along the outward normal; a side behind the face
// (negative offset) counts only when the box reaches out past the face's plane.
std::optional<QxFacingSide> QxFacingSideWithin(const QxFaceFrame& face, const QxBox& box, double tolerance,
                                               double nearest, double farthest);

// The gap from the face, along its outward normal, to the nearest face of the box that faces it back (parallel,
// opposite normal), lies in front within the search distance (from minus the tolerance) and overlaps the rectangle
// as QxTouchFace requires. A face lying in the rectangle's plane gives 0.
std::optional<double> QxFacingGap(const QxFaceFrame& face, const QxBox& box, double tolerance, double searchDistance);
