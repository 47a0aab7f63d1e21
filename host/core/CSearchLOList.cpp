/*
 * Collects scene objects into lists that are read back by index. CSearchLOList fills its list from
 * a key search. The search either climbs the parent chain or asks the object's scene for matches
 * below it. CSearchLODistanceList pairs objects with distances that can be sorted nearest first.
 * Out-of-range indexes give null or 0.0 instead of failing.
 */
#include "qx/core/CSearchLOList.h"

#include <algorithm>

#include "qx/core/CQxMc.h"

// Each search replaces the previous result. With kSearchAncestors only the ancestors are tested,
// nearest first, and root itself is not. Any other flag asks the scene of root; without a scene
// the list stays empty.
long CSearchLOList::SearchKey(CPO_QX* root, long key, long flag) {
  items_.clear();
  if (root == nullptr) return 0;
  if (flag == kSearchAncestors) {
    for (CPO_QX* above = root->GetParentLO(); above != nullptr; above = above->GetParentLO()) {
      if (above->IfIsKey(key)) items_.push_back(above);
    }
  } else if (CQxMc* scene = CQxMc::SceneOf(root)) {
    scene->ObjectsWithKeyBelow(root, key, items_);
  }
  return GetLOCount();
}

// Takes the root and the key in the opposite order to SearchKey; flag2 is ignored.
long CSearchLOList::SearchKeyRecursivDown(long key, CPO_QX* root, long flag1, long /*flag2*/) {
  return SearchKey(root, key, flag1);
}

void CSearchLOList::AddLO(CPO_QX* object, long /*flag*/) {
  items_.push_back(object);
}

CPO_QX* CSearchLOList::GetLO_(long index) const {
  if (index < 0 || index >= GetLOCount()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

// Removes every entry of the object, not only the first.
void CSearchLOList::RemoveLO(const CPO_QX* object) {
  std::erase(items_, object);
}

void CSearchLODistanceList::Reset() {
  items_.clear();
  entriesOf_.clear();
}

void CSearchLODistanceList::AddLO(CPO_QX* object, double distance) {
  items_.push_back({object, distance});
  // Counts the entries per object, so RemoveLO can skip the vector scan for an object that was
  // never added.
  ++entriesOf_[object];
}

void CSearchLODistanceList::RemoveLO(const CPO_QX* object) {
  if (entriesOf_.erase(object) == 0) return;
  std::erase_if(items_, [object](const Entry& e) { return e.object == object; });
}

// stable_sort keeps entries with equal distances in the order they were added.
void CSearchLODistanceList::SortByNearest() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
}

CPO_QX* CSearchLODistanceList::GetLOAt(long index) const {
  if (index < 0 || index >= GetLOCount()) return nullptr;
  return items_[static_cast<size_t>(index)].object;
}

double CSearchLODistanceList::GetDistanceAt(long index) const {
  if (index < 0 || index >= GetLOCount()) return 0.0;
  return items_[static_cast<size_t>(index)].distance;
}
