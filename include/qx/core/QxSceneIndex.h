#pragma once
// QxSceneIndex: the scene controller's indexes over its scene tree, so that a search the plug-ins make from the scene
// root costs what it finds, not the size of the scene. Each index keeps its objects in scene order (pre-order: depth
// first, children in creation order, the root never included), the order a walk of the tree gives, and the scene
// controller keeps it in step with the tree: objects placed and removed, keys given and taken, generated-line owner
// GUIDs written and deleted, classes changed.
// - Objects by key: a key is indexed from its first search on (one walk of the scene then), so keys nobody searches
//   for cost nothing.
// - Objects by generated-line owner: the objects whose owner GUID (string attribute -6012, their own or the nearest
//   ancestor's) names an owner. An object without one may still get an owner from the product data through the
//   global read, so for each class searched the objects of that class without one are kept too. Indexed from the
//   first search for an owner on.
// Scene order needs no renumbering: the host never moves an object to another parent, a new child comes after its
// siblings, and the position of a child among its siblings (CPO_QX) keeps their order when siblings leave.

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class CPO_QX;

class QxSceneIndex {
 public:
  explicit QxSceneIndex(CPO_QX* root) : root_(root) {}

  // Whether a comes before b in scene order (an ancestor before its descendants).
  static bool Before(const CPO_QX* a, const CPO_QX* b);
  // Whether the object lies below the ancestor (itself excluded).
  static bool IsBelow(const CPO_QX* object, const CPO_QX* ancestor);

  // The objects below the node that carry the key, in scene order; the node must be in this scene.
  void ObjectsWithKey(const CPO_QX* below, long key, std::vector<CPO_QX*>& out);
  // The objects of the class whose global string -6012 is the owner GUID, in scene order.
  void OwnedObjects(const std::string& owner, long classId, std::vector<CPO_QX*>& out);

  // ---- Changes of the scene, reported by the scene controller and its objects -------------------------------
  // The object, with whatever is below it, has joined the scene.
  void Added(CPO_QX* object);
  // The object, with whatever is below it, is about to leave the scene; the tree is still whole.
  void Removing(CPO_QX* object);
  void KeyAdded(CPO_QX* object, long key);
  void KeyRemoved(CPO_QX* object, long key);
  // Around a change of the object's own owner GUID: it and the objects below it may change owner.
  void OwnerChanging(CPO_QX* object);
  void OwnerChanged(CPO_QX* object);
  // Around a change of the object's class.
  void ClassChanging(CPO_QX* object);
  void ClassChanged(CPO_QX* object);
  // Forgets everything: the scene is being torn down.
  void Clear();

 private:
  struct SceneOrder {
    bool operator()(const CPO_QX* a, const CPO_QX* b) const { return Before(a, b); }
  };
  using Bucket = std::set<CPO_QX*, SceneOrder>;

  template <typename Visit>
  void ForEachBelowOrAt(CPO_QX* top, Visit visit);
  Bucket& KeyBucket(long key);
  void TrackOwnersOfClass(long classId);
  void FileOwner(CPO_QX* object);
  void UnfileOwner(CPO_QX* object);
  Bucket* OwnerBucket(const CPO_QX* object);

  CPO_QX* root_;
  // Holders of each key searched so far.
  std::unordered_map<long, Bucket> byKey_;
  // Once an owner was searched for: objects by the owner GUID they inherit, and, for each class searched, the
  // objects of the class that inherit none.
  bool ownersTracked_ = false;
  std::unordered_map<std::string, Bucket> byOwner_;
  std::unordered_map<long, Bucket> ownerlessByClass_;
};
