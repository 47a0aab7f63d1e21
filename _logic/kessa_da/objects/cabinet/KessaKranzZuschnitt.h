#pragma once
// KessaKranzZuschnitt: how a generated crown line is cut into crown segments. The line runs along its owners (the
// main crowns, in line order); it is cut only at owner boundaries into pieces no longer than a step derived from the
// program's maximum, and each piece learns its end types (1 free, 2 joined) and end shapes (1: runs on into a
// corner) from its place on the line and from the line's two ends.

#include <optional>
#include <vector>

// The two ends of the line, from its first and last owner.
struct KessaKranzLineEnds {
  bool startCorner = false;
  bool startJoined = false;
  bool endCorner = false;
  bool endJoined = false;
};

// One segment: its kind (10 the line uncut, 11 closed before an owner that would pass the step, 12 closed because
// the rest fits one step, 13 ending with the last owner), its number, where it starts along the line, its length and
// its end fields; an end shape left empty is not written.
struct KessaKranzCut {
  long kind = 0;
  long number = 0;
  double start = 0.0;
  double length = 0.0;
  long endLeft = 0;
  long endRight = 0;
  std::optional<long> shapeLeft{};
  std::optional<long> shapeRight{};

  friend bool operator==(const KessaKranzCut&, const KessaKranzCut&) = default;
};

// The segments of a line of the total length over owners of the given lengths, for the program's maximum segment
// length. A maximum of 0 or less cuts nothing (one segment) and is logged. A segment is never closed empty, the rest
// rule never closes the last planned segment early, and no segment follows the one that ends with the last owner,
// so the whole line is covered and no owner twice.
std::vector<KessaKranzCut> KessaKranzZuschnitt(const std::vector<double>& ownerLengths, double total, double maximum,
                                               const KessaKranzLineEnds& ends);
