#pragma once
// The touch filter: which objects the touch and ray queries look at. It is a union of entries; an entry is a
// type id (objects of that type pass), the class 10 (every master planning object passes) or the key of a contact
// polygon (the object's contact polygons under that key are targets). An empty filter passes nothing.

#include <initializer_list>
#include <string>
#include <vector>

class CPO_QX;

class QxTouchFilter {
 public:
  static constexpr long kMasters = 10;

  // The entries up to the first 0; the rest of the list is ignored.
  void Set(std::initializer_list<long> ids);
  void Reset();
  bool PassesObject(const CPO_QX& candidate) const;
  bool PassesPolygonKey(const std::string& key) const;

 private:
  std::vector<long> ids_;
  std::vector<std::string> keys_;  // the entries as polygon keys are written
};
