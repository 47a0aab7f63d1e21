// The crown outline and the lamp and lighting containers of cabinets and shelf units: counts and places, junction
// containers by the neighbours' crowns, the crown types' rail pieces, the outline lines, and the stop when the host
// refuses a container.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaCabinetScene.h"
#include "objects/cabinet/KessaKranzContainer.h"

namespace {

// The x positions of the containers under a main key, in sub-key order.
std::vector<double> ContainerXs(const CPO_QX* master, long mainKey) {
  std::vector<double> xs;
  // Only sub-keys 0 to 9 are probed, and gaps are skipped. The result is the list of positions
  // found, not their indices.
  for (long sub = 0; sub < 10; ++sub) {
    const CPO_QX* child = KessaChild(master, std::to_string(mainKey) + "." + std::to_string(sub));
    if (child != nullptr) xs.push_back(child->GetPosX());
  }
  return xs;
}

std::string GraphicOf(const CPO_QX* master, const std::string& pair) {
  const CPO_QX* child = KessaChild(master, pair);
  // A missing child and a child without a graphic name both give "", so the two compare alike.
  return child == nullptr ? "" : child->GetStringLocal(ATTR_GRAPHIC_NAME, "");
}

class KranzContainer : public ::testing::Test {
 protected:
  // The master has no parent, and only its width varies between tests.
  CPO_QX* Master(double width) { return scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {width, 600, 2000}); }

  static KessaCrownSituation Situation(const std::string& own, bool withCrown = true) {
    KessaCrownSituation s;
    s.withCrown = withCrown;
    s.ownCrown = own;
    // With row place "ZE" the straight outline has three lines and no returns at its ends (see the
    // outline test). The neighbours stay default-constructed unless a test sets them.
    s.rowPlace = "ZE";
    s.typeCode5 = "F";
    return s;
  }

  QxTestScene scene;
};

