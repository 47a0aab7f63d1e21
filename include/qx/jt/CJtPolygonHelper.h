#pragma once
// CJtPolygonHelper: pick and contact polygons laid on an object (one process-wide instance, GetPolygonHelper).
// A polygon is kept on the object (CPO_QX::AddRecordedPolygon) with its key, its kind, its face mask, its points
// in the object's local coordinates and its material. A cuboid gives the outline points of each face its mask
// selects, four per face, faces in the order of their numbers: 1 top (P5 P6 P7 P8), 2 bottom (P2 P1 P4 P3),
// 3 back (P3 P4 P8 P7), 4 front (P1 P2 P6 P5), 5 left (P4 P1 P5 P8), 6 right (P2 P3 P7 P6); face n is mask bit
// 1 << (n - 1), 63 all faces. Laying a polygon again under its key replaces the earlier ones of the same kind (a
// surface face: the earlier one with the same outline; a single contact face: the earlier one on the same face),
// so an evaluation that lays its polygons on every pass keeps one of each, and contact faces laid on both sides
// of an object under one key both stay.

#include "qx/core/CPO_QX.h"
#include "qx/core/QxTypes.h"

class CJtPolygonHelper {
 public:
  static constexpr long kAllFaces = 63;
  // Polygon kinds: pick cuboids carry the kind their caller passes (50010); the others these.
  static constexpr long kKindPick = 50010;
  static constexpr long kKindPickSecond = 50012;
  static constexpr long kKindContact = 50020;
  static constexpr long kKindFace = 50030;
  static constexpr long kKindStacking = 50040;

  // Pick cuboid of the box at (x, y, z) with the size (w, d, h), under the key, of the kind given.
  static void PPQuader11(CPO_QX* object, double x, double y, double z, double w, double d, double h, long key,
                         long faceMask, bool flag, long kind, long number);
  // The same over the object's own box.
  static void PPQuader11(CPO_QX* object, long key, long faceMask, bool flag, long kind, long number);
  // Second pick cuboid (all faces).
  static void PPQuader12(CPO_QX* object, double x, double y, double z, double w, double d, double h, long key,
                         bool flag);
  // Contact cuboid that touch queries filtering on the key find.
  static void MakeContactpolyQuader11(CPO_QX* object, double x, double y, double z, double w, double d, double h,
                                      long key, long faceMask, bool flag1, bool flag2);
  // Contact polygon of one face (its number) through the points given; missing points are null.
  static void MakeContactPoly(CPO_QX* object, long face, long key, const QxPoint* p1, const QxPoint* p2,
                              const QxPoint* p3, const QxPoint* p4, const QxPoint* p5, const QxPoint* p6,
                              const QxPoint* p7, const QxPoint* p8, const QxPoint* p9, const QxPoint* p10);
  // Pick cuboid with the faces listed by number (0 for none).
  static void MakePickpolyQuader(CPO_QX* object, double x, double y, double z, double w, double d, double h, long key,
                                 long face1, long face2, long face3, long face4, long face5, long face6);
  // One face in the material: three reference points give its plane, up to four outline points (missing ones
  // null) its outline; six further point slots are unused.
  static void MakePolyFace(CPO_QX* object, long material, long key, long flag, double depth, const QxPoint* ref1,
                           const QxPoint* ref2, const QxPoint* ref3, const QxPoint* outline1, const QxPoint* outline2,
                           const QxPoint* outline3, const QxPoint* outline4, const QxPoint* unused1,
                           const QxPoint* unused2, const QxPoint* unused3, const QxPoint* unused4,
                           const QxPoint* unused5, const QxPoint* unused6);
  // Stacking polygons: the cuboid under the key, and the call with the stacking side and its two values recorded.
  static void MakePolygons4Tetris(CPO_QX* object, long key, long side, double value1, double value2, double x, double y,
                                  double z, double w, double d, double h);
};

CJtPolygonHelper* GetPolygonHelper();
