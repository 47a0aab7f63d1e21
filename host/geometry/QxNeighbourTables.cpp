/*
 * Writes each object's neighbour tables. For each named face, the face's three corners go to a
 * query, and the contacts it finds, restricted to kMasters, become the rows of the table of that
 * name in the object's container. QxFillNeighbourTables walks the whole scene and fills touch
 * tables for master objects. QxWriteVolumeNeighbourTables fills the left and right tables for one
 * object from facing sides within a reach. A table marked as a scenario table for the object is
 * left untouched.
 */
#include "qx/geometry/QxNeighbourTables.h"

#include <vector>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxTables.h"
#include "qx/geometry/QxGeometryState.h"

namespace {

struct FaceTable {
  const char* name;
  // Passed to GetCorner in order: the first corner is the face's origin, the second sets its u
  // axis and the third its v side.
  int corners[3];  // corner numbers naming the face
};

constexpr FaceTable kNeighbourTables[] = {{"Nachbarn_Links", {1, 5, 4}},
                                          {"Nachbarn_Rechts", {2, 3, 6}},
                                          {"Nachbarn_Oben", {5, 6, 8}},
                                          {"Nachbarn_Unten", {1, 4, 2}},
                                          {"Nachbarn_Hinten", {3, 4, 8}}};
constexpr FaceTable kVolumeTables[] = {{"Nachbarn_Vol_Links", {1, 5, 4}}, {"Nachbarn_Vol_Rechts", {2, 3, 6}}};

// How far the facing side of a volume neighbour may lie from the object's side, either way.
constexpr double kVolumeNeighbourReach = 50.0;

// A filter passing only kMasters, built fresh for each query.
QxTouchFilter MastersFilter() {
  QxTouchFilter filter;
  filter.Set({QxTouchFilter::kMasters});
  return filter;
}

// The masters a face of the object meets, by the face's corners.
using FaceQuery = std::vector<QxTouchContact> (*)(QxGeometryState& geometry, CPO_QX* object, const QxPoint& p1,
                                                  const QxPoint& p2, const QxPoint& p3);

// Masters touching the face within the touch tolerance, in scene order.
std::vector<QxTouchContact> TouchingMasters(QxGeometryState& geometry, CPO_QX* object, const QxPoint& p1,
                                            const QxPoint& p2, const QxPoint& p3) {
  return geometry.RectangleContacts(object, p1, p2, p3, MastersFilter());
}

// Masters with a side facing the face within 50 either way, nearest first.
std::vector<QxTouchContact> VolumeNeighbours(QxGeometryState& geometry, CPO_QX* object, const QxPoint& p1,
                                             const QxPoint& p2, const QxPoint& p3) {
  return geometry.FacingNeighbours(object, p1, p2, p3, kVolumeNeighbourReach, MastersFilter());
}

template <std::size_t N>
void WriteTables(QxGeometryState& geometry, CPO_QX* object, const FaceTable (&tables)[N], FaceQuery query) {
  for (const FaceTable& t : tables) {
    // Scenario tables are skipped, so their contents stay as they were.
    if (geometry.IsScenarioTable(object, t.name)) continue;
    const std::vector<QxTouchContact> contacts =
        query(geometry, object, object->GetCorner(t.corners[0]), object->GetCorner(t.corners[1]),
              object->GetCorner(t.corners[2]));
    // The table is created if it is missing, and its old rows are replaced.
    QxWriteContactRows(object->GetTableContainer().GetOrCreateTable(t.name), contacts);
  }
}

}  // namespace

void QxFillNeighbourTables(CQxMc& mc) {
  QxGeometryState& geometry = QxGeometryOf(mc);
  // A stack for a depth-first walk. Children are pushed in reverse so the first child is popped
  // first, giving scene order. The scene root itself is never visited.
  std::vector<CPO_QX*> pending(mc.PointerGetScenePointer()->Children().rbegin(),
                               mc.PointerGetScenePointer()->Children().rend());
  while (!pending.empty()) {
    CPO_QX* object = pending.back();
    pending.pop_back();
    if (object->IsMasterPO()) WriteTables(geometry, object, kNeighbourTables, TouchingMasters);
    // Children of objects that are not masters are still visited.
    pending.insert(pending.end(), object->Children().rbegin(), object->Children().rend());
  }
}

void QxWriteVolumeNeighbourTables(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  // Does nothing when there is no controller or the object is null or dead.
  if (mc == nullptr || object == nullptr || !mc->IsAlive(object)) return;
  WriteTables(QxGeometryOf(*mc), object, kVolumeTables, VolumeNeighbours);
}

void QxMarkScenarioTable(CQxMc& mc, const CPO_QX* object, const std::string& name) {
  if (object == nullptr) return;
  QxGeometryOf(mc).MarkScenarioTable(object, name);
}
