#pragma once
// The room's sloped ceiling and the roof queries computed against it.
//
// A room has at most one roof slope: a plane that falls towards one wall, the knee wall, from the ridge height to
// the knee height over the roof depth (measured horizontally from the knee wall). The low-point type names the
// wall it falls towards: 8 the left (towards -x), 2 the right (towards +x), 4 the back (towards +y, depth grows
// backwards). `wall` is where the knee wall stands: its x for 8 and 2, its y for 4. Past the roof depth the
// ceiling is flat and is no roof; on the far side of the knee wall the plane goes on falling.
//
// The queries of CQxMc:
// - RoofWithRoofIntersection (three points, matrix, ...): the rectangle that three points name (in the matrix's
//   local coordinates, placed in the world by the matrix) meets the roof when part of it lies more than 0.001 mm
//   above the slope. The test leaves its answer for RoofGetRoofType (0), RoofGetRoofLowPointType (0) and
//   RoofGetRoof_l1: the room roof's type and low-point type when it met the roof, 0 and 0 when it did not; l1 is
//   the horizontal length, along the fall of the slope, of the part of the rectangle above the roof (0 when it
//   did not meet it). For a cabinet top under a slope falling to the back, depth minus l1 is the depth that stays
//   free of the slope. Before any test the three answer 0.
// - RoofIntersectionLineRoof (from, to, hit, ...): world points; meets the roof at the first point of the segment,
//   from `from` on, that lies on or above the slope (within the roof depth): true with that point and its distance
//   from `from`; false leaves hit and distance as they were. A segment that starts above the slope meets it at its
//   start.
// - RoofIntersectionLineRoofFromLO (object, p, q, hit, ...): the same for a segment in the object's local
//   coordinates; the hit is written in them too. Answers 0 (the room's one roof) or -1 when the segment does not
//   meet it.
// The remaining numeric and flag arguments of these queries (index, offsets, modes) are the host's and change
// nothing here; an index other than 0 in the two type getters answers 0.
//
// Tests can fix the answers for one object: a fixed answer replaces the room roof for RoofWithRoofIntersection
// called with that object's world matrix and for RoofIntersectionLineRoofFromLO called with the object.

#include <array>
#include <optional>
#include <string>

#include "qx/core/QxTypes.h"

class CQxMc;
class CPO_QX;

struct QxRoomRoof {
  long type = 2;  // 1 to 3
  long lowPointType = 8;
  double kneeHeight = 0.0;
  double ridgeHeight = 0.0;
  double depth = 0.0;
  double wall = 0.0;
};

struct QxFixedRoofAnswer {
  bool meets = true;
  long type = 2;
  long lowPointType = 8;
  double l1 = 0.0;
  // Where a line through the object meets the roof, in its local coordinates; none: no line meets it.
  std::optional<QxPoint> lineHit;
};

// What the last RoofWithRoofIntersection found.
struct QxRoofMeeting {
  bool meets = false;
  long type = 0;
  long lowPointType = 0;
  double l1 = 0.0;
};

// Installs the room's roof. Answers "" when installed, else the name of the first field out of range (type not 1
// to 3, lowPointType not 2, 4 or 8, depth not above 0, ridgeHeight below kneeHeight); the roof is then unchanged.
std::string QxSetRoomRoof(CQxMc& mc, const QxRoomRoof& roof);
// Fixes the roof answers for one object (replacing an earlier fixed answer for it).
void QxFixRoofAnswer(CQxMc& mc, const CPO_QX* object, const QxFixedRoofAnswer& answer);

// The model: how a world rectangle (corners in order) meets the roof, and where a world segment first meets it
// (the fraction of the way from `from` to `to`).
QxRoofMeeting QxRoofMeetRectangle(const QxRoomRoof& roof, const std::array<QxPoint, 4>& corners);
std::optional<double> QxRoofMeetSegment(const QxRoomRoof& roof, const QxPoint& from, const QxPoint& to);
