/*
 * Holds each controller's geometry state and runs the queries on it. QxGeometryOf builds the state
 * on first use. The touch, facing, ray and wall queries reject a null or dead object, then build a
 * face frame from points in the object's own axes. The first three gather candidates from the
 * spatial index by a world region, skip the object's own ancestors and descendants, and test each
 * candidate's own box and its recorded contact polygons. Results are ordered by place in the scene
 * tree through cached child indices. Fixed roof answers and scenario-table marks are kept by
 * object pointer, but only count while that object is alive and its GUID still matches.
 */
#include "qx/geometry/QxGeometryState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxTables.h"
#include "qx/geometry/QxVec.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// Rays hitting two objects at distances this close count as hitting them at once.
constexpr double kSameDistance = 1e-9;

// The middle of the object's dimension box in its own axes. Used as the inner point so face
// normals point out of the object.
QxPoint Centre(const CPO_QX& object) {
  return QxScale(object.GetDim(), 0.5);
}

// Compares all sixteen entries, each within 1e-9.
bool SameMatrix(const QxMatrix& a, const QxMatrix& b) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (std::fabs(a.m[i][j] - b.m[i][j]) > 1e-9) return false;
    }
  }
  return true;
}

}  // namespace

void QxGeometryStateDeleter::operator()(QxGeometryState* state) const {
  delete state;
}

QxGeometryState& QxGeometryOf(CQxMc& mc) {
  // Built on the first call; later calls return the same state.
  if (!mc.geometry_) mc.geometry_.reset(new QxGeometryState(mc));
  return *mc.geometry_;
}

// Excludes the querying object itself, any of its ancestors, and any object below it in the tree.
bool QxGeometryState::Excluded(const CPO_QX* querying, const CPO_QX* candidate) const {
  for (const CPO_QX* o = querying; o != nullptr; o = o->GetParentLO()) {
    if (o == candidate) return true;
  }
  for (const CPO_QX* o = candidate->GetParentLO(); o != nullptr; o = o->GetParentLO()) {
    if (o == querying) return true;
  }
  return false;
}

std::vector<QxBox> QxGeometryState::Targets(const CPO_QX& candidate, const QxTouchFilter& touchFilter) const {
  std::vector<QxBox> targets;
  // The object's own box counts only when the filter passes the object. Its contact polygons are
  // checked on their own keys, so a candidate can have polygons as targets without its box.
  if (touchFilter.PassesObject(candidate)) targets.push_back(QxObjectBox(candidate));
  for (const QxRecordedPolygon& polygon : candidate.RecordedPolygons()) {
    if (polygon.kind != CJtPolygonHelper::kKindContact || !touchFilter.PassesPolygonKey(polygon.key)) continue;
    if (auto box = QxPolygonBox(candidate, polygon)) targets.push_back(*box);
  }
  return targets;
}

