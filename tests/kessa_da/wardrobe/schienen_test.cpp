// The sliding-door rails: the roof-slope fitting count, the pitch the door parts read, and children the host
// refuses.
#include <cmath>
#include <limits>
#include <string>

#include "KessaWardrobeScene.h"
#include "objects/wardrobe/C_KESSA_SCHIENEN.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

TEST(RoofFittingCount, TwoUpTo2000ThenOneMoreForEachThousandBegun) {
  const struct {
    double width;
    long count;
  } cases[] = {{-500, 2},
               {0, 2},
               {1000, 2},
               {1000.5, 2},
               {2000, 2},
               {2000.5, 3},
               {2000.000001, 3},
               {2500, 3},
               {3000, 3},
               {3000.25, 4},
               {3001, 4},
               {3999.999999, 4},
               {4000, 4},
               {4000.001, 5},
               {1e6, 1000},
               {1e6 + 1, 1001},
               {1e20, 100000000000000000L},
               {std::nan(""), 2},
               {1e300, std::numeric_limits<long>::max()},
               {HUGE_VAL, std::numeric_limits<long>::max()}};
  for (const auto& c : cases) EXPECT_EQ(KessaRoofFittingCount(c.width), c.count) << c.width;
}

using KessaRails = KessaWardrobeTest;

TEST_F(KessaRails, LowLeftAndLowRightGiveTheirOwnPitchForOneSlope) {
  // A 45 degree roof over the rails from either side: the left formula gives the slope, the right one its own value.
  const struct {
    long lowPoint;
    double wall;
    const char* side;
    double pitch;
  } cases[] = {{8, 0, "L", 45.0}, {2, 2000, "R", 63.434948822922 - 31.0}};
  for (const auto& c : cases) {
    SetRoof({.type = 2,
             .lowPointType = c.lowPoint,
             .kneeHeight = 1200,
             .ridgeHeight = 2600,
             .depth = 1400,
             .wall = c.wall});
    CPO_QX* rails = Place("r", TYPEID_SCHIENEN, {2000, 600, 2000});
    Run(rails);
    EXPECT_EQ(rails->GetStringLocal(ATTR_STRING_4001134, ""), c.side);
    // In both cases attribute 4001135 is expected to equal the knee height of 1200.
    EXPECT_NEAR(rails->GetDoubleLocal(ATTR_DOUBLE_4001135, 0.0), 1200.0, 1e-6) << c.side;
    EXPECT_NEAR(rails->GetDoubleLocal(ATTR_DOUBLE_4001127, 0.0), c.pitch, 1e-6) << c.side;
    EXPECT_EQ(rails->GetLongLocal(ATTR_LONG_10704, 0), 1);
    // The rails are deleted so the next case's "r" is placed fresh under the new roof.
    scene.mc().DeleteObject(rails);
  }
}

TEST_F(KessaRails, AProbeMissingTheRoofWritesNeitherFreeLengthNorPitch) {
  // Turned so that the roof meets the top only behind the front edge: the probes along that edge miss it.
  SetRoof({.type = 2, .lowPointType = 8, .kneeHeight = 1200, .ridgeHeight = 2600, .depth = 1400, .wall = 0});
  CPO_QX* rails = Place("r", TYPEID_SCHIENEN, {2000, 600, 2000}, {1000, 0, 0});
  // Turned by 90 degrees, the front-edge probes no longer meet the roof.
  rails->SetRotZ(90);
  // A pitch of 30 set beforehand must survive the run, because a probe that misses writes no
  // pitch.
  rails->AddDouble(ATTR_DOUBLE_4001127, 30.0, true);
  Run(rails);
  EXPECT_EQ(rails->GetStringLocal(ATTR_STRING_4001134, ""), "L");
  EXPECT_FALSE(rails->ExistsDoubleLocal(ATTR_DOUBLE_4001135));
  EXPECT_EQ(rails->GetDoubleLocal(ATTR_DOUBLE_4001127, 0.0), 30.0);
}

