/*
 * Files each scene object's world box in one of kLevels hashed grids, so region and ray queries
 * only look at objects filed near them. An object goes into the first level, in order, whose cell
 * range for its box spans at most 512 cells; if no level fits, it goes into the wide list, which
 * every query checks. NoteChanged queues objects, and Sync, which Candidates and WalkRay run
 * first, refiles the queued objects or rebuilds the index from the scene's children. Each entry
 * keeps the range it was filed under, so Unfile clears exactly those cells, and objects found dead
 * during a query are unfiled after it.
 */
#include "qx/geometry/QxSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMc.h"
#include "qx/geometry/QxGeometryState.h"
#include "qx/geometry/QxVec.h"

namespace {

// Objects spanning more cells than this are kept in the wide list.
constexpr std::int64_t kMaxCellsPerObject = 512;
// Cell coordinates are packed into 21 bits each.
constexpr std::int64_t kCellLimit = (1 << 20) - 1;
// Changes noted beyond this (plus twice the objects filed) are cheaper to answer with a rebuild.
constexpr std::size_t kChangeSlack = 4096;

// A ray whose stretch inside the filed boxes' bounds spans more fine cells than this (100 km) offers the filed boxes
// along it, nearest first, instead of stepping through the cells: only plans far beyond any room get there, and
// stepping through them would cost seconds for each ray.
constexpr double kMostWalkedCells = 100000.0;

// t is a length along the ray only because every caller passes a unit direction.
QxPoint At(const QxPoint& origin, const QxPoint& direction, double t) {
  return QxAdd(origin, QxScale(direction, t));
}

// Parameters along the ray, with from <= to whenever a stretch is returned.
struct RayStretch {
  double from;
  double to;
};

// The part of the ray stretch [from, to] inside the box (slab test); none when the ray passes it by.
std::optional<RayStretch> StretchInside(const QxAabb& box, const QxPoint& origin, const QxPoint& unitDirection,
                                        RayStretch stretch) {
  if (box.Empty()) return std::nullopt;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // A ray parallel to this axis never changes this coordinate, so it lies inside the box on this
    // axis only when its origin does.
    if (std::fabs(unitDirection[axis]) < 1e-12) {
      if (origin[axis] < box.lo[axis] || origin[axis] > box.hi[axis]) return std::nullopt;
      continue;
    }
    // Parameters where the ray crosses the two planes of this axis; the swap orders them when the
    // direction is negative.
    double t1 = (box.lo[axis] - origin[axis]) / unitDirection[axis];
    double t2 = (box.hi[axis] - origin[axis]) / unitDirection[axis];
    if (t1 > t2) std::swap(t1, t2);
    stretch.from = std::max(stretch.from, t1);
    stretch.to = std::min(stretch.to, t2);
    // The negated test is also true when either bound is NaN, so such a stretch counts as a miss.
    if (!(stretch.from <= stretch.to)) return std::nullopt;
  }
  return stretch;
}

}  // namespace

// Every change of an object's geometry or placement reaches the index of its scene, when that scene has one.
void CPO_QX::NoteGeometryChange() {
  // Objects in a scene without geometry state are not tracked.
  if (mc_ != nullptr && mc_->geometry_) mc_->geometry_->index.NoteChanged(this);
}

// Ranges are inclusive: lo 0 and hi 1 on every axis give 2 * 2 * 2 = 8 cells.
std::int64_t QxSpatialIndex::CellRange::Count() const {
  return (hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
}

// The same object may be queued many times, because Sync skips repeats. With 100 entries filed,
// the 4297th pending change sets a full rebuild and drops the queue. Later notes are ignored until
// the rebuild runs.
void QxSpatialIndex::NoteChanged(CPO_QX* object) {
  if (rebuild_) return;
  changed_.push_back(object);
  if (changed_.size() > kChangeSlack + 2 * entries_.size()) {
    rebuild_ = true;
    changed_.clear();
  }
}

// Filed pointers are checked with this before a query hands them out, and dead ones are unfiled
// instead of visited.
bool QxSpatialIndex::Live(const CPO_QX* object) const {
  return mc_.IsAlive(object);
}

// Adding kCellLimit + 1 = 2^20 maps cells -kCellLimit..kCellLimit to 1..2^21-1. For example, cell
// -1 packs to 2^20-1 and cell 0 packs to 2^20. The three 21-bit fields fill 63 bits.
std::uint64_t QxSpatialIndex::CellKey(std::int64_t x, std::int64_t y, std::int64_t z) {
  const auto pack = [](std::int64_t c) { return static_cast<std::uint64_t>(c + kCellLimit + 1) & 0x1FFFFFu; };
  return (pack(x) << 42) | (pack(y) << 21) | pack(z);
}

// Cells come from floor division. With cell size s, a box from -0.5s to 1.5s spans cells -1..1,
// and a hi exactly on a boundary falls in the next cell. Non-finite or out-of-limit cells give
// none, and File then tries the next level or files the object as wide.
std::optional<QxSpatialIndex::CellRange> QxSpatialIndex::RangeOf(const QxAabb& box, std::size_t level) const {
  if (box.Empty()) return std::nullopt;
  const double size = level == 0 ? kCellSize : kCoarseCellSize;
  CellRange range{};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double lo = std::floor(box.lo[axis] / size);
    const double hi = std::floor(box.hi[axis] / size);
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo < -kCellLimit || hi > kCellLimit) return std::nullopt;
    range.lo[axis] = static_cast<std::int64_t>(lo);
    range.hi[axis] = static_cast<std::int64_t>(hi);
  }
  return range;
}

