/*
 * Indexes the scene tree so objects can be found by key and by owner GUID. A key's bucket is built
 * on the first query for that key. Owner filing starts on the first owner query. After that, the
 * Added/Removing, KeyAdded/KeyRemoved and Changing/Changed hooks keep the buckets current. Each
 * Changing call must come before its change and each Changed call after it, so an object leaves
 * the bucket it was filed in. Subtree and rank queries need buckets sorted in the pre-order that
 * Before defines. root_ itself is never filed.
 */
#include "qx/core/QxSceneIndex.h"

#include <algorithm>
#include <iterator>

#include "qx/core/CPO_QX.h"

namespace {

// The owner GUID the object reads without the product data: its own, else the nearest ancestor's; null for none.
const std::string* InheritedOwner(const CPO_QX* object) {
  // Starts at the object itself, so its own owner string wins over any ancestor's.
  for (const CPO_QX* o = object; o != nullptr; o = o->GetParentLO()) {
    const auto& strings = o->Strings();
    auto it = strings.find(QxSceneIndex::kOwnerGuidId);
    if (it != strings.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace

// Pre-order: an ancestor comes before its descendants, and siblings go by indexInParent_. The
// deeper object climbs to the other's depth, then both climb until they share a parent. Example:
// for a at depth 3 below b at depth 1, a climbs twice, meets b and returns false.
bool QxSceneIndex::Before(const CPO_QX* a, const CPO_QX* b) {
  if (a == b) return false;
  long da = a->depth_;
  long db = b->depth_;
  for (; da > db; --da) {
    a = a->parent_;
    if (a == b) return false;  // b is an ancestor of a
  }
  for (; db > da; --db) {
    b = b->parent_;
    if (b == a) return true;  // a is an ancestor of b
  }
  while (a->parent_ != b->parent_) {
    a = a->parent_;
    b = b->parent_;
  }
  return a->indexInParent_ < b->indexInParent_;
}

// Checks depth first, so an object is never below itself. Then it climbs object to the ancestor's
// depth and compares identity.
bool QxSceneIndex::IsBelow(const CPO_QX* object, const CPO_QX* ancestor) {
  if (object == nullptr || ancestor == nullptr || object->depth_ <= ancestor->depth_) return false;
  while (object->depth_ > ancestor->depth_) object = object->parent_;
  return object == ancestor;
}

template <typename Visit>
void QxSceneIndex::ForEachBelowOrAt(CPO_QX* top, Visit visit) {
  // Children are pushed in reverse so the first child is popped first, which gives the order of
  // Before. top is visited unless it is root_.
  std::vector<CPO_QX*> pending{top};
  while (!pending.empty()) {
    CPO_QX* next = pending.back();
    pending.pop_back();
    if (next != root_) visit(next);
    const std::vector<CPO_QX*>& children = next->Children();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

// The first query for a key walks the whole scene once. Keys never queried have no bucket, and the
// hooks ignore them.
QxSceneIndex::Bucket& QxSceneIndex::KeyBucket(long key) {
  auto it = byKey_.find(key);
  if (it != byKey_.end()) return it->second;
  Bucket& bucket = byKey_[key];
  ForEachBelowOrAt(root_, [&](CPO_QX* o) {
    if (o->IfIsKey(key)) bucket.insert(o);
  });
  return bucket;
}

// A subtree is contiguous in pre-order and starts right after its top. The scan therefore begins
// after below, excludes below itself, and stops at the first entry outside the subtree.
void QxSceneIndex::ObjectsWithKey(const CPO_QX* below, long key, std::vector<CPO_QX*>& out) {
  const Bucket& bucket = KeyBucket(key);
  if (below == root_) {
    out.assign(bucket.begin(), bucket.end());
    return;
  }
  out.clear();
  for (auto it = bucket.upper_bound(const_cast<CPO_QX*>(below)); it != bucket.end() && IsBelow(*it, below); ++it) {
    out.push_back(*it);
  }
}

// Returns -1 for null or for an object without the key; otherwise its zero-based position in scene
// order among objects with the key.
long QxSceneIndex::RankWithKey(const CPO_QX* object, long key) {
  const Bucket& bucket = KeyBucket(key);
  auto* holder = const_cast<CPO_QX*>(object);
  if (object == nullptr || bucket.find(holder) == bucket.end()) return -1;
  return static_cast<long>(bucket.order_of_key(holder));
}

// The inverse of RankWithKey; an out-of-range rank gives null.
CPO_QX* QxSceneIndex::WithKeyAt(long key, long rank) {
  const Bucket& bucket = KeyBucket(key);
  if (rank < 0 || static_cast<size_t>(rank) >= bucket.size()) return nullptr;
  return *bucket.find_by_order(static_cast<size_t>(rank));
}

// Objects without an inherited owner are filed only under classes already searched. A new class
// would miss the objects filed earlier, so the scene is filed anew; a known class returns at once.
void QxSceneIndex::TrackOwnersOfClass(long classId) {
  if (ownersTracked_ && ownerlessByClass_.count(classId) != 0) return;
  // A class searched for the first time: file the scene anew, so its ownerless objects are filed too.
  ownersTracked_ = true;
  byOwner_.clear();
  for (auto& [id, bucket] : ownerlessByClass_) bucket.clear();
  ownerlessByClass_[classId];
  ForEachBelowOrAt(root_, [&](CPO_QX* o) { FileOwner(o); });
}

// Merges two scene-ordered lists. One holds objects of the class whose own or inherited owner
// equals owner. The other holds ownerless objects of the class whose GetStringGlobal returns
// owner.
void QxSceneIndex::OwnedObjects(const std::string& owner, long classId, std::vector<CPO_QX*>& out) {
  TrackOwnersOfClass(classId);
  std::vector<CPO_QX*> inherited;
  if (auto it = byOwner_.find(owner); it != byOwner_.end()) {
    std::copy_if(it->second.begin(), it->second.end(), std::back_inserter(inherited),
                 [&](const CPO_QX* o) { return o->GetTypeId() == classId; });
  }
  std::vector<CPO_QX*> fromProductData;
  // The class's entry exists here, because TrackOwnersOfClass has just run.
  const Bucket& ownerless = ownerlessByClass_[classId];
  std::copy_if(ownerless.begin(), ownerless.end(), std::back_inserter(fromProductData),
               [&](const CPO_QX* o) { return o->GetStringGlobal(kOwnerGuidId, "") == owner; });
  out.clear();
  std::merge(inherited.begin(), inherited.end(), fromProductData.begin(), fromProductData.end(),
             std::back_inserter(out), SceneOrder());
}

// An object with an inherited owner goes to that owner's bucket, which is created if missing.
// Otherwise it goes to its class's ownerless bucket, or nowhere if the class is not tracked.
QxSceneIndex::Bucket* QxSceneIndex::OwnerBucket(const CPO_QX* object) {
  if (const std::string* owner = InheritedOwner(object)) return &byOwner_[*owner];
  auto it = ownerlessByClass_.find(object->GetTypeId());
  return it == ownerlessByClass_.end() ? nullptr : &it->second;
}

void QxSceneIndex::FileOwner(CPO_QX* object) {
  if (Bucket* bucket = OwnerBucket(object)) bucket->insert(object);
}

void QxSceneIndex::UnfileOwner(CPO_QX* object) {
  if (Bucket* bucket = OwnerBucket(object)) bucket->erase(object);
}

// Costs nothing until a key is queried or owners are tracked. Files the whole subtree, under
// existing key buckets only.
void QxSceneIndex::Added(CPO_QX* object) {
  if (byKey_.empty() && !ownersTracked_) return;
  ForEachBelowOrAt(object, [&](CPO_QX* o) {
    for (long key : o->Keys()) {
      if (auto it = byKey_.find(key); it != byKey_.end()) it->second.insert(o);
    }
    if (ownersTracked_) FileOwner(o);
  });
}

// Must run before the subtree is detached, while parents and owners still lead to the buckets it
// was filed in.
void QxSceneIndex::Removing(CPO_QX* object) {
  if (byKey_.empty() && !ownersTracked_) return;
  ForEachBelowOrAt(object, [&](CPO_QX* o) {
    for (long key : o->Keys()) {
      if (auto it = byKey_.find(key); it != byKey_.end()) it->second.erase(o);
    }
    if (ownersTracked_) UnfileOwner(o);
  });
}

void QxSceneIndex::KeyAdded(CPO_QX* object, long key) {
  if (object == root_) return;
  if (auto it = byKey_.find(key); it != byKey_.end()) it->second.insert(object);
}

void QxSceneIndex::KeyRemoved(CPO_QX* object, long key) {
  if (auto it = byKey_.find(key); it != byKey_.end()) it->second.erase(object);
}

// Must be called before the owner string changes. Descendants are unfiled too, because they may
// inherit the owner.
void QxSceneIndex::OwnerChanging(CPO_QX* object) {
  if (ownersTracked_) ForEachBelowOrAt(object, [&](CPO_QX* o) { UnfileOwner(o); });
}

void QxSceneIndex::OwnerChanged(CPO_QX* object) {
  if (ownersTracked_) ForEachBelowOrAt(object, [&](CPO_QX* o) { FileOwner(o); });
}

void QxSceneIndex::ClassChanging(CPO_QX* object) {
  if (ownersTracked_ && object != root_) UnfileOwner(object);
}

void QxSceneIndex::ClassChanged(CPO_QX* object) {
  if (ownersTracked_ && object != root_) FileOwner(object);
}

// The next query rebuilds its bucket from the scene.
void QxSceneIndex::Clear() {
  byKey_.clear();
  ownersTracked_ = false;
  byOwner_.clear();
  ownerlessByClass_.clear();
}