// The candidate's index among its siblings at each level, from the top down. For example, the
// third child of the root's first child gives {0, 2}. The root itself adds nothing.
std::vector<std::size_t> QxGeometryState::ScenePath(const CPO_QX* object) {
  std::vector<std::size_t> path;
  for (const CPO_QX* o = object; o->GetParentLO() != nullptr; o = o->GetParentLO()) {
    const std::vector<CPO_QX*>& siblings = o->GetParentLO()->Children();
    auto hint = childIndexHint_.find(o);
    // A cached index is used only while the sibling list still holds the object at that place,
    // since children may have been added or moved.
    if (hint == childIndexHint_.end() || hint->second >= siblings.size() || siblings[hint->second] != o) {
      // One scan of the list learns the place of every sibling, so a large family is scanned once, not per child.
      for (std::size_t i = 0; i < siblings.size(); ++i) childIndexHint_[siblings[i]] = i;
      hint = childIndexHint_.find(o);
    }
    path.push_back(hint->second);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

bool QxGeometryState::SceneOrderLess(const CPO_QX* a, const CPO_QX* b) {
  const std::vector<std::size_t> pa = ScenePath(a);
  const std::vector<std::size_t> pb = ScenePath(b);
  // Compares the two paths lexicographically, so a parent's path, being a prefix, comes before its
  // children's. For example, {0} < {0, 2} < {1}.
  return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

std::vector<QxTouchContact> QxGeometryState::RectangleContacts(CPO_QX* object, const QxPoint& p1, const QxPoint& p2,
                                                               const QxPoint& p3, const QxTouchFilter& touchFilter) {
  std::vector<QxTouchContact> found;
  if (object == nullptr || !mc.IsAlive(object)) return found;
  const std::optional<QxFaceFrame> face = QxFaceFrame::Make(object->GetWorldMatrix(), p1, p2, p3);
  if (!face) return found;
  // The rectangle's slab, plus the tolerance on every side, bounds where a touching box can lie.
  const QxAabb region = face->WorldAabb(-kTouchTolerance, kTouchTolerance).Grown(kTouchTolerance);
  for (CPO_QX* candidate : index.Candidates(region)) {
    if (Excluded(object, candidate)) continue;
    for (const QxBox& target : Targets(*candidate, touchFilter)) {
      if (auto contact = QxTouchFace(*face, target, kTouchTolerance)) {
        // Keeps the object's y dimension less the farthest y of the touching box, and the plane
        // gap.
        found.push_back({candidate, *contact, object->GetDimY() - contact->boxBackY, contact->planeGap});
        // At most one contact per candidate: the first target that touches.
        break;
      }
    }
  }
  SortBySceneOrder(found);
  return found;
}

void QxGeometryState::SortBySceneOrder(std::vector<QxTouchContact>& contacts) {
  // Each contact's place in the scene is worked out once, not at every comparison.
  std::vector<std::pair<std::vector<std::size_t>, std::size_t>> places;
  places.reserve(contacts.size());
  for (std::size_t i = 0; i < contacts.size(); ++i) places.emplace_back(ScenePath(contacts[i].object), i);
  // Pairs sort by path and then by original index, so equal paths keep their input order.
  std::sort(places.begin(), places.end());
  std::vector<QxTouchContact> sorted;
  sorted.reserve(contacts.size());
  for (const auto& place : places) sorted.push_back(contacts[place.second]);
  contacts.swap(sorted);
}

std::vector<QxTouchContact> QxGeometryState::FacingNeighbours(CPO_QX* object, const QxPoint& p1, const QxPoint& p2,
                                                              const QxPoint& p3, double reach,
                                                              const QxTouchFilter& touchFilter) {
  std::vector<QxTouchContact> found;
  if (object == nullptr || !mc.IsAlive(object)) return found;
  // The centre as inner point makes n point out of the object, so positive offsets lie outside it.
  const std::optional<QxFaceFrame> face = QxFaceFrame::Make(object->GetWorldMatrix(), p1, p2, p3, Centre(*object));
  if (!face) return found;
  const QxAabb region = face->WorldAabb(-reach, reach).Grown(kTouchTolerance);
  for (CPO_QX* candidate : index.Candidates(region)) {
    if (Excluded(object, candidate)) continue;
    for (const QxBox& target : Targets(*candidate, touchFilter)) {
      if (auto side = QxFacingSideWithin(*face, target, kTouchTolerance, -reach, reach)) {
        found.push_back({candidate, side->contact, object->GetDimY() - side->contact.boxBackY, side->offset});
        break;
      }
    }
  }
  SortBySceneOrder(found);
  // Orders by offset. Since this sort is stable, scene order breaks ties.
  std::stable_sort(found.begin(), found.end(),
                   [](const QxTouchContact& a, const QxTouchContact& b) { return a.distance < b.distance; });
  return found;
}

std::optional<QxRayHit> QxGeometryState::FirstRayHit(CPO_QX* object, const QxPoint& start, const QxPoint& direction,
                                                     double searchDistance, const QxTouchFilter& touchFilter) {
  if (object == nullptr || !mc.IsAlive(object)) return std::nullopt;
  const double length = QxLength(direction);
  // Also rejects a NaN length.
  if (!(length > 0.0)) return std::nullopt;
  const QxMatrix world = object->GetWorldMatrix();
  const QxPoint origin = world.Apply(start);
  const QxPoint unit = world.ApplyVector(QxScale(direction, 1.0 / length));
  // A search distance of zero or less means the ray is unlimited.
  const double limit = searchDistance > 0.0 ? searchDistance : std::numeric_limits<double>::infinity();
  std::optional<QxRayHit> best;
  index.WalkRay(origin, unit, limit, [&](CPO_QX* candidate) {
    if (!Excluded(object, candidate)) {
      for (const QxBox& target : Targets(*candidate, touchFilter)) {
        const std::optional<double> at = QxRayEntry(target, origin, unit, limit);
        if (!at) continue;
        // A hit must be clearly nearer to replace the best. A tie within kSameDistance goes to the
        // object earlier in scene order.
        const bool nearer = !best || *at < best->distance - kSameDistance;
        const bool tieFirst = best && std::fabs(*at - best->distance) <= kSameDistance && best->object != candidate &&
                              SceneOrderLess(candidate, best->object);
        if (nearer || tieFirst) best = QxRayHit{candidate, *at};
      }
    }
    // Hands back the best distance so far, or infinity while nothing has been hit.
    return best ? best->distance : std::numeric_limits<double>::infinity();
  });
  return best;
}

std::optional<double> QxGeometryState::NearestWallGap(CPO_QX* object, const QxPoint& p1, const QxPoint& p2,
                                                      const QxPoint& p3, double searchDistance) const {
  if (object == nullptr || !mc.IsAlive(object)) return std::nullopt;
  const std::optional<QxFaceFrame> face = QxFaceFrame::Make(object->GetWorldMatrix(), p1, p2, p3, Centre(*object));
  if (!face) return std::nullopt;
  // A negative search distance is treated as zero.
  const double reach = std::max(searchDistance, 0.0);
  std::optional<double> nearest;
  for (const QxBox& wall : walls) {
    const std::optional<double> gap = QxFacingGap(*face, wall, kTouchTolerance, reach);
    if (gap && (!nearest || *gap < *nearest)) nearest = gap;
  }
  return nearest;
}

const QxFixedRoofAnswer* QxGeometryState::FixedRoofFor(const CPO_QX* object) const {
  for (const QxFixedRoof& fixed : fixedRoof) {
    // A matching pointer alone is not enough. The GUID check ignores an answer left for an object
    // whose address now belongs to another.
    if (fixed.object == object && mc.IsAlive(object) && fixed.guid == object->GetGUID()) return &fixed.answer;
  }
  return nullptr;
}

const QxFixedRoofAnswer* QxGeometryState::FixedRoofAt(const QxMatrix& world) const {
  for (const QxFixedRoof& fixed : fixedRoof) {
    if (!mc.IsAlive(fixed.object) || fixed.guid != fixed.object->GetGUID()) continue;
    // Returns the first live entry whose object's world matrix matches within 1e-9.
    if (SameMatrix(fixed.object->GetWorldMatrix(), world)) return &fixed.answer;
  }
  return nullptr;
}

void QxGeometryState::MarkScenarioTable(const CPO_QX* object, const std::string& name) {
  Marks& marks = scenarioTables_[object];
  // Clears any marks recorded for an earlier object at the same address.
  if (marks.guid != object->GetGUID()) marks = {object->GetGUID(), {}};
  marks.tables.insert(name);
}

bool QxGeometryState::IsScenarioTable(const CPO_QX* object, const std::string& name) const {
  auto it = scenarioTables_.find(object);
  return it != scenarioTables_.end() && mc.IsAlive(object) && it->second.guid == object->GetGUID() &&
         it->second.tables.count(name) != 0;
}

// Clears the table, then writes one row per contact from row 0. Columns 0, 2, 4 and 5 hold the
// GUID, the depth offset and the x range; columns 1 and 3 are left unset. Every contact's object
// must be alive, since its GUID is read.
void QxWriteContactRows(CQxStringTable& table, const std::vector<QxTouchContact>& contacts) {
  table.Reset();
  long row = 0;
  for (const QxTouchContact& c : contacts) {
    table.SetString(0, row, c.object->GetGUID());
    table.SetDouble(2, row, c.depthOffset);
    table.SetDouble(4, row, c.contact.xMin);
    table.SetDouble(5, row, c.contact.xMax);
    ++row;
  }
}
