#include "qx/geometry/QxRoomWalls.h"

#include <cmath>

#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxVec.h"

namespace {

// A point this little behind a face still stands in front of it.
constexpr double kOnFace = 1e-6;

// The four upright faces of a box by their outward normal in the box's own axes.
constexpr QxPoint kUprightNormals[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};

}  // namespace

long QxSetRoomWalls(CQxMc& mc, const std::vector<QxRoomWall>& walls) {
  std::vector<QxBox> boxes;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const QxPoint& d = walls[i].dim;
    if (!(d.x > 0.0 && d.y > 0.0 && d.z > 0.0)) return static_cast<long>(i);
    boxes.push_back(QxWallBox(walls[i]));
  }
  QxGeometryOf(mc).walls = std::move(boxes);
  return -1;
}

QxBox QxWallBox(const QxRoomWall& wall) {
  return {QxMatrix::Translation(wall.pos) * QxMatrix::RotationDeg(wall.rot), {0.0, 0.0, 0.0}, wall.dim};
}

std::optional<QxWallFace> QxNearestWallFace(const std::vector<QxBox>& walls, const QxPoint& point, double reach) {
  std::optional<QxWallFace> nearest;
  for (const QxBox& wall : walls) {
    const QxPoint local = wall.world.InverseRigid().Apply(point);
    for (const QxPoint& n : kUprightNormals) {
      const QxPoint normal = wall.world.ApplyVector(n);
      if (std::fabs(normal.z) > 1e-9) continue;  // the wall is tilted: this face does not stand upright
      // Along x the face lies at lo.x or hi.x and runs along y; along y the other way round.
      const bool alongX = n.x != 0.0;
      const double at = alongX ? (n.x > 0 ? wall.hi.x : wall.lo.x) : (n.y > 0 ? wall.hi.y : wall.lo.y);
      const double distance = (alongX ? local.x - at : local.y - at) * (alongX ? n.x : n.y);
      const double along = alongX ? local.y : local.x;
      const bool within = alongX ? along >= wall.lo.y && along <= wall.hi.y : along >= wall.lo.x && along <= wall.hi.x;
      if (distance < -kOnFace || distance > reach || !within) continue;
      if (nearest && distance >= nearest->distance) continue;
      const QxPoint onFace = QxSub(point, QxScale(normal, distance));
      nearest = QxWallFace{onFace, normal, distance};
    }
  }
  return nearest;
}
