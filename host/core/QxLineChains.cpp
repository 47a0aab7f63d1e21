// Chaining of registered generated lines through an index of their end points (include/qx/core/QxLineChains.h).

#include "qx/core/QxLineChains.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

#include "qx/core/CQxMath3D.h"

namespace {

// Ends closer than this (in each coordinate) meet.
constexpr double kMeet = 0.01;
// Two lines run the same way when their unit directions differ by no more than this.
constexpr double kSameWay = 1e-6;
// Index cells are twice the meeting distance wide, so two ends that meet lie in the same or in neighbouring cells
// even after rounding; cells beyond the farthest one share it, which keeps them ordered.
constexpr double kCell = 2 * kMeet;
constexpr double kFarthestCell = 1e15;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

struct Cell {
  std::size_t kind;
  std::int64_t x;
  std::int64_t y;
  std::int64_t z;
  bool operator==(const Cell&) const = default;
};

struct CellHash {
  std::size_t operator()(const Cell& cell) const {
    std::size_t hash = std::hash<std::size_t>()(cell.kind);
    for (std::int64_t coordinate : {cell.x, cell.y, cell.z}) {
      hash ^= std::hash<std::int64_t>()(coordinate) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
  }
};

std::int64_t CellOf(double coordinate) {
  return static_cast<std::int64_t>(std::floor(std::clamp(coordinate / kCell, -kFarthestCell, kFarthestCell)));
}

bool IsFinite(const QxPoint& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Pieces by kind and cell of one of their ends, each cell's pieces in ascending order. A point with a coordinate
// that is not finite meets nothing and is left out.
class EndIndex {
 public:
  void Add(std::size_t piece, std::size_t kind, const QxPoint& point) {
    if (IsFinite(point)) cells_[{kind, CellOf(point.x), CellOf(point.y), CellOf(point.z)}].push_back(piece);
  }

  // Calls visit with every piece of the kind whose indexed end lies in the cell of point or a neighbouring one.
  template <class Visit>
  void ForEachNear(std::size_t kind, const QxPoint& point, Visit visit) const {
    if (!IsFinite(point)) return;
    const std::int64_t x = CellOf(point.x), y = CellOf(point.y), z = CellOf(point.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          auto it = cells_.find({kind, x + dx, y + dy, z + dz});
          if (it == cells_.end()) continue;
          for (std::size_t piece : it->second) visit(piece);
        }
      }
    }
  }

 private:
  std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells_;
};

// The pieces with their kinds, directions and the indexes of their starts and ends.
class Chainer {
 public:
  explicit Chainer(const std::vector<QxLinePiece>& pieces) : pieces_(pieces), used_(pieces.size(), false) {
    std::map<std::tuple<long, std::string, std::string>, std::size_t> kinds;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const QxLinePiece& piece = pieces_[i];
      const auto kind = kinds.try_emplace({piece.classId, piece.polygon, piece.manufacturer}, kinds.size()).first;
      kinds_.push_back(kind->second);
      directions_.push_back(CQxMath3D::VecGetVector(piece.start, piece.end));
      starts_.Add(i, kind->second, piece.start);
      ends_.Add(i, kind->second, piece.end);
    }
  }

  std::vector<std::vector<std::size_t>> Chains() {
    std::vector<std::vector<std::size_t>> chains;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      if (!used_[i] && !HasPredecessor(i)) chains.push_back(Follow(i));
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      if (!used_[i]) chains.push_back(Follow(i));
    }
    return chains;
  }

 private:
  bool Continues(std::size_t next, std::size_t previous) const {
    return kinds_[next] == kinds_[previous] && CQxMath3D::Equal(pieces_[previous].end, pieces_[next].start, kMeet) &&
           CQxMath3D::Distance(directions_[previous], directions_[next]) <= kSameWay;
  }

  bool HasPredecessor(std::size_t piece) const {
    bool found = false;
    ends_.ForEachNear(kinds_[piece], pieces_[piece].start,
                      [&](std::size_t other) { found = found || (other != piece && Continues(piece, other)); });
    return found;
  }

  // The first unused piece, in the order of the pieces, that continues the previous one.
  std::size_t FirstContinuation(std::size_t previous) const {
    std::size_t first = kNone;
    starts_.ForEachNear(kinds_[previous], pieces_[previous].end, [&](std::size_t next) {
      if (next < first && !used_[next] && Continues(next, previous)) first = next;
    });
    return first;
  }

  std::vector<std::size_t> Follow(std::size_t first) {
    std::vector<std::size_t> chain{first};
    used_[first] = true;
    for (std::size_t next = FirstContinuation(first); next != kNone; next = FirstContinuation(next)) {
      used_[next] = true;
      chain.push_back(next);
    }
    return chain;
  }

  const std::vector<QxLinePiece>& pieces_;
  std::vector<bool> used_;
  std::vector<std::size_t> kinds_;
  std::vector<QxPoint> directions_;
  EndIndex starts_;
  EndIndex ends_;
};

}  // namespace

std::vector<std::vector<std::size_t>> QxChainLines(const std::vector<QxLinePiece>& pieces) {
  return Chainer(pieces).Chains();
}
