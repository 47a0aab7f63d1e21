#pragma once
// The room's walls: boxes standing in room (world) coordinates, given like objects (size, position, rotation in
// degrees about x, then y, then z), but no objects of the scene. Furniture is never a wall, and walls are never
// targets of the touch and ray queries: the wall distance (CQxMc::TouchInfoGetNearestQuadDist) and the wall
// placements of CJtAlignAndDrop look at the walls alone.

#include <optional>
#include <vector>

#include "qx/core/QxTypes.h"
#include "qx/geometry/QxBoxGeometry.h"

class CQxMc;

struct QxRoomWall {
  QxPoint dim;
  QxPoint pos;
  QxPoint rot;
};

// Installs the room's walls in place of earlier ones. Answers -1 when installed, else the index of the first wall
// whose size is not above 0 on every axis; the walls are then left as they were.
long QxSetRoomWalls(CQxMc& mc, const std::vector<QxRoomWall>& walls);

// The box of a wall in world coordinates.
QxBox QxWallBox(const QxRoomWall& wall);

// An upright wall face: a point on it, its outward normal (horizontal, unit length) and the distance of the point
// asked about from it.
struct QxWallFace {
  QxPoint point;
  QxPoint normal;
  double distance = 0.0;
};

// The upright wall face nearest to a world point among the faces the point stands in front of, at most reach away
// along the face's normal and within the face's length; none when there is no such face.
std::optional<QxWallFace> QxNearestWallFace(const std::vector<QxBox>& walls, const QxPoint& point, double reach);
