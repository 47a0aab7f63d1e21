/*
 * Holds a list of type ids, each with its string form, that objects and polygon keys are tested
 * against.
 */
#include "qx/geometry/QxTouchFilter.h"

#include <algorithm>

#include "qx/core/CPO_QX.h"
#include "qx/core/QxString.h"

// The list ends at the first 0, and repeats are skipped: {3, 5, 3, 0, 7} keeps 3 and 5.
void QxTouchFilter::Set(std::initializer_list<long> ids) {
  Reset();
  for (long id : ids) {
    if (id == 0) break;
    if (std::find(ids_.begin(), ids_.end(), id) != ids_.end()) continue;
    ids_.push_back(id);
    keys_.push_back(Qx2String(id));
  }
}

void QxTouchFilter::Reset() {
  ids_.clear();
  keys_.clear();
}

// An object passes when its type id is listed, or when kMasters is listed and the object is a
// master.
bool QxTouchFilter::PassesObject(const CPO_QX& candidate) const {
  for (long id : ids_) {
    if (candidate.GetTypeId() == id) return true;
    if (id == kMasters && candidate.IsMasterPO()) return true;
  }
  return false;
}

// Compares against the Qx2String forms of the listed ids.
bool QxTouchFilter::PassesPolygonKey(const std::string& key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}
