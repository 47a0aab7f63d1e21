// Generated crown lines along an object's top front edge, and the pairing of left and right crown returns.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"

namespace {

class KranzGenline : public ::testing::Test {
 protected:
  void SetUp() override {
    // The object lies at x 300, yet the expected line points below are at or near x 0, so the line
    // is given in the object's own coordinates.
    object = scene.PlaceNamed("k1", CLASS_PLAIN_VOLUME, "_global", nullptr, {1000, 580, 2400}, {300, 0, 0});
    object->AddString(ATTR_MANUFACTURER, "kessa", true);
  }

  // EXPECT rather than ASSERT, so a wrong count still reaches at(0), which throws when no line
  // exists.
  const CGenLine& OnlyLine() const {
    EXPECT_EQ(object->GetGenLines().size(), 1u);
    return object->GetGenLines().at(0);
  }

  QxTestScene scene;
  CPO_QX* object = nullptr;
};

TEST_F(KranzGenline, CrownLineRunsAlongTheTopFrontEdgeBeyondBothEnds) {
  // Height 12, start overhang 20 and end overhang 30 give start x -20 and end x 1000 + 30 = 1030
  // at the top z 2400, with the depth point at the object's depth of 580.
  GetKessaUtil()->MakeGenline4Kranz(object, 12.0, 20.0, 30.0);
  const CGenLine& line = OnlyLine();
  EXPECT_EQ(line.start, (QxPoint{-20, 0, 2400}));
  EXPECT_EQ(line.end, (QxPoint{1030, 0, 2400}));
  EXPECT_EQ(line.depthPoint, (QxPoint{-20, 580, 2400}));
  EXPECT_EQ(line.switches, (std::array<long, 3>{1, 1, 1}));
  EXPECT_EQ(line.owner, object);
  EXPECT_EQ(line.ownerSwitch, 1);
  EXPECT_EQ(line.ownerClassId, TYPEID_GENLINE_KRANZ);
  EXPECT_EQ(line.values, (std::array<double, 6>{}));
  // The line's depth is 200, not the object's 580, unlike the tirn line below.
  EXPECT_EQ(line.depth, 200.0);
  EXPECT_EQ(line.height, 12.0);
  EXPECT_EQ(line.profileSwitch, 1);
  EXPECT_EQ(line.GetPolyIdGuid(), "KRANZ");
  EXPECT_EQ(line.GetManufacturer(), "kessa");
}

TEST_F(KranzGenline, CornerSegmentGivesTheSameLineForEitherSide) {
  // The side letter changes nothing in the points: both lines run from P5 to P6 with depth point
  // P8.
  GetKessaUtil()->MakeGenline4KranzEckSegment(object, 0.0, "L", 0.0, 0.0);
  GetKessaUtil()->MakeGenline4KranzEckSegment(object, 0.0, "R", 0.0, 0.0);
  ASSERT_EQ(object->GetGenLines().size(), 2u);
  const CGenLine& left = object->GetGenLines().at(0);
  const CGenLine& right = object->GetGenLines().at(1);
  EXPECT_EQ(left.start, object->GetP5());
  EXPECT_EQ(left.end, object->GetP6());
  EXPECT_EQ(left.depthPoint, object->GetP8());
  EXPECT_EQ(right.start, left.start);
  EXPECT_EQ(right.end, left.end);
  EXPECT_EQ(right.ownerClassId, TYPEID_GENLINE_KRANZ);
}

TEST_F(KranzGenline, TirnCrownLineTakesTheObjectsDepthAndTheCallersPolygon) {
  GetKessaUtil()->MakeGenline4TirnKranz(object, "TIRN_PP_7", 5.0, 0.0, 0.0);
  const CGenLine& line = OnlyLine();
  EXPECT_EQ(line.ownerClassId, TYPEID_GENLINE_TIRN_KRANZPP);
  // The tirn line takes the object's depth 580 and the polygon id given by the caller.
  EXPECT_EQ(line.depth, 580.0);
  EXPECT_EQ(line.height, 5.0);
  EXPECT_EQ(line.GetPolyIdGuid(), "TIRN_PP_7");
}

TEST_F(KranzGenline, NoObjectAddsNothingAndReportsNothing) {
  // Null objects must not touch the object of the fixture nor report anything.
  GetKessaUtil()->MakeGenline4Kranz(nullptr, 0.0, 0.0, 0.0);
  GetKessaUtil()->MakeGenline4KranzEckSegment(nullptr, 0.0, "L", 0.0, 0.0);
  GetKessaUtil()->MakeGenline4TirnKranz(nullptr, "X", 0.0, 0.0, 0.0);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  EXPECT_EQ(object->GetGenLines().size(), 0u);
}

TEST_F(KranzGenline, RightReturnPairsWithTheLeftReturnOfTheSameIndex) {
  std::vector<CPO_QX*> left;
  std::vector<CPO_QX*> right;
  for (int i = 0; i < 3; ++i) {
    left.push_back(scene.Place(CLASS_GEOMETRY_PART, "_global", object));
    left.back()->AddKey(KEY_4002023);
  }
  for (int i = 0; i < 2; ++i) {
    right.push_back(scene.Place(CLASS_GEOMETRY_PART, "_global", object));
    right.back()->AddKey(KEY_4002024);
  }
  // Pairing goes by index: left[i] pairs with right[i], the third left has no right, and a right
  // return has no pair of its own.
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(left[0]), right[0]);
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(left[1]), right[1]);
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(left[2]), nullptr);
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(right[0]), nullptr);
}

