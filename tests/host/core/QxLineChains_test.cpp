// The indexed chaining of generated lines answers what comparing every line with every other answers.
#include "qx/core/QxLineChains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "qx/core/CQxMath3D.h"

namespace {

using Chains = std::vector<std::vector<std::size_t>>;

// The chaining by pairwise comparison: a chain starts at every unused line no other line leads into, then at every
// remaining unused line, and follows the first unused continuation in the order of the lines.
Chains PairwiseChains(const std::vector<QxLinePiece>& pieces) {
  // continues(next, previous) holds when next picks up where previous stops: the same class,
  // polygon and manufacturer, previous's end within 0.01 of next's start, and unit directions no
  // more than 1e-6 apart. A reversed or bent line therefore never continues. Note that the
  // argument order is next first.
  const auto continues = [&](std::size_t next, std::size_t previous) {
    const QxLinePiece& a = pieces[previous];
    const QxLinePiece& b = pieces[next];
    return a.classId == b.classId && a.polygon == b.polygon && a.manufacturer == b.manufacturer &&
           CQxMath3D::Equal(a.end, b.start, 0.01) &&
           CQxMath3D::Distance(CQxMath3D::VecGetVector(a.start, a.end), CQxMath3D::VecGetVector(b.start, b.end)) <=
               1e-6;
  };
  // A line is marked used as soon as follow takes it, and both passes below skip used lines, so
  // every index lands in exactly one chain.
  std::vector<bool> used(pieces.size(), false);
  Chains chains;
  const auto follow = [&](std::size_t first) {
    std::vector<std::size_t> chain{first};
    used[first] = true;
    for (bool extended = true; extended;) {
      extended = false;
      // Stopping at the first match makes the next pass restart from index 0, now matching against
      // the new last line.
      for (std::size_t next = 0; next < pieces.size() && !extended; ++next) {
        if (!used[next] && continues(next, chain.back())) {
          used[next] = true;
          chain.push_back(next);
          extended = true;
        }
      }
    }
    chains.push_back(chain);
  };
  // The first pass starts chains only at lines nothing leads into. other != i keeps a line whose
  // end meets its own start from counting as led.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    bool led = false;
    // led is computed over all lines, used or not, so a line led only by an already chained line
    // still waits for the second pass.
    for (std::size_t other = 0; other < pieces.size(); ++other) led = led || (other != i && continues(i, other));
    if (!used[i] && !led) follow(i);
  }
  // The second pass picks up lines that every candidate start leads into, such as loops. For
  // example, three identical lines from 0 to 0.01 each lead into the others, so the chain starts
  // at the first of them, 1, and takes 2 and then 3.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!used[i]) follow(i);
  }
  return chains;
}

// Every piece has manufacturer "lines"; the class and polygon default to 777 and "KRANZ" unless a
// case overrides them to test separation.
QxLinePiece Line(QxPoint start, QxPoint end, long classId = 777, const std::string& polygon = "KRANZ") {
  return {classId, polygon, "lines", start, end};
}