TEST_F(KessaRails, AHugeWidthUnderARoofFallingBackOrdersItsFittingsAtOnce) {
  SetRoof({.type = 2, .lowPointType = 4, .kneeHeight = 1200, .ridgeHeight = 2600, .depth = 1400, .wall = 0});
  const struct {
    double width;
    long count;
  } cases[] = {{2500, 3}, {1e20, 100000000000000000L}};
  for (const auto& c : cases) {
    CPO_QX* rails = Place("r", TYPEID_SCHIENEN, {c.width, 600, 2000});
    Run(rails);
    const CPO_QX* fittings = KessaChild(rails, "105.12131");
    ASSERT_NE(fittings, nullptr) << c.width;
    // Every fitting is ordered on the one child "105.12131" as a quantity, not as separate parts.
    EXPECT_EQ(fittings->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "A0044/99DM");
    EXPECT_EQ(fittings->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), c.count) << c.width;
    scene.mc().DeleteObject(rails);
  }
}

TEST_F(KessaRails, RefusedPartsAreSkippedMissingContainersEndTheRun) {
  CPO_QX* rails = Place("r", TYPEID_SCHIENEN, {2000, 600, 2000});
  // Refusing parts 10 and 15 only leaves them out: body "10.0" reads "-" while the container, the
  // complete article number and child "103.12131" are still made.
  scene.faults().RefuseChild(rails, 10, 0);
  scene.faults().RefuseChild(rails, 15, 0);
  Run(rails);
  EXPECT_EQ(WardrobeBody(rails, "10.0"), "-");
  EXPECT_EQ(WardrobeBody(rails, "25.0"), "tuerencontainer");
  EXPECT_EQ(rails->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "VS10.LS20");
  EXPECT_NE(KessaChild(rails, "103.12131"), nullptr);

  // Placed 3000 along y so these rails are clear of the first ones.
  CPO_QX* without = Place("w", TYPEID_SCHIENEN, {2000, 600, 2000}, {0, 3000, 0});
  // Refusing the container 25 ends the run: container 20 is already made, but no complete article
  // number or child "103.12131" follows.
  scene.faults().RefuseChild(without, 25, 0);
  Run(without);
  EXPECT_EQ(WardrobeBody(without, "20.0"), "seitencontainer");
  EXPECT_EQ(without->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "");
  EXPECT_EQ(KessaChild(without, "103.12131"), nullptr);
}

TEST_F(KessaRails, RailsStillBeingDroppedInKeepTheirWidthBesideAnEndPanel) {
  // The panel starts at 2000.5, leaving a gap of 0.5 beside the 2000-wide rails.
  CPO_QX* panel = Place("e", TYPEID_ABSCHLUSSWANGE, {19, 600, 2000}, {2000.5, 0, 0});
  CPO_QX* rails = Place("r", TYPEID_SCHIENEN, {2000, 600, 2000});
  // The panel runs first, before the rails run.
  Run(panel);
  QxPickState::Get().SetInDropInBuffer(rails, true);
  // While in the drop-in buffer the rails keep their width; once out of it, the next run widens
  // them to 2000.5, closing the gap.
  Run(rails);
  EXPECT_EQ(rails->GetDimX(), 2000);
  QxPickState::Get().SetInDropInBuffer(rails, false);
  Run(rails);
  EXPECT_EQ(rails->GetDimX(), 2000.5);
}

TEST_F(KessaRails, DropGoesToTheWallThenToACabinetThenToTheDefaultPlacement) {
  CPO_QX* rails = Place("r", TYPEID_SCHIENEN, {2000, 600, 2000});
  QxPickState::Get().SetHit(nullptr);
  // Drop side 0 with no hit means no neighbour applies.
  GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, 0);
  double m[4][4];
  QxMatrix::Translation({100, 200, 0}).CopyTo(m);
  // The matrix's translation gives the target position; here the wall placement is not refused, so
  // the master drop is never called.
  EXPECT_TRUE(rails->SetAlignByDrop(0, m));
  EXPECT_EQ(rails->GetPosX(), 100);
  EXPECT_TRUE(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").empty());

  QxHostAnswers::Get().SetFor(rails, "SetAlignByDropAtWall", false);
  QxMatrix::Translation({300, 200, 0}).CopyTo(m);
  // Once the wall placement is refused, the master drop is called once and places the rails at
  // 300.
  EXPECT_TRUE(rails->SetAlignByDrop(0, m));
  EXPECT_EQ(rails->GetPosX(), 300);
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), 1u);

  QxHostAnswers::Get().SetFor(rails, "SetAlignByDrop_Masterpo", false);
  // When the master drop is refused as well, no placement is left, so the drop fails.
  EXPECT_FALSE(rails->SetAlignByDrop(0, m));
}

}  // namespace