// The pairing as a walk of both full lists of returns: the right return at the position of the last left return
// with the object's GUID.
CPO_QX* PairByWalk(CPO_QX* object) {
  CPO_QX* root = GetQxMc()->PointerGetScenePointer();
  CSearchLOList leftReturns;
  leftReturns.SearchKey(root, KEY_4002023, CSearchLOList::kSearchBelow);
  CSearchLOList rightReturns;
  rightReturns.SearchKey(root, KEY_4002024, CSearchLOList::kSearchBelow);
  // Stays -1 for an object that is no left return, so it then pairs with nothing; a later match
  // overwrites an earlier one.
  long index = -1;
  for (long i = 0; i < leftReturns.GetLOCount(); ++i) {
    if (leftReturns.GetLO_(i)->GetGUID() == object->GetGUID()) index = i;
  }
  return index == -1 ? nullptr : rightReturns.GetLO_(index);
}

// Rows of crowned units with returns of either side, some without a partner, some nested below another piece, then
// returns placed, deleted and given or stripped of their key: every object pairs as the walk pairs it.
TEST_F(KranzGenline, PairingAnswersAsTheWalkOfBothListsThroughChanges) {
  // Three row objects with four units each give twelve units below the scene.
  std::vector<CPO_QX*> units;
  for (int row = 0; row < 3; ++row) {
    CPO_QX* rowObject = scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr);
    for (int i = 0; i < 4; ++i) units.push_back(scene.Place(CLASS_PLAIN_VOLUME, "_global", rowObject));
  }
  const auto addReturn = [&](CPO_QX* parent, long key) {
    CPO_QX* piece = scene.Place(CLASS_GEOMETRY_PART, "_global", parent);
    piece->AddKey(key);
    return piece;
  };
  // Unit i gets a left return unless i % 3 == 2 and a right return unless i % 4 == 1, nested one
  // level deeper when i % 5 == 0: unit 0 has both, the right one nested, unit 1 only a left, unit
  // 2 only a right.
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i % 3 != 2) addReturn(units[i], KEY_4002023);
    if (i % 4 != 1)
      addReturn(i % 5 == 0 ? scene.Place(CLASS_GEOMETRY_PART, "_global", units[i]) : units[i], KEY_4002024);
  }
  const auto expectSameAsWalk = [&](const std::string& step) {
    std::vector<CPO_QX*> all;
    // A std::function lets the lambda call itself to reach every depth of the tree.
    const std::function<void(CPO_QX*)> collect = [&](CPO_QX* node) {
      for (CPO_QX* child : node->Children()) {
        all.push_back(child);
        collect(child);
      }
    };
    collect(scene.root());
    for (CPO_QX* o : all) {
      // A failing ASSERT returns from the lambda only, and the message names the step and the
      // object.
      ASSERT_EQ(GetKessaUtil()->GetRetourenPaarRechts(o), PairByWalk(o)) << step << ": " << o->GetGUID();
    }
  };
  expectSameAsWalk("rows");
  addReturn(units[1], KEY_4002024);
  addReturn(units[0], KEY_4002023);
  expectSameAsWalk("returns added");
  CSearchLOList lefts;
  lefts.SearchKey(scene.root(), KEY_4002023, CSearchLOList::kSearchBelow);
  // Deletes the second left and the first right return, shifting all later indices in both lists.
  scene.mc().DeleteObject(lefts.GetLO_(1));
  CSearchLOList rights;
  rights.SearchKey(scene.root(), KEY_4002024, CSearchLOList::kSearchBelow);
  scene.mc().DeleteObject(rights.GetLO_(0));
  expectSameAsWalk("returns deleted");
  // Searched again so the indices refer to the returns left after the deletions.
  lefts.SearchKey(scene.root(), KEY_4002023, CSearchLOList::kSearchBelow);
  lefts.GetLO_(2)->DelKey(KEY_4002023);
  // Unit 5 itself now becomes a left return, not a piece below it.
  units[5]->AddKey(KEY_4002023);
  rights.SearchKey(scene.root(), KEY_4002024, CSearchLOList::kSearchBelow);
  rights.GetLO_(3)->DelKey(KEY_4002024);
  expectSameAsWalk("keys taken and given");
  // Deleting the row object of unit 4 removes the whole second row with its units and returns.
  scene.mc().DeleteObject(units[4]->GetParentLO());
  expectSameAsWalk("row deleted");
}

}  // namespace
