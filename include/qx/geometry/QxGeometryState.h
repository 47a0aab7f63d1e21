#pragma once
// QxGeometryState: what CQxMc's touch, ray and roof queries keep between calls, one per scene controller, made on
// first use (QxGeometryOf). It holds the touch filter, the contacts of the last rectangle query, the spatial index
// over the scene, the room roof with the answers fixed for single objects and the last roof test's answer, the
// room's walls, and the tables a scenario gave its objects.
//
// How the touch queries see the scene:
// - Targets: an object passing the filter is a target with its box; each of an object's contact polygons whose
//   key the filter names is a target with the box around its points. The querying object, its ancestors and its
//   descendants are never targets. A target that is met reports the object that carries it.
// - Rectangle contacts: a target touches when it comes within 0.01 mm of the rectangle's plane and covers it over
//   an area at least 0.01 mm wide (QxTouchFace). Each object is reported once, in scene order (pre-order, children
//   in creation order).
// - Rays: start and direction are in the querying object's local coordinates; the first target the ray enters
//   within the search distance wins (a search distance of 0 or less searches without limit); equal distances go to
//   the object first in scene order. The hit point is written in the querying object's local coordinates; a miss
//   leaves hit point and distance as they were.
// - Facing neighbours: the targets whose side faces the rectangle back within a reach on either side of it
//   (QxFacingSideWithin), nearest first by the space between the sides (an overlap counts as a negative space),
//   equal spaces in scene order.
// - Nearest wall: the smallest gap from the rectangle, outwards from the querying object, to a face of the room's
//   walls (QxRoomWalls) that faces it back within the search distance (QxFacingGap); no object is ever a wall. None
//   gives QX_NO_NEAREST_QUAD, larger than any gap.
// The mode, kind, text and reserved arguments of CQxMc's queries are the host's and change nothing here; the
// nearest-face query leaves its further outputs as the caller set them.

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "qx/geometry/QxBoxGeometry.h"
#include "qx/geometry/QxRoof.h"
#include "qx/geometry/QxSpatialIndex.h"
#include "qx/geometry/QxTouchFilter.h"

class CQxMc;
class CPO_QX;
class CQxStringTable;

struct QxTouchContact {
  CPO_QX* object = nullptr;
  QxFaceContact contact;
  // The querying object's back face minus the touching object's, along the querying object's depth.
  double depthOffset = 0.0;
  // How far the contact lies from the face: the touching box's gap to the face's plane (0 when it reaches through
  // it), for a facing neighbour the space between the sides (negative for an overlap).
  double distance = 0.0;
};

struct QxRayHit {
  CPO_QX* object = nullptr;
  double distance = 0.0;
};

struct QxFixedRoof {
  const CPO_QX* object = nullptr;
  std::string guid;  // guards against a later object at the same address
  QxFixedRoofAnswer answer;
};

class QxGeometryState {
 public:
  static constexpr double kTouchTolerance = 0.01;

  explicit QxGeometryState(CQxMc& scene) : mc(scene), index(scene) {}

  std::vector<QxTouchContact> RectangleContacts(CPO_QX* object, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                                                const QxTouchFilter& touchFilter);
  std::optional<QxRayHit> FirstRayHit(CPO_QX* object, const QxPoint& start, const QxPoint& direction,
                                      double searchDistance, const QxTouchFilter& touchFilter);
  std::vector<QxTouchContact> FacingNeighbours(CPO_QX* object, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                                               double reach, const QxTouchFilter& touchFilter);
  std::optional<double> NearestWallGap(CPO_QX* object, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                                       double searchDistance) const;

  // The fixed roof answer for an object, when a test gave one.
  const QxFixedRoofAnswer* FixedRoofFor(const CPO_QX* object) const;
  // The fixed roof answer whose object has this world matrix.
  const QxFixedRoofAnswer* FixedRoofAt(const QxMatrix& world) const;

  void MarkScenarioTable(const CPO_QX* object, const std::string& name);
  bool IsScenarioTable(const CPO_QX* object, const std::string& name) const;

  CQxMc& mc;
  QxSpatialIndex index;
  QxTouchFilter filter;                  // the filter CQxMc::TouchInfoSetFilter sets
  std::vector<QxTouchContact> contacts;  // of the last CQxMc::TouchInfoGetRectangleInfo
  std::optional<QxRoomRoof> roof;
  std::vector<QxBox> walls;  // the room's walls (QxSetRoomWalls)
  std::vector<QxFixedRoof> fixedRoof;
  QxRoofMeeting lastRoofMeeting;

 private:
  struct Marks {
    std::string guid;
    std::set<std::string> tables;
  };

  bool Excluded(const CPO_QX* querying, const CPO_QX* candidate) const;
  std::vector<QxBox> Targets(const CPO_QX& candidate, const QxTouchFilter& touchFilter) const;
  bool SceneOrderLess(const CPO_QX* a, const CPO_QX* b);
  void SortBySceneOrder(std::vector<QxTouchContact>& contacts);
  std::vector<std::size_t> ScenePath(const CPO_QX* object);

  std::unordered_map<const CPO_QX*, std::size_t> childIndexHint_;
  std::unordered_map<const CPO_QX*, Marks> scenarioTables_;
};

// The scene controller's geometry state, made on first use.
QxGeometryState& QxGeometryOf(CQxMc& mc);

// Writes contacts as the host's contact tables hold them, replacing the table's rows: one row per contact with
// the GUID in column 0, the depth offset in column 2 and the contact's start and end along the querying object's
// width in columns 4 and 5.
void QxWriteContactRows(CQxStringTable& table, const std::vector<QxTouchContact>& contacts);