// The lamp x values split the width into equal gaps, one more than the lamp count, minus 25, which
// is half the lamp's width of 50. Cabinet 1000 gives 1000/4 = 250, so 225, 475 and 725. Cabinet
// 1001 gives 1001/6 = 166.833, so the first lamp is at 141.833. Shelf 1000 gives 1000/2 - 25 =
// 475.
TEST_F(KranzContainer, LampContainersSpreadOverTheWidth) {
  const struct {
    const char* name;
    const KessaCrownRules& rules;
    double width;
    std::vector<double> lamps;
  } cases[] = {
      {"cabinet 500", kKessaCabinetCrown, 500, {225}},
      {"cabinet 1000", kKessaCabinetCrown, 1000, {225, 475, 725}},
      {"cabinet 1001", kKessaCabinetCrown, 1001, {141.8333, 308.6667, 475.5, 642.3333, 809.1667}},
      {"shelf 1000", kKessaShelfCrown, 1000, {475}},
      {"shelf 1001", kKessaShelfCrown, 1001, {225.25, 475.5, 725.75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* master = Master(c.width);
    ASSERT_TRUE(MakeKessaCrownContainers(master, Situation("rect"), c.rules));
    const std::vector<double> xs = ContainerXs(master, 300);
    ASSERT_EQ(xs.size(), c.lamps.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.lamps[i], 1e-3);
    const CPO_QX* lamp = KessaChild(master, "300.0");
    EXPECT_EQ(lamp->GetDim(), (QxPoint{50, 50, 50}));
    // With a crown, lamps sit 55 in front of the carcass and 28 above its 2000 top.
    EXPECT_EQ(lamp->GetPos().y, -55);
    EXPECT_EQ(lamp->GetPos().z, 2028);
    EXPECT_EQ(GraphicOf(master, "300.0"), "LampenContainer");
    // Each width here gets as many lighting containers (key 400) as lamps.
    EXPECT_EQ(ContainerXs(master, 400).size(), c.lamps.size());
  }
}

TEST_F(KranzContainer, WithoutCrownLampsSitOnTheTopAndNoLightingComes) {
  CPO_QX* master = Master(1000);
  ASSERT_TRUE(MakeKessaCrownContainers(master, Situation("rect", false), kKessaCabinetCrown));
  // Without a crown the lamp moves to the carcass top at y 0 and z 2000.
  EXPECT_EQ(KessaChild(master, "300.0")->GetPos(), (QxPoint{225, 0, 2000}));
  EXPECT_TRUE(ContainerXs(master, 400).empty());
}

TEST_F(KranzContainer, LightingContainersAndTheNarrowCabinet) {
  CPO_QX* wide = Master(1000);
  ASSERT_TRUE(MakeKessaCrownContainers(wide, Situation("rect"), kKessaCabinetCrown));
  // The lighting x values step by 250, like the lamps, and the containers are 397 wide.
  EXPECT_EQ(ContainerXs(wide, 400), (std::vector<double>{51.5, 301.5, 551.5}));
  const CPO_QX* light = KessaChild(wide, "400.0");
  EXPECT_EQ(light->GetDim(), (QxPoint{397, 50, 28}));
  EXPECT_EQ(light->GetPos(), (QxPoint{51.5, -55, 2000}));
  EXPECT_EQ(GraphicOf(wide, "400.0"), "BeleuchtungsContainer");

  // At 399 wide there is still one lamp, but no lighting and no lighting junctions.
  CPO_QX* narrow = Master(399);
  ASSERT_TRUE(MakeKessaCrownContainers(narrow, Situation("rect"), kKessaCabinetCrown));
  EXPECT_EQ(ContainerXs(narrow, 300).size(), 1u);
  EXPECT_TRUE(ContainerXs(narrow, 400).empty());
  EXPECT_TRUE(ContainerXs(narrow, 450).empty());
}

TEST_F(KranzContainer, JunctionContainersFollowTheNeighbours) {
  const struct {
    const char* name;
    const KessaCrownRules& rules;
    KessaCrownNeighbour left;
    KessaCrownNeighbour right;
    // Sub-key 1 holds the left junction and sub-key 2 the right one. An empty list means no
    // junction on either side.
    std::vector<double> lampJunctions;   // (350, 1), (350, 2)
    std::vector<double> lightJunctions;  // (450, 1), (450, 2)
  } cases[] = {
      {"cabinet between rect crowns", kKessaCabinetCrown, {"rect"}, {"rect"}, {-33}, {-206.5}},
      {"cabinet beside corner crowns", kKessaCabinetCrown, {"ecks"}, {"ecks"}, {-33, 983}, {-206.5, 793.5}},
      {"cabinet beside diagonal crowns", kKessaCabinetCrown, {"diag"}, {"diag"}, {}, {}},
      {"shelf beside a shelf of other depth", kKessaShelfCrown, {"rega", true, false}, {}, {-25}, {-198.5}},
      {"shelf beside a lower shelf", kKessaShelfCrown, {"rega", false, true}, {}, {}, {}},
      {"shelf between cabinets",
       kKessaShelfCrown,
       {"rect", true, true},
       {"rect", true, true},
       {-25, 975},
       {-198.5, 801.5}},
      {"shelf before a deeper cabinet", kKessaShelfCrown, {"rect", true, false}, {"rect", true, false}, {}, {}},
      {"shelf before a shelf on the right", kKessaShelfCrown, {}, {"rega", true, true}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* master = Master(1000);
    // The crown is "rect" for rules with standardNeedsRectCrown set and "rega" otherwise. Here
    // that means "rect" for the cabinet rules and "rega" for the shelf rules.
    KessaCrownSituation s = Situation(c.rules.standardNeedsRectCrown ? "rect" : "rega");
    s.left = c.left;
    s.right = c.right;
    ASSERT_TRUE(MakeKessaCrownContainers(master, s, c.rules));
    EXPECT_EQ(ContainerXs(master, 350), c.lampJunctions);
    EXPECT_EQ(ContainerXs(master, 450), c.lightJunctions);
  }
}

TEST_F(KranzContainer, OtherCrownTypesGetTheirRailPieces) {
  // Every piece found must carry the master's dimensions and stand at its origin. Pieces are
  // compared in the master's child order. A diagonal crown with construction type QS_DT gets no
  // pieces.
  const struct {
    const char* own;
    const char* construction;
    std::vector<std::string> pieces;  // "pair=graphic"
  } cases[] = {
      {"redu", "", {"350.3=Lampenschiene_Redu_F", "450.3=Beleuchtungsschiene_Redu_F"}},
      {"ecks", "", {"360.0=Kranz_Zwischenstueck", "350.4=Lampenschiene_Eck", "450.4=Beleuchtungsschiene_Eck"}},
      {"diag", "ES_DIA", {"350.5=Lampenschiene_DIA", "450.5=Beleuchtungsschiene_DIA"}},
      {"diag", "ES_45", {"350.6=Lampenschiene_ES_45", "450.6=Beleuchtungsschiene_ES_45"}},
      {"diag", "QS_DT", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.own) + " " + c.construction);
    CPO_QX* master = Master(1000);
    KessaCrownSituation s = Situation(c.own);
    s.construction = c.construction;
    s.left.crown = "rect";
    ASSERT_TRUE(MakeKessaCrownContainers(master, s, kKessaCabinetCrown));
    std::vector<std::string> pieces;
    for (const CPO_QX* child : master->Children()) {
      // The master's GUID and one separator character are cut off, leaving the pair key, such as
      // "350.3".
      pieces.push_back(child->GetGUID().substr(master->GetGUID().size() + 1) + "=" +
                       child->GetStringLocal(ATTR_GRAPHIC_NAME, ""));
      EXPECT_EQ(child->GetDim(), master->GetDim());
      EXPECT_EQ(child->GetPos(), (QxPoint{}));
    }
    EXPECT_EQ(pieces, c.pieces);
  }
  // Without crown a corner crown gets its lamp rail only.
  CPO_QX* bare = Master(1000);
  ASSERT_TRUE(MakeKessaCrownContainers(bare, Situation("ecks", false), kKessaCabinetCrown));
  EXPECT_EQ(bare->GetChildCount(), 1);
  EXPECT_EQ(GraphicOf(bare, "350.4"), "Lampenschiene_Eck");
}

TEST_F(KranzContainer, ARefusedContainerStopsTheScheme) {
  CPO_QX* master = Master(1000);
  // Sub-key 1 of key 300, the second lamp, is refused. The lamp at 225 stays, the call answers
  // false, and no lighting containers follow.
  scene.faults().RefuseChild(master, 300, 1);
  EXPECT_FALSE(MakeKessaCrownContainers(master, Situation("rect"), kKessaCabinetCrown));
  EXPECT_EQ(ContainerXs(master, 300), (std::vector<double>{225}));
  EXPECT_TRUE(ContainerXs(master, 400).empty());
}

TEST_F(KranzContainer, StraightOutlineHasAReturnAtEachFreeEnd) {
  const struct {
    const char* place;
    std::size_t lines;
  } cases[] = {{"ZE", 3}, {"AE_L", 4}, {"AE_R", 4}, {"AE", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    CPO_QX* master = Master(1000);
    KessaCrownSituation s = Situation("rect");
    s.rowPlace = c.place;
    DrawKessaCrownOutline(*master, s, kKessaCabinetCrown);
    const auto& lines = master->Graphics().Items();
    ASSERT_EQ(lines.size(), c.lines);
    // Across all row places the three long lines reach 16 past each side, from -16 to 1016. Two
    // run at the 55 front offset, at z 2028 and 2012, and one at y 20. Each AE_L or AE_R end adds
    // one return line, and AE adds both.
    EXPECT_EQ(lines[0].points, (std::vector<QxPoint>{{-16, -55, 2028}, {1016, -55, 2028}}));
    EXPECT_EQ(lines[1].points, (std::vector<QxPoint>{{-16, -55, 2012}, {1016, -55, 2012}}));
    EXPECT_EQ(lines[2].points, (std::vector<QxPoint>{{-16, 20, 2012}, {1016, 20, 2012}}));
    for (const QxGraphicPrimitive& line : lines) EXPECT_EQ(line.style, (std::vector<double>{1, -11, -1}));
  }
  CPO_QX* leftEnd = Master(1000);
  KessaCrownSituation s = Situation("rect");
  s.rowPlace = "AE_L";
  DrawKessaCrownOutline(*leftEnd, s, kKessaCabinetCrown);
  // The left return runs at x -16 from the back line at y 20 to the front at y -55.
  EXPECT_EQ(leftEnd->Graphics().Items()[3].points, (std::vector<QxPoint>{{-16, 20, 2012}, {-16, -55, 2012}}));
}

TEST_F(KranzContainer, CabinetAddsItsOutlineShelfClearsFirst) {
  CPO_QX* cabinet = Master(1000);
  cabinet->Graphics().AddLine({0, 0, 0}, {1, 0, 0});
  DrawKessaCrownOutline(*cabinet, Situation("rect"), kKessaCabinetCrown);
  // The cabinet keeps its existing line and adds three, for four in all.
  EXPECT_EQ(cabinet->Graphics().Items().size(), 4u);

  CPO_QX* shelf = Master(1000);
  shelf->Graphics().AddLine({0, 0, 0}, {1, 0, 0});
  DrawKessaCrownOutline(*shelf, Situation("rega"), kKessaShelfCrown);
  const auto& lines = shelf->Graphics().Items();
  ASSERT_EQ(lines.size(), 3u);
  // The shelf clears its graphics before drawing. Its lines run from 0 to 1000, without the 16
  // overhang the cabinet has.
  EXPECT_EQ(lines[0].points, (std::vector<QxPoint>{{0, -55, 2028}, {1000, -55, 2028}}));

  // A cabinet draws only for straight and corner crowns.
  CPO_QX* diagonal = Master(1000);
  DrawKessaCrownOutline(*diagonal, Situation("diag"), kKessaCabinetCrown);
  EXPECT_TRUE(diagonal->Graphics().Items().empty());
}

TEST_F(KranzContainer, CornerOutlineRunsAlongTheBackAndTheRightSide) {
  CPO_QX* cabinet = Master(1000);
  cabinet->F_SD(QX_CFT_CL, 400.0);
  cabinet->F_SD(QX_CFT_CR, 500.0);
  KessaCrownSituation s = Situation("ecks");
  s.rowPlace = "AE";
  DrawKessaCrownOutline(*cabinet, s, kKessaCabinetCrown);
  const auto& lines = cabinet->Graphics().Items();
  // For an "ecks" crown at row place "AE" the outline has eight lines, four for each leg. The back
  // leg's 75 gap between y 220 and y 145 equals the straight outline's depth from -55 to 20.
  ASSERT_EQ(lines.size(), 8u);
  // Back leg: from 16 mm left of the carcass to the corner, 20 mm behind the left connection depth.
  EXPECT_EQ(lines[0].points, (std::vector<QxPoint>{{-16, 220, 2028}, {445, 220, 2028}}));
  EXPECT_EQ(lines[1].points, (std::vector<QxPoint>{{-16, 145, 2028}, {445, 145, 2028}}));
  EXPECT_EQ(lines[2].points, (std::vector<QxPoint>{{-16, 145, 2012}, {445, 145, 2012}}));
  EXPECT_EQ(lines[3].points, (std::vector<QxPoint>{{-16, 145, 2012}, {-16, 220, 2012}}));
  // Side leg: from the back to 16 mm before the front, 20 mm beside the right connection width.
  EXPECT_EQ(lines[4].points, (std::vector<QxPoint>{{520, 145, 2028}, {520, -16, 2028}}));
  // The side leg's front line closes from x 445, which is 520 - 75, to x 520.
  EXPECT_EQ(lines[7].points, (std::vector<QxPoint>{{445, -16, 2012}, {520, -16, 2012}}));
}

}  // namespace
