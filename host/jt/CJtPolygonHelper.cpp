/*
 * Records polygons on objects under a string key. The points come either from a box and a face
 * mask, four corners per chosen face, or from given point slots. Each kind of call chooses which
 * earlier polygons of the same key and kind the new one replaces. Lay does the replacing: it keeps
 * the survivors, clears the key, and adds the survivors back followed by the new polygon, so the
 * newest polygon is always last.
 */
#include "qx/jt/CJtPolygonHelper.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "qx/core/QxString.h"
#include "qx/jt/QxCallArgs.h"

namespace {

// Corner numbers of the outline of faces 1 to 6 (top, bottom, back, front, left, right).
constexpr std::array<std::array<int, 4>, 6> kFaceCorners = {{
    {5, 6, 7, 8},
    {2, 1, 4, 3},
    {3, 4, 8, 7},
    {1, 2, 6, 5},
    {4, 1, 5, 8},
    {2, 3, 7, 6},
}};

// Faces 1 to 6 map to bits 0 to 5, so face 3 gives 4; any other number gives 0 and selects
// nothing.
long FaceBit(long face) {
  return face >= 1 && face <= 6 ? 1L << (face - 1) : 0L;
}

// Corners 1 to 4 run around the bottom from (x, y, z) through right, right-back and back; corners
// 5 to 8 lie above them. For example, corner 7 is (x+w, y+d, z+h).
QxPoint BoxCorner(double x, double y, double z, double w, double d, double h, int corner) {
  const bool right = corner == 2 || corner == 3 || corner == 6 || corner == 7;
  const bool back = corner == 3 || corner == 4 || corner == 7 || corner == 8;
  const bool top = corner >= 5;
  return {x + (right ? w : 0.0), y + (back ? d : 0.0), z + (top ? h : 0.0)};
}

// The points are concatenated face by face in face order. Mask 5 (top and back) yields 8 points:
// the top outline, then the back outline.
std::vector<QxPoint> CuboidPoints(double x, double y, double z, double w, double d, double h, long faceMask) {
  std::vector<QxPoint> points;
  for (long face = 1; face <= 6; ++face) {
    if ((faceMask & FaceBit(face)) == 0) continue;
    for (int corner : kFaceCorners[static_cast<std::size_t>(face - 1)]) {
      points.push_back(BoxCorner(x, y, z, w, d, h, corner));
    }
  }
  return points;
}

// Null slots are dropped and the order is kept, so fewer given points make a shorter outline.
std::vector<QxPoint> GivenPoints(std::initializer_list<const QxPoint*> slots) {
  std::vector<QxPoint> points;
  for (const QxPoint* p : slots) {
    if (p != nullptr) points.push_back(*p);
  }
  return points;
}

// What a polygon laid again replaces under its key and kind: every earlier one (cuboids), the one with the same
// outline (surface faces), or the one on the same face of the box (single contact faces).
enum class Replaces { kAll, kSameOutline, kSameFace };

// Lays the polygon on the object in place of the earlier ones it replaces.
void Lay(CPO_QX* object, QxRecordedPolygon polygon, Replaces replaces) {
  if (object == nullptr) return;
  std::vector<QxRecordedPolygon> kept;
  for (const QxRecordedPolygon& earlier : object->RecordedPolygons()) {
    // Polygons under other keys are neither kept nor replaced here.
    if (earlier.key != polygon.key) continue;
    // A polygon of a different kind never counts as replaced. Points are compared exactly.
    const bool replaced =
        earlier.kind == polygon.kind &&
        (replaces == Replaces::kAll || (replaces == Replaces::kSameOutline && earlier.points == polygon.points) ||
         (replaces == Replaces::kSameFace && earlier.faceMask == polygon.faceMask));
    if (!replaced) kept.push_back(earlier);
  }
  // The survivors are added back in their earlier order, so only the replaced ones disappear.
  object->ClearRecordedPolygons(polygon.key);
  for (QxRecordedPolygon& earlier : kept) object->AddRecordedPolygon(std::move(earlier));
  object->AddRecordedPolygon(std::move(polygon));
}

void LayCuboid(CPO_QX* object, double x, double y, double z, double w, double d, double h, long key, long faceMask,
               long kind) {
  // The key is stored as its string form, and cuboids carry an empty material.
  Lay(object, {Qx2String(key), kind, faceMask, CuboidPoints(x, y, z, w, d, h, faceMask), ""}, Replaces::kAll);
}

}  // namespace