// An object is visited once for each of its cells in the range, so callers remove duplicates
// themselves. The cost grows with the number of cells probed, not with how many of them are
// occupied.
template <typename Visit>
void QxSpatialIndex::ForEachInCells(const CellRange& range, std::size_t level, Visit visit) const {
  for (std::int64_t x = range.lo[0]; x <= range.hi[0]; ++x) {
    for (std::int64_t y = range.lo[1]; y <= range.hi[1]; ++y) {
      for (std::int64_t z = range.lo[2]; z <= range.hi[2]; ++z) {
        auto cell = cells_[level].find(CellKey(x, y, z));
        if (cell == cells_[level].end()) continue;
        for (CPO_QX* object : cell->second) visit(object);
      }
    }
  }
}

// The queue is swapped out before processing so that it starts empty again. Live objects are
// refiled together with all their descendants, while dead ones are only unfiled.
void QxSpatialIndex::Sync() {
  if (rebuild_) {
    Rebuild();
    return;
  }
  if (changed_.empty()) return;
  std::vector<CPO_QX*> changed;
  changed.swap(changed_);
  std::unordered_set<CPO_QX*> done;
  for (CPO_QX* object : changed) {
    if (!done.insert(object).second) continue;
    if (Live(object)) {
      FileSubtree(object);
    } else {
      Unfile(object);
    }
  }
}

// Nothing is removed yet; the next Sync rebuilds from the scene.
void QxSpatialIndex::Clear() {
  rebuild_ = true;
  changed_.clear();
}

// Only the scene's children and their descendants are filed, not the scene object itself. bounds_
// is reset here and otherwise only grows.
void QxSpatialIndex::Rebuild() {
  entries_.clear();
  for (auto& cells : cells_) cells.clear();
  wide_.clear();
  bounds_ = QxAabb{};
  changed_.clear();
  rebuild_ = false;
  for (CPO_QX* child : mc_.PointerGetScenePointer()->Children()) FileSubtree(child);
}

// Uses an explicit stack instead of recursion, so every descendant is filed at any depth.
void QxSpatialIndex::FileSubtree(CPO_QX* object) {
  std::vector<CPO_QX*> pending{object};
  while (!pending.empty()) {
    CPO_QX* next = pending.back();
    pending.pop_back();
    File(next);
    pending.insert(pending.end(), next->Children().begin(), next->Children().end());
  }
}

// Unfile runs first, so filing an already filed object moves it. The box joins the object's own
// box with the boxes of its recorded polygons.
void QxSpatialIndex::File(CPO_QX* object) {
  Unfile(object);
  Entry entry;
  entry.box = QxObjectBox(*object).WorldAabb();
  for (const QxRecordedPolygon& polygon : object->RecordedPolygons()) {
    if (auto box = QxPolygonBox(*object, polygon)) entry.box.Add(box->WorldAabb());
  }
  entry.wide = true;
  // The loop stops at the first level that fits. For example, a box 10 fine cells on each side
  // spans 1000 cells, which exceeds 512, so the next level is tried.
  for (std::size_t level = 0; level < kLevels && entry.wide; ++level) {
    const std::optional<CellRange> range = RangeOf(entry.box, level);
    if (!range || range->Count() > kMaxCellsPerObject) continue;
    entry.wide = false;
    entry.level = level;
    entry.cells = *range;
  }
  if (entry.wide) {
    wide_.insert(object);
  } else {
    const CellRange& r = entry.cells;
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
      for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
        for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) cells_[entry.level][CellKey(x, y, z)].push_back(object);
      }
    }
    // Wide boxes stay out of bounds_, because WalkRay offers wide objects separately.
    bounds_.Add(entry.box);
  }
  entries_[object] = entry;
}

// Emptied cell lists are erased, so cells_[level].size() counts only occupied cells, which
// Candidates compares against.
void QxSpatialIndex::Unfile(CPO_QX* object) {
  auto it = entries_.find(object);
  if (it == entries_.end()) return;
  const Entry& entry = it->second;
  if (entry.wide) {
    wide_.erase(object);
  } else {
    auto& cells = cells_[entry.level];
    const CellRange& r = entry.cells;
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
      for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
        for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
          auto cell = cells.find(CellKey(x, y, z));
          if (cell == cells.end()) continue;
          std::vector<CPO_QX*>& list = cell->second;
          list.erase(std::remove(list.begin(), list.end(), object), list.end());
          if (list.empty()) cells.erase(cell);
        }
      }
    }
  }
  entries_.erase(it);
}

