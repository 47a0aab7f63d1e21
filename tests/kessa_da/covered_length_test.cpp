// How much of a side the contacts along it cover: clipped to the side, shared stretches counted once.
#include <gtest/gtest.h>

#include <vector>

#include "KessaUtil/KessaCoveredLength.h"

namespace {

TEST(CoveredLength, JoinsTheContactsClippedToTheSide) {
  const struct {
    const char* name;
    std::vector<KessaSpan> spans;
    double covered;
  } cases[] = {
      {"no contact", {}, 0},
      {"end to start", {{0, 400}, {400, 800}}, 800},
      {"a gap between", {{0, 395}, {400, 800}}, 795},
      {"overlapping, in any order", {{300, 800}, {0, 500}}, 800},
      // Two supports over the same stretch do not make up for the part nothing covers.
      {"one stretch twice", {{0, 400}, {0, 400}}, 400},
      {"one within another", {{0, 800}, {200, 300}}, 800},
      {"reaching past both ends", {{-20, 300}, {600, 900}}, 500},
      {"wholly outside", {{-300, -10}, {810, 900}}, 0},
      {"ending before it starts", {{500, 100}}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(KessaCoveredLength(c.spans, 800), c.covered) << c.name;
  }
}

}  // namespace
