/*
 * Helpers for the shelf board and the insert between side uprights; each works only on the piece
 * passed in, except the upright count, which uses the host's touch search.
 */
#include "objects/wardrobe/KessaWangenStueck.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"

void WriteKessaHoleRasters(CPO_QX& piece) {
  piece.AddString(ATTR_HOLE_RASTER_10708, "raster_32", true);
  piece.AddString(ATTR_HOLE_RASTER_10707, "raster_128_0_0", true);
  piece.AddString(ATTR_HOLE_RASTER_10706, "raster_256_0_0", true);
}

long CountKessaUprights(CPO_QX& piece, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return 0;
  // The distance list is reset and the filter set to uprights before the search, so only uprights
  // count; without the host object the count is 0.
  mc->GetSearchLODistanceList().Reset();
  mc->TouchInfoSetFilter(TYPEID_WANGE, 0);
  return mc->TouchInfoGetRectangleInfo(&piece, p1, p2, p3, 7, nullptr, "");
}

void MarkKessaMissingUpright(CPO_QX& piece, const std::string& code) {
  MarkerRecord{KessaBox{piece.GetDim(), {}, {}}, code}.Make(&piece, CHILD_MARKER_999999_99);
}

std::string KessaWangenModell(const CPO_QX& piece, const std::string& finish) {
  return KessaQuery(&piece, "-q-modellnr", finish, "glatt", "F1");
}

bool KessaWangenStueckDrop(CPO_QX& piece, long mode, double matrix[4][4], const KessaFrameSite& site) {
  KessaErrorFrame frame(site);
  bool placed = false;
  frame.Guard([&] {
    // The default drop runs only when the shelf-planning placement answers false.
    placed =
        CJtAlignAndDrop::SetAlignByDropRegalplanung_basedOnWorldCoordinates(&piece, mode, matrix, false, false, 0) ||
        CJtAlignAndDrop::SetAlignByDrop_Masterpo(&piece, mode, matrix);
  });
  return placed;
}

QxPoint KessaMoved(QxPoint point, double dx, double dy) {
  point.x += dx;
  point.y += dy;
  return point;
}
