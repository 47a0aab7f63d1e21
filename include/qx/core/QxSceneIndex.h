#pragma once
// QxSceneIndex: the scene controller's indexes over its scene tree, so that a search the plug-ins make from the scene
// root costs what it finds, not the size of the scene. Each index keeps its objects in scene order (pre-order: depth
// first, children in creation order, the root never included), the order a walk of the tree gives, and the scene
// controller keeps it in step with the tree: objects placed and removed, keys given and taken, generated-line owner
// GUIDs written and deleted, classes changed.
// - Objects by key: a key is indexed from its first search on (one walk of the scene then), so keys nobody searches
//   for cost nothing. Each key's holders form an order-statistic tree, so an object's rank among them and the holder
//   of a rank cost a logarithm of their number.
// - Objects by generated-line owner: the objects whose owner GUID (string attribute -6012, their own or the nearest
//   ancestor's) names an owner. An object without one may still get an owner from the product data through the
//   global read, so for each class searched the objects of that class without one are kept too. Indexed from the
//   first search for an owner on.
// Scene order needs no renumbering: the host never moves an object to another parent, a new child comes after its
// siblings, and the position of a child among its siblings (CPO_QX) keeps their order when siblings leave.

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <string>
#include <unordered_map>
#include <vector>

class CPO_QX;

class QxSceneIndex {
 public:
  // The string attribute that names the owner of a generated line and of what is built along it.
  static constexpr long kOwnerGuidId = -6012;

  explicit QxSceneIndex(CPO_QX* root) : root_(root) {}

  // Whether a comes before b in scene order (an ancestor before its descendants).
  static bool Before(const CPO_QX* a, const CPO_QX* b);
  // Whether the object lies below the ancestor (itself excluded).
  static bool IsBelow(const CPO_QX* object, const CPO_QX* ancestor);

  // The objects below the node that carry the key, in scene order; the node must be in this scene.
  void ObjectsWithKey(const CPO_QX* below, long key, std::vector<CPO_QX*>& out);
  // The object's position among all holders of the key in scene order, -1 when it does not hold the key.
  long RankWithKey(const CPO_QX* object, long key);
  // The holder of the key at the position in scene order, null past the last.
  CPO_QX* WithKeyAt(long key, long rank);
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
  using Bucket = __gnu_pbds::tree<CPO_QX*, __gnu_pbds::null_type, SceneOrder, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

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
