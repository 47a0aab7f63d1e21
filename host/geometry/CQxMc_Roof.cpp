// CQxMc's roof queries against the room roof (QxRoof) or an object's fixed answers.

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/geometry/QxBoxGeometry.h"
#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxVec.h"

// Reads the meeting stored by the latest RoofWithRoofIntersection; only index 0 has one, and any
// other index gives 0.
long CQxMc::RoofGetRoofType(long index) {
  return index == 0 ? QxGeometryOf(*this).lastRoofMeeting.type : 0;
}

long CQxMc::RoofGetRoofLowPointType(long index) {
  return index == 0 ? QxGeometryOf(*this).lastRoofMeeting.lowPointType : 0;
}

// Takes no index, unlike the two queries above.
double CQxMc::RoofGetRoof_l1() {
  return QxGeometryOf(*this).lastRoofMeeting.l1;
}

bool CQxMc::RoofWithRoofIntersection(const QxPoint& p1, const QxPoint& p2, const QxPoint& p3, const double matrix[4][4],
                                     double /*offset*/, long /*mode1*/, long /*mode2*/, long /*mode3*/, bool /*flag*/) {
  QxGeometryState& geometry = QxGeometryOf(*this);
  const QxMatrix world = QxMatrix::From(matrix);
  QxRoofMeeting meeting;
  // A fixed answer for this world matrix takes precedence over the room roof, and one that does
  // not meet gives no meeting.
  if (const QxFixedRoofAnswer* fixed = geometry.FixedRoofAt(world)) {
    if (fixed->meets) meeting = {true, fixed->type, fixed->lowPointType, fixed->l1};
  } else if (geometry.roof) {
    // When the three points make no face frame, the meeting stays as constructed.
    if (const std::optional<QxFaceFrame> face = QxFaceFrame::Make(world, p1, p2, p3)) {
      std::array<QxPoint, 4> corners = face->LocalCorners();
      // The face's corners are moved from its local frame into world coordinates before they are
      // met with the roof.
      for (QxPoint& corner : corners) corner = world.Apply(corner);
      meeting = QxRoofMeetRectangle(*geometry.roof, corners);
    }
  }
  // Stored even when nothing met, so the queries above never report an earlier call.
  geometry.lastRoofMeeting = meeting;
  return meeting.meets;
}

bool CQxMc::RoofIntersectionLineRoof(const QxPoint& from, const QxPoint& to, QxPoint& hit, bool /*flag1*/,
                                     double& distance, long /*index*/, double /*offset*/, bool /*flag2*/) {
  const QxGeometryState& geometry = QxGeometryOf(*this);
  if (!geometry.roof) return false;
  const std::optional<double> at = QxRoofMeetSegment(*geometry.roof, from, to);
  if (!at) return false;
  const QxPoint step = QxSub(to, from);
  // "at" is a fraction of the segment: from (0,0,0) to (0,0,10) with at 0.3 gives a hit of (0,0,3)
  // and a distance of 3.
  hit = QxAdd(from, QxScale(step, *at));
  distance = QxLength(step) * *at;
  return true;
}

long CQxMc::RoofIntersectionLineRoofFromLO(CPO_QX* object, const QxPoint& from, const QxPoint& to, QxPoint& hit,
                                           long /*index*/, double /*offset*/) {
  // Returns -1 for a null or dead object and when nothing is hit, and 0 on a hit.
  if (object == nullptr || !IsAlive(object)) return -1;
  const QxGeometryState& geometry = QxGeometryOf(*this);
  if (const QxFixedRoofAnswer* fixed = geometry.FixedRoofFor(object)) {
    if (!fixed->lineHit) return -1;
    // A fixed line hit is used as it is, whatever from and to are.
    hit = *fixed->lineHit;
    return 0;
  }
  if (!geometry.roof) return -1;
  const QxMatrix world = object->GetWorldMatrix();
  const QxPoint worldFrom = world.Apply(from);
  const std::optional<double> at = QxRoofMeetSegment(*geometry.roof, worldFrom, world.Apply(to));
  if (!at) return -1;
  // The roof is met in world coordinates, but the hit applies the same fraction to the local
  // points, so it comes out in the object's coordinates.
  hit = QxAdd(from, QxScale(QxSub(to, from), *at));
  return 0;
}
