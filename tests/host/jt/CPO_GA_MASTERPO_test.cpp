// The base-and-attachment master's named side children and its right-neighbour test.
#include <gtest/gtest.h>

#include "JtTestScene.h"
#include "qx/jt/CPO_JT.h"

namespace {

TEST(GaMasterTest, NamedSidesAreBoardsOutsideTheFacesAndNachbarRechtsFollowsTheTable) {
  JtTestScene scene;
  auto* left = static_cast<CPO_GA_MASTERPO*>(scene.Own("L", JtTestScene::kGaMaster, nullptr, {600, 580, 2000}));
  auto* right =
      static_cast<CPO_GA_MASTERPO*>(scene.Own("R", JtTestScene::kGaMaster, nullptr, {600, 580, 2000}, {600, 0, 0}));
  // R stands at x = 600, flush with L's right face, so only L finds a right neighbour.
  scene.mc().Evaluate();
  EXPECT_TRUE(left->NachbarRechts());
  EXPECT_FALSE(right->NachbarRechts());

  left->SetAussenseitenStaerke(19.0);
  // With an outer thickness of 19, the left board sits outside L at x = −19, 19 wide and as high
  // as L.
  CPO_QX* leftSide = left->ErstelleSeiteLinks(2, 0, "GA_Seite_links", false);
  CPO_QX* rightSide = left->ErstelleSeiteRechts(3, 0, "GA_Seite_mitte", true);
  ASSERT_NE(leftSide, nullptr);
  ASSERT_NE(rightSide, nullptr);
  EXPECT_EQ(leftSide->GetParentLO(), left);
  EXPECT_EQ(leftSide->GetStringLocal(1000, ""), "GA_Seite_links");
  EXPECT_EQ(leftSide->GetPosX(), -19.0);
  EXPECT_EQ(leftSide->GetDimX(), 19.0);
  EXPECT_EQ(leftSide->GetDimZ(), 2000.0);
  EXPECT_EQ(rightSide->GetStringLocal(1000, ""), "GA_Seite_mitte");
  EXPECT_EQ(rightSide->GetPosX(), 600.0);

  // The same key pair gives the same child, renamed.
  EXPECT_EQ(left->ErstelleSeiteRechts(3, 0, "GA_Seite_rechts", false), rightSide);
  EXPECT_EQ(rightSide->GetStringLocal(1000, ""), "GA_Seite_rechts");
  const auto calls = scene.recorder().CallsNamed("ErstelleSeiteRechts");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"L", "3", "0", "GA_Seite_mitte", "1"}));
}

}  // namespace