CJtPolygonHelper* GetPolygonHelper() {
  static CJtPolygonHelper helper;
  return &helper;
}

void CJtPolygonHelper::PPQuader11(CPO_QX* object, double x, double y, double z, double w, double d, double h, long key,
                                  long faceMask, bool /*flag*/, long kind, long /*number*/) {
  LayCuboid(object, x, y, z, w, d, h, key, faceMask, kind);
}

// Lays the object's whole box, from its origin with its own dimensions.
void CJtPolygonHelper::PPQuader11(CPO_QX* object, long key, long faceMask, bool flag, long kind, long number) {
  if (object == nullptr) return;
  PPQuader11(object, 0.0, 0.0, 0.0, object->GetDimX(), object->GetDimY(), object->GetDimZ(), key, faceMask, flag, kind,
             number);
}

void CJtPolygonHelper::PPQuader12(CPO_QX* object, double x, double y, double z, double w, double d, double h, long key,
                                  bool /*flag*/) {
  // All six faces are laid, and the flag is ignored.
  LayCuboid(object, x, y, z, w, d, h, key, kAllFaces, kKindPickSecond);
}

void CJtPolygonHelper::MakeContactpolyQuader11(CPO_QX* object, double x, double y, double z, double w, double d,
                                               double h, long key, long faceMask, bool /*flag1*/, bool /*flag2*/) {
  LayCuboid(object, x, y, z, w, d, h, key, faceMask, kKindContact);
}

void CJtPolygonHelper::MakeContactPoly(CPO_QX* object, long face, long key, const QxPoint* p1, const QxPoint* p2,
                                       const QxPoint* p3, const QxPoint* p4, const QxPoint* p5, const QxPoint* p6,
                                       const QxPoint* p7, const QxPoint* p8, const QxPoint* p9, const QxPoint* p10) {
  // A face outside 1..6 gives mask 0, so this replaces an earlier contact polygon under the key
  // that also has mask 0.
  Lay(object, {Qx2String(key), kKindContact, FaceBit(face), GivenPoints({p1, p2, p3, p4, p5, p6, p7, p8, p9, p10}), ""},
      Replaces::kSameFace);
}

void CJtPolygonHelper::MakePickpolyQuader(CPO_QX* object, double x, double y, double z, double w, double d, double h,
                                          long key, long face1, long face2, long face3, long face4, long face5,
                                          long face6) {
  // Repeated faces collapse and 0 is ignored: faces 1, 3, 0, 0, 0, 0 give mask 5.
  const long mask = FaceBit(face1) | FaceBit(face2) | FaceBit(face3) | FaceBit(face4) | FaceBit(face5) | FaceBit(face6);
  LayCuboid(object, x, y, z, w, d, h, key, mask, kKindPick);
}

void CJtPolygonHelper::MakePolyFace(CPO_QX* object, long material, long key, long /*flag*/, double /*depth*/,
                                    const QxPoint* /*ref1*/, const QxPoint* /*ref2*/, const QxPoint* /*ref3*/,
                                    const QxPoint* outline1, const QxPoint* outline2, const QxPoint* outline3,
                                    const QxPoint* outline4, const QxPoint* /*unused1*/, const QxPoint* /*unused2*/,
                                    const QxPoint* /*unused3*/, const QxPoint* /*unused4*/, const QxPoint* /*unused5*/,
                                    const QxPoint* /*unused6*/) {
  // Only the four outline slots become points. The mask is 0, and the material is stored as a
  // string.
  Lay(object,
      {Qx2String(key), kKindFace, 0, GivenPoints({outline1, outline2, outline3, outline4}), Qx2String(material)},
      Replaces::kSameOutline);
}

void CJtPolygonHelper::MakePolygons4Tetris(CPO_QX* object, long key, long side, double value1, double value2, double x,
                                           double y, double z, double w, double d, double h) {
  // side, value1 and value2 are only recorded; the full cuboid is laid for stacking.
  qxcall::Record("MakePolygons4Tetris", object, key, side, value1, value2, x, y, z, w, d, h);
  LayCuboid(object, x, y, z, w, d, h, key, kAllFaces, kKindStacking);
}
