// CQxMc's touch and ray queries: the controller's filter and last contacts over QxGeometryState; the objects the
// rectangle and ray queries find go into the controller's distance list.

#include <algorithm>

#include "qx/core/CGraphicObject.h"
#include "qx/core/CQxMc.h"
#include "qx/core/QxTables.h"
#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxVec.h"

// The filter is kept in the controller's geometry state. Later rectangle and ray queries read it
// until TouchInfoFilterReset clears it.
void CQxMc::TouchInfoSetFilter(std::initializer_list<long> ids) {
  QxGeometryOf(*this).filter.Set(ids);
}

void CQxMc::TouchInfoFilterReset() {
  QxGeometryOf(*this).filter.Reset();
}

// Each call replaces the stored contacts with this query's, in scene order, and adds each contact
// to the distance list. The count is zero when the object is null or dead, or when p2 lies on p1
// or p3 lies on the line through them.
long CQxMc::TouchInfoGetRectangleInfo(CPO_QX* object, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                                      long /*mode*/, void* /*reserved*/, const std::string& /*text*/) {
  QxGeometryState& geometry = QxGeometryOf(*this);
  geometry.contacts = geometry.RectangleContacts(object, p1, p2, p3, geometry.filter);
  for (const QxTouchContact& c : geometry.contacts) distanceList_.AddLO(c.object, c.distance);
  return static_cast<long>(geometry.contacts.size());
}

// Reads the contacts of the last rectangle query. a and b get the contact's u range on the face, c
// and d its v range, and the polyline gets the shared outline in the querying object's own axes.
// An index out of range or a dead object gives null and leaves every output untouched.
CPO_QX* CQxMc::TouchInfoGetRectangleContactdata(long index, CPolyline* polyline, long /*kind*/, double& a, double& b,
                                                double& c, double& d) {
  const std::vector<QxTouchContact>& contacts = QxGeometryOf(*this).contacts;
  if (index < 0 || index >= static_cast<long>(contacts.size())) return nullptr;
  const QxTouchContact& found = contacts[static_cast<std::size_t>(index)];
  if (!IsAlive(found.object)) return nullptr;
  a = found.contact.uMin;
  b = found.contact.uMax;
  c = found.contact.vMin;
  d = found.contact.vMax;
  if (polyline != nullptr) {
    polyline->Reset();
    for (const QxPoint& p : found.contact.outline) polyline->AddVertex(p);
  }
  return found.object;
}

void CQxMc::TouchInfoGetRectangleContactdataToTable(CQxStringTable* table) {
  if (table == nullptr) return;
  // Works on a copy so the stored contacts stay whole for index lookups. Dead objects are dropped
  // because each row reads its object's GUID.
  std::vector<QxTouchContact> contacts = QxGeometryOf(*this).contacts;
  std::erase_if(contacts, [this](const QxTouchContact& c) { return !IsAlive(c.object); });
  QxWriteContactRows(*table, contacts);
}

// distance is the search limit on entry, where zero or less means unlimited, and the hit distance
// on return. start and direction are in the object's own axes, so the hit is start moved that
// distance along direction. A miss returns null and leaves hit and distance as they were.
CPO_QX* CQxMc::TouchInfoGetIntersectionLineWithPoly(CPO_QX* object, const QxPoint& start, const QxPoint& direction,
                                                    QxPoint& hit, double& distance, long /*mode*/,
                                                    const std::string& /*text*/) {
  QxGeometryState& geometry = QxGeometryOf(*this);
  const std::optional<QxRayHit> found = geometry.FirstRayHit(object, start, direction, distance, geometry.filter);
  if (!found) return nullptr;
  hit = QxAdd(start, QxScale(direction, found->distance / QxLength(direction)));
  distance = found->distance;
  distanceList_.AddLO(found->object, found->distance);
  return found->object;
}

// Searches only the recorded walls, without the touch filter. QX_NO_NEAREST_QUAD comes back when
// no wall side faces the rectangle within the search distance.
double CQxMc::TouchInfoGetNearestQuadDist(CPO_QX* object, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                                          double searchDistance, long /*mode*/, double& /*out1*/, double& /*out2*/,
                                          double& /*out3*/, double& /*out4*/, long& /*outLong*/, bool /*flag*/,
                                          void* /*reserved*/, const std::string& /*text*/) {
  return QxGeometryOf(*this).NearestWallGap(object, p1, p2, p3, searchDistance).value_or(QX_NO_NEAREST_QUAD);
}