TEST(QxLineChains, AwkwardCasesChainAsThePairwiseComparison) {
  // A NaN coordinate makes the end and start comparisons fail, so such lines are expected as
  // one-line chains.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<QxLinePiece> pieces;
    Chains expected;
  } cases[] = {
      {"end to start, listed backwards",
       {Line({2, 0, 0}, {3, 0, 0}), Line({1, 0, 0}, {2, 0, 0}), Line({0, 0, 0}, {1, 0, 0})},
       {{2, 1, 0}}},
      {"a reversed line does not continue", {Line({0, 0, 0}, {1, 0, 0}), Line({2, 0, 0}, {1, 0, 0})}, {{0}, {1}}},
      {"a bend does not continue", {Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {1, 1, 0})}, {{0}, {1}}},
      {"two lines start where one ends: the first in order follows",
       {Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {2, 0, 0}), Line({1, 0, 0}, {3, 0, 0})},
       {{0, 1}, {2}}},
      {"duplicate lines: two chains",
       {Line({0, 0, 0}, {1, 0, 0}), Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {2, 0, 0}), Line({1, 0, 0}, {2, 0, 0})},
       {{0, 2}, {1, 3}}},
      {"different class, polygon or manufacturer",
       {Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {2, 0, 0}, 778), Line({1, 0, 0}, {2, 0, 0}, 777, "OTHER"),
        QxLinePiece{777, "KRANZ", "other lines", {1, 0, 0}, {2, 0, 0}}},
       {{0}, {1}, {2}, {3}}},
      {"a line whose end meets its own start leads into no chain of its own",
       {Line({0, 0, 0}, {0.01, 0, 0}), Line({5, 0, 0}, {5.0098, 0.0098, 0.0098}), Line({7, 0, 0}, {8, 0, 0})},
       {{0}, {1}, {2}}},
      {"ends within and beyond 0.01 in each coordinate",
       {Line({0, 0, 0}, {1, 0, 0}), Line({1.0099, 0.0099, -0.0099}, {2.0099, 0.0099, -0.0099}),
        Line({2.0201, 0.0099, -0.0099}, {3, 0.0099, -0.0099})},
       {{0, 1}, {2}}},
      {"a line turned back closes no loop",
       {Line({1, 0, 0}, {2, 0, 0}), Line({0, 0, 0}, {1, 0, 0}), Line({2, 0, 0}, {3, 0, 0}), Line({3, 0, 0}, {0, 0, 0})},
       {{1, 0, 2}, {3}}},
      {"a loop of lines each leading into the others starts at its first line",
       {Line({5, 0, 0}, {6, 0, 0}), Line({0, 0, 0}, {0.01, 0, 0}), Line({0, 0, 0}, {0.01, 0, 0}),
        Line({0, 0, 0}, {0.01, 0, 0})},
       {{0}, {1, 2, 3}}},
      {"a straight loop of overlapping lines",
       {Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {2, 0, 0}), Line({2, 0, 0}, {3, 0, 0}), Line({1, 0, 0}, {2, 0, 0})},
       {{0, 1, 2}, {3}}},
      {"a line not finite meets nothing",
       {Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {nan, 0, 0}), Line({nan, 0, 0}, {5, 0, 0})},
       {{0}, {1}, {2}}},
      {"far from the origin", {Line({1e300, 0, 0}, {1e300, 1, 0}), Line({1e300, 1, 0}, {1e300, 2, 0})}, {{0, 1}}},
  };
  // Checking the reference against each hand-written expectation too means a mistake in
  // PairwiseChains cannot hide behind a matching QxChainLines.
  for (const auto& c : cases) {
    EXPECT_EQ(PairwiseChains(c.pieces), c.expected) << c.name;
    EXPECT_EQ(QxChainLines(c.pieces), c.expected) << c.name;
  }
}

// Lines on a coarse grid, so that many ends meet, some only just and some just not, of two classes, running in the
// four directions of the plane.
TEST(QxLineChains, DenseRandomLinesChainAsThePairwiseComparison) {
  // The fixed seed 11 makes every round reproducible, so a failing round number can be rerun.
  std::mt19937 random(11);
  // A nudge shifts both ends of a line in x. Two lines meet or miss by the difference of their
  // nudges, and some differences fall just inside 0.01 and some just outside. The repeated zeros
  // weight exact meetings.
  const double nudges[] = {0, 0, 0, 0.004, -0.009, 0.0101, -0.02};
  const QxPoint steps[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (int round = 0; round < 20; ++round) {
    std::vector<QxLinePiece> pieces;
    for (int i = 0; i < 300; ++i) {
      // Starts lie on the 6 by 6 integer grid (x nudged), and each line is one unit long along one
      // of the four axis directions, so many ends coincide.
      const QxPoint start{static_cast<double>(random() % 6) + nudges[random() % std::size(nudges)],
                          static_cast<double>(random() % 6), 0};
      const QxPoint& step = steps[random() % std::size(steps)];
      // The class is 777 or 778 at random, so lines with the same geometry but a different class
      // must stay apart.
      pieces.push_back(Line(start, {start.x + step.x, start.y + step.y, 0}, 777 + static_cast<long>(random() % 2)));
    }
    EXPECT_EQ(QxChainLines(pieces), PairwiseChains(pieces)) << "round " << round;
  }
}

}  // namespace
