#pragma once
// Search lists: the objects below a root that carry a key, in pre-order (depth first, creation order, root excluded),
// as the scene's index of objects by key gives them (an object in no scene has nothing below it); with the flag 8
// instead the root's ancestors that carry it, nearest first.

#include <string>
#include <unordered_map>
#include <vector>

#include "qx/core/CPO_QX.h"

class CSearchLOList {
 public:
  static constexpr long kSearchAncestors = 8;
  static constexpr long kSearchBelow = 16;

  // Collects every object below root carrying the key (any flag but 8), or with the flag 8 every ancestor of root
  // carrying it, its parent first.
  long SearchKey(CPO_QX* root, long key, long flag = kSearchBelow);
  // The same search, with the key first.
  long SearchKeyRecursivDown(long key, CPO_QX* root, long flag1 = 0, long flag2 = 0);
  void AddLO(CPO_QX* object, long flag = 0);
  void Reset() { items_.clear(); }
  // Takes the object out of the list.
  void RemoveLO(const CPO_QX* object);
  long GetLOCount() const { return static_cast<long>(items_.size()); }
  CPO_QX* GetLO_(long index) const;
  const std::vector<CPO_QX*>& Items() const { return items_; }

 private:
  std::vector<CPO_QX*> items_;
};

// A list of objects with distances, in the order added; nearest first after sorting (equal distances keep their
// order).
class CSearchLODistanceList {
 public:
  void Reset();
  void AddLO(CPO_QX* object, double distance);
  // Takes every entry of the object out of the list; costs nothing for an object the list does not hold, as for
  // nearly every object that leaves the scene.
  void RemoveLO(const CPO_QX* object);
  void SortByNearest();
  long GetLOCount() const { return static_cast<long>(items_.size()); }
  CPO_QX* GetLOAt(long index) const;
  double GetDistanceAt(long index) const;

 private:
  struct Entry {
    CPO_QX* object;
    double distance;
  };
  std::vector<Entry> items_;
  std::unordered_map<const CPO_QX*, long> entriesOf_;  // the number of entries of each object in the list
};