// Returns the live objects whose filed box overlaps the region, sorted by pointer and without
// repeats. Wide objects are always tested.
std::vector<CPO_QX*> QxSpatialIndex::Candidates(const QxAabb& region) {
  Sync();
  std::vector<CPO_QX*> found(wide_.begin(), wide_.end());
  std::optional<CellRange> ranges[kLevels];
  bool scanAll = false;
  for (std::size_t level = 0; level < kLevels; ++level) {
    // A region covering more cells than a grid holds is answered faster by looking at every filed box.
    ranges[level] = RangeOf(region, level);
    if (cells_[level].empty()) continue;
    // For example, a region spanning 1000 cells over a grid with 200 occupied cells switches to
    // scanning all entries. An empty level never forces a scan, and its range is not used.
    scanAll = scanAll || !ranges[level] || ranges[level]->Count() > static_cast<std::int64_t>(cells_[level].size());
  }
  if (scanAll) {
    for (const auto& [object, entry] : entries_) {
      if (!entry.wide && entry.box.Overlaps(region)) found.push_back(object);
    }
  } else {
    for (std::size_t level = 0; level < kLevels; ++level) {
      if (cells_[level].empty()) continue;
      ForEachInCells(*ranges[level], level, [&](CPO_QX* object) { found.push_back(object); });
    }
  }
  // An object filed in several cells shows up once per cell, hence the sort and unique.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<CPO_QX*> result;
  std::vector<CPO_QX*> gone;
  for (CPO_QX* object : found) {
    if (!Live(object)) {
      gone.push_back(object);
    } else if (entries_.at(object).box.Overlaps(region)) {
      result.push_back(object);
    }
  }
  // Dead objects are unfiled only after the result is built.
  for (CPO_QX* object : gone) Unfile(object);
  return result;
}

// Tests every non-wide box, grown by 1, against the stretch and sorts the hits by where the ray
// enters them. A box containing the start yields the stretch's from. The cost is linear in the
// number of objects filed.
std::vector<std::pair<double, CPO_QX*>> QxSpatialIndex::FiledAlongRay(const QxPoint& origin,
                                                                      const QxPoint& unitDirection, double from,
                                                                      double to) const {
  std::vector<std::pair<double, CPO_QX*>> along;
  for (const auto& [object, entry] : entries_) {
    if (entry.wide) continue;
    if (const auto stretch = StretchInside(entry.box.Grown(1.0), origin, unitDirection, {from, to}))
      along.emplace_back(stretch->from, object);
  }
  std::sort(along.begin(), along.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return along;
}

// visit returns the nearest hit distance found so far, and that value replaces best, so it must be
// a running minimum. Wide objects are offered first, whatever their distance.
void QxSpatialIndex::WalkRay(const QxPoint& origin, const QxPoint& unitDirection, double maxDistance,
                             const std::function<double(CPO_QX*)>& visit) {
  Sync();
  std::unordered_set<CPO_QX*> seen;
  std::vector<CPO_QX*> gone;
  double best = std::numeric_limits<double>::infinity();
  const auto offer = [&](CPO_QX* object) {
    if (!seen.insert(object).second) return;
    if (!Live(object)) {
      gone.push_back(object);
      return;
    }
    best = visit(object);
  };
  const std::vector<CPO_QX*> wide(wide_.begin(), wide_.end());
  for (CPO_QX* object : wide) offer(object);

  // The stretch of the ray inside the filed boxes' bounds, searched cell by cell unless it is too long for that.
  const std::optional<RayStretch> inside = StretchInside(bounds_.Grown(1.0), origin, unitDirection, {0.0, maxDistance});
  // For example, a stretch longer than 100000 cells takes the sorted list, which stops at the
  // first box entered at or beyond best.
  if (inside && (inside->to - inside->from) / kCellSize > kMostWalkedCells) {
    for (const auto& [from, object] : FiledAlongRay(origin, unitDirection, inside->from, inside->to)) {
      if (best <= from) break;
      offer(object);
    }
  } else if (inside) {
    // Steps one kCellSize at a time from a = inside->from. Each step queries the cells under the
    // axis-aligned box of its segment, so a diagonal step probes more cells than the ray passes
    // through.
    for (double a = inside->from;;) {
      const double b = std::min(a + kCellSize, inside->to);
      QxAabb stretch;
      stretch.Add(At(origin, unitDirection, a));
      stretch.Add(At(origin, unitDirection, b));
      for (std::size_t level = 0; level < kLevels; ++level) {
        if (const std::optional<CellRange> range = RangeOf(stretch, level)) ForEachInCells(*range, level, offer);
      }
      // Stops once a hit lies within this step's end or the stretch is used up.
      if (best <= b || b >= inside->to) break;
      a = b;
    }
  }
  for (CPO_QX* object : gone) Unfile(object);
}
