#include "objects/cabinet/KessaKranzZuschnitt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "qx/diag/Zorbik.h"

namespace {

constexpr char kCaller[] = "C_KESSA_GENLINE_KRANZ::Run";
// Segments up to this length are cut at the short step, longer ones at the long step.
constexpr double kShortStep = 2010.0;
constexpr double kLongStep = 3010.0;

void TraceSegment(long line, double pos, double length) {
  char text[128];
  std::snprintf(text, sizeof text, "Zeichnen: startpos %f laenge %f bis %f", pos, length, pos + length);
  LogJTFStamp2(0, line, kCaller, text);
}

// The number of pieces and the step they are cut at. The step follows from the full count; the count itself only
// serves the comparison of a segment number with the last planned one, and no line makes more segments than it has
// owners, so the count kept for it never exceeds the owners by more than two (a tiny maximum cannot overflow it).
struct Plan {
  long pieces;
  double step;
};

Plan PlanPieces(double total, double maximum, std::size_t owners) {
  if (maximum <= 0.0) {
    LogJTFStamp2(kCaller, "KESSA_KRANZ_DX_MAX nicht groesser 0: ein Segment");
    return {1, maximum};
  }
  if (total <= maximum) return {1, maximum};
  const double smallest = std::max(std::floor(total / maximum) + 1.0, 2.0);
  const long pieces = static_cast<long>(std::min(smallest, static_cast<double>(owners) + 2.0));
  return {pieces, total / smallest <= kShortStep ? kShortStep : kLongStep};
}

class Cutter {
 public:
  Cutter(double total, const KessaKranzLineEnds& ends) : total_(total), ends_(ends) {}

  // A segment closed before the next owner (kind 11, or 12 by the rest rule): the first one's left end follows the
  // line's start, every other end is joined.
  void Closed(long kind, long k, double pos, double length) {
    KessaKranzCut cut{.kind = kind, .number = k, .start = pos, .length = length, .endLeft = 2, .endRight = 2};
    if (cuts_.empty()) {
      cut.endLeft = ends_.startJoined ? 2 : 1;
      if (ends_.startCorner) cut.shapeLeft = 1;
    }
    cuts_.push_back(cut);
  }

  // The segment that ends with the last owner (kind 13): its right end follows the line's end.
  void Last(long k, double pos, double length) {
    KessaKranzCut cut{.kind = 13, .number = k, .start = pos, .length = length, .endLeft = 2};
    cut.endRight = ends_.endJoined ? 2 : 1;
    if (cuts_.empty()) {
      cut.endLeft = ends_.startJoined ? 2 : 1;
      if (ends_.startCorner) cut.shapeLeft = 1;
      if (ends_.endCorner) cut.shapeRight = 1;
    }
    cuts_.push_back(cut);
  }

  // The line uncut (kind 10): both ends follow the line's ends.
  void Whole(long k) {
    cuts_.push_back({.kind = 10,
                     .number = k,
                     .start = 0.0,
                     .length = total_,
                     .endLeft = ends_.startJoined ? 2 : 1,
                     .endRight = ends_.endJoined ? 2 : 1,
                     .shapeLeft = ends_.startCorner ? 1 : 0,
                     .shapeRight = ends_.endCorner ? 1 : 0});
  }

  std::vector<KessaKranzCut> Take() { return std::move(cuts_); }

 private:
  double total_;
  KessaKranzLineEnds ends_;
  std::vector<KessaKranzCut> cuts_;
};

}  // namespace

std::vector<KessaKranzCut> KessaKranzZuschnitt(const std::vector<double>& ownerLengths, double total, double maximum,
                                               const KessaKranzLineEnds& ends) {
  Cutter cutter(total, ends);
  if (total <= 0.0 || ownerLengths.empty()) return cutter.Take();
  const Plan plan = PlanPieces(total, maximum, ownerLengths.size());
  const std::size_t last = ownerLengths.size() - 1;
  double pos = 0.0;
  std::size_t firstRow = 0;
  bool lastOwnerReached = false;
  for (long k = 0; k < plan.pieces && !lastOwnerReached; ++k) {
    const bool lastPlanned = k >= plan.pieces - 1;
    double acc = 0.0;
    for (std::size_t i = firstRow; i <= last; ++i) {
      const double acc2 = acc + ownerLengths[i];
      if (plan.pieces == 1) {
        cutter.Whole(k);
        break;
      }
      if (acc2 > plan.step && !lastPlanned && acc > 0.0) {
        cutter.Closed(11, k, pos, acc);
        pos += acc;
        firstRow = i;
        break;
      }
      if (total - acc < plan.step && acc > 0.0 && i != last && !lastPlanned) {
        TraceSegment(328, pos, acc);
        cutter.Closed(12, k, pos, acc);
        pos += acc;
        firstRow = i;
        break;
      }
      if (i == last) {
        TraceSegment(374, pos, acc2);
        cutter.Last(k, pos, acc2);
        lastOwnerReached = true;
        break;
      }
      acc = acc2;
    }
  }
  return cutter.Take();
}
