#pragma once
// A uniform grid over the world boxes of a scene's objects, so that a touch or ray query looks at the objects near
// it instead of the whole scene. Each object is filed under the cells its box (with its contact polygons) covers.
// An object too large for the fine grid (walls, room-size volumes) is filed in a coarse grid of cells 16 times as
// large, so queries still look only at large objects near them; only boxes too large even for that (or not finite)
// are kept in a list every query looks at.
//
// The grid follows the scene lazily. An object reports a change of its size, position or rotation, its placement
// in the scene and a new polygon (CPO_QX::NoteGeometryChange); the next query refiles it and everything below it.
// Removed objects are dropped when a query meets them. The index only proposes candidates: the queries test each
// one against its current geometry, so a candidate filed under an outdated box costs time, never a wrong answer.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "qx/geometry/QxBoxGeometry.h"

class CQxMc;
class CPO_QX;

class QxSpatialIndex {
 public:
  static constexpr double kCellSize = 1000.0;
  static constexpr double kCoarseCellSize = 16 * kCellSize;

  explicit QxSpatialIndex(const CQxMc& mc) : mc_(mc) {}

  void NoteChanged(CPO_QX* object);
  // Forgets every object filed, as when the whole scene goes: the next query files the scene anew (and only then
  // frees what was filed), so a stale entry never proposes an object made later at a freed object's address.
  void Clear();

  // The live objects whose filed box meets the region, each once, in no particular order.
  std::vector<CPO_QX*> Candidates(const QxAabb& region);

  // Offers the live objects along a ray (unit direction) stretch by stretch from its origin, each once, until the
  // stretch just searched ends at or beyond the distance the visitor returns (its nearest hit so far). A ray whose
  // stretch among the filed boxes spans more than 100,000 cells (a plan kilometres across) is offered the filed
  // boxes it meets, nearest first, instead: the number of steps never depends on how far apart objects stand.
  void WalkRay(const QxPoint& origin, const QxPoint& unitDirection, double maxDistance,
               const std::function<double(CPO_QX*)>& visit);

 private:
  struct CellRange {
    std::int64_t lo[3];
    std::int64_t hi[3];
    std::int64_t Count() const;
  };
  // The fine and the coarse grid.
  static constexpr std::size_t kLevels = 2;
  struct Entry {
    QxAabb box;
    CellRange cells;
    std::size_t level = 0;
    bool wide = false;  // kept in the wide list instead of cells
  };

  void Sync();
  void Rebuild();
  void FileSubtree(CPO_QX* object);
  void File(CPO_QX* object);
  void Unfile(CPO_QX* object);
  std::optional<CellRange> RangeOf(const QxAabb& box, std::size_t level) const;
  // The objects filed in cells whose box the ray meets within [from, to], with the distance it enters each, nearest
  // first: for rays too long to step through cell by cell.
  std::vector<std::pair<double, CPO_QX*>> FiledAlongRay(const QxPoint& origin, const QxPoint& unitDirection,
                                                        double from, double to) const;
  // Offers the objects filed under the cells of the range, of one grid.
  template <typename Visit>
  void ForEachInCells(const CellRange& range, std::size_t level, Visit visit) const;
  static std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z);
  bool Live(const CPO_QX* object) const;

  const CQxMc& mc_;
  bool rebuild_ = true;
  std::vector<CPO_QX*> changed_;
  std::unordered_map<CPO_QX*, Entry> entries_;
  std::unordered_map<std::uint64_t, std::vector<CPO_QX*>> cells_[kLevels];
  std::unordered_set<CPO_QX*> wide_;
  QxAabb bounds_;  // around every box filed in cells
};
