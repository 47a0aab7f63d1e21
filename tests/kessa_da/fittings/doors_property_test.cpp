// The doors property object: the suitable door counts and their advice, the division of the width into door frames
// on alternating rails, fixed widths, the red box for too wide doors, and choices outside the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KessaFittingScene.h"

namespace {

class DoorsProperty : public KessaFittingTest {
 protected:
  DoorsProperty() : KessaFittingTest({{"KS1", {}}}) {}

  // Places a cabinet of the given width with the rail code in ATTR_STRING_10580, then the doors
  // property under it. An empty choice leaves ATTR_STRING_4001005 unset, so no door count is
  // chosen. Each call overwrites cabinet, so a test reads the cabinet of its latest call.
  CPO_QX* Doors(double width, const std::string& rail, const std::string& choice) {
    cabinet = Place(TYPEID_SCHRANK, "KS1", {width, 600, 2000});
    cabinet->AddString(ATTR_STRING_10580, rail, true);
    CPO_QX* doors = Place(TYPEID_SCH_EIGENSCH_TUEREN, "KS1", {width, 100, 2000}, cabinet);
    if (!choice.empty()) doors->AddString(ATTR_STRING_4001005, choice, true);
    return doors;
  }
  // Returns the text of the first text primitive, or "-" when there is none, so a missing advice
  // fails the string comparison instead of stopping the test.
  static std::string Advice(const CPO_QX* doors) {
    for (const QxGraphicPrimitive& item : doors->Graphics().Items()) {
      if (item.kind == "text") return item.text;
    }
    return "-";
  }
  // Looks up the children "20.0" to "20.7" and collects ATTR_LONG_4001117 of those that exist, in
  // index order. Missing indices are skipped, and a ninth frame would not be seen.
  static std::vector<long> Frames(const CPO_QX* doors) {
    std::vector<long> numbers;
    for (long i = 0; i < 8; ++i) {
      const CPO_QX* frame = KessaChild(doors, "20." + std::to_string(i));
      if (frame != nullptr) numbers.push_back(frame->GetLongLocal(ATTR_LONG_4001117, 0));
    }
    return numbers;
  }
  // True when the code is among the object's red box codes.
  static bool HasRedBox(const CPO_QX* object, const std::string& code) {
    const auto& boxes = object->RedBoxes();
    return std::find(boxes.begin(), boxes.end(), code) != boxes.end();
  }

  // Set by Doors; null until its first call.
  CPO_QX* cabinet = nullptr;
};

TEST_F(DoorsProperty, AdviceNamesTheSuitableRangeAndAllKeysEndSet) {
  const struct {
    double width;
    const char* rail;
    const char* advice;
  } cases[] = {{1000, "2", "Optimale Anzahl an Tueren: 2"},
               {2000, "2", "Optimale Anzahl an Tueren: 2-4"},
               {3000, "3", "Optimale Anzahl an Tueren: 3-6"},
               {1200, "1", "Optimale Anzahl an Tueren: 1"},
               {800, "1", "Optimale Anzahl an Tueren: 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " " + c.rail);
    CPO_QX* doors = Doors(c.width, c.rail, "");
    Run(doors);
    // Clearing the first pass's output makes the size check count only what the second run draws.
    // The advice must still be exactly one item on a rerun.
    doors->ClearPassOutput();
    Run(doors);
    EXPECT_EQ(Advice(doors), c.advice);
    EXPECT_EQ(doors->Graphics().Items().size(), 1u);
    // All six door-count keys are offered whatever the width.
    for (long key = KEY_DOOR_COUNT_1; key <= KEY_DOOR_COUNT_6; ++key) EXPECT_TRUE(doors->IfIsKey(key)) << key;
    // Without a choice the cabinet's count stays unset; -1 is only the default of the read.
    EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001118, -1), -1);
    EXPECT_TRUE(Frames(doors).empty());
  }
}

TEST_F(DoorsProperty, ThreeDoorsOverlapOnThreeRails) {
  CPO_QX* doors = Doors(2000, "3", "3");
  Run(doors);
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001118, 0), 3);
  EXPECT_EQ(Frames(doors), (std::vector<long>{1, 2, 3}));
  // Three frames 690 wide across 2000 start at 0, 655 and 1310, so each overlaps the next by 35,
  // and the last ends at 1310 + 690 = 2000. Depths step by 39 from rail to rail.
  const QxPoint at[] = {{0, 9, 7}, {655, 48, 7}, {1310, 87, 7}};
  for (long i = 0; i < 3; ++i) {
    const CPO_QX* frame = KessaChild(doors, "20." + std::to_string(i));
    EXPECT_EQ(frame->GetPos(), at[i]);
    EXPECT_EQ(frame->GetDim(), (QxPoint{690, 22, 1943}));
    EXPECT_EQ(frame->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "tuerrahmen");
  }
  EXPECT_FALSE(HasRedBox(doors, "50"));
}

TEST_F(DoorsProperty, RailDepthsFollowTheRailCode) {
  const struct {
    const char* rail;
    std::vector<double> depths;
  } cases[] = {{"2", {9, 48, 9, 48, 9, 48}}, {"3", {9, 48, 87, 48, 9, 48}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rail);
    CPO_QX* doors = Doors(4000, c.rail, "6");
    Run(doors);
    for (long i = 0; i < 6; ++i) EXPECT_EQ(KessaChild(doors, "20." + std::to_string(i))->GetPos().y, c.depths[i]);
  }
}

// Fixed widths of the door-frame objects take their place; with 4001194 the rest is spread over the other doors.
TEST_F(DoorsProperty, FixedWidthsAndTheSpreadRest) {
  const struct {
    long spread;
    double fixed;
    std::vector<double> widths;
    bool tooWide;
  } cases[] = {{1, 800, {800, 635, 635}, false}, {0, 800, {800, 690, 690}, true}, {1, 0, {690, 690, 690}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.spread) + " " + std::to_string(c.fixed));
    CPO_QX* doors = Doors(2000, "3", "3");
    // Spread 0 leaves the attribute absent rather than set to 0.
    if (c.spread != 0) doors->AddLong(ATTR_LONG_4001194, c.spread, true);
    CPO_QX* frameObject = Place(TYPEID_JT_TUERRAHMEN, "KS1", {800, 20, 1900}, doors);
    frameObject->AddDouble(ATTR_4001193, c.fixed, true);
    Run(doors);
    for (long i = 0; i < 3; ++i) EXPECT_EQ(KessaChild(doors, "20." + std::to_string(i))->GetDimX(), c.widths[i]);
    EXPECT_EQ(HasRedBox(doors, "50"), c.tooWide);
  }
}

// A count beyond the table builds nothing and keeps the cabinet's count; a choice that is no number counts 0.
TEST_F(DoorsProperty, ChoicesOutsideTheTable) {
  const struct {
    const char* choice;
    long cabinetCount;
  } cases[] = {{"100000", 2}, {"-1", 2}, {"x", 0}, {"0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    // The first run with choice "2" sets the cabinet's count to 2. The second run shows what the
    // new choice does to it.
    CPO_QX* doors = Doors(2000, "3", "2");
    Run(doors);
    doors->AddString(ATTR_STRING_4001005, c.choice, true);
    Run(doors);
    EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001118, -1), c.cabinetCount);
    EXPECT_TRUE(Frames(doors).empty());
    EXPECT_FALSE(HasRedBox(doors, "50"));
  }
}

}  // namespace
