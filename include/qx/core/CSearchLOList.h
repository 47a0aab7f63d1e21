#pragma once
// Search lists: the objects below a root that carry a key, in pre-order (depth first, creation order, root excluded).

#include <string>
#include <vector>

#include "qx/core/CPO_QX.h"

class CSearchLOList {
 public:
  // Collects every object below root carrying the key; the flag (16: recursive) is accepted as the host's.
  long SearchKey(CPO_QX* root, long key, long flag = 16);
  // The same search, with the key first.
  long SearchKeyRecursivDown(long key, CPO_QX* root, long flag1 = 0, long flag2 = 0);
  void AddLO(CPO_QX* object, long flag = 0);
  void Reset() { items_.clear(); }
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
  void Reset() { items_.clear(); }
  void AddLO(CPO_QX* object, double distance) { items_.push_back({object, distance}); }
  // Takes every entry of the object out of the list.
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
};
