// The drop of the cross-line base-and-attachment units: the corrections after the host attached the unit to the hit,
// the depth alignment, the align table, the direct placement beside a sliding-door wardrobe and the corrections after
// the standard placement.
#include <gtest/gtest.h>

#include <string>

#include "GlobalScene.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

constexpr long kUnit = TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA;
constexpr long kElement = TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA;
constexpr long kLeft = CJtAlignAndDrop::kDropLeft;
constexpr long kRight = CJtAlignAndDrop::kDropRight;

struct DropCase {
  const char* what;
  long type;
  const char* formType;
  long hitType;
  const char* hitFormType;
  double hitHeight;
  long side;
  QxPoint expected;
  long placer = -1;
  QxPoint pick = {100, 50, 0};
  double hitRightOffset = -1;  // QX_CFT_CR of the hit; -1: none (its depth)
};

// Places the hit at the origin and the dropped object far from it, evaluates both (the dropped unit learns its side
// thicknesses), then drops.
class GaDropTest : public GlobalTest {
 protected:
  void Run(const DropCase& c, const std::string& program) {
    SCOPED_TRACE(c.what);
    CPO_QX* hit = Place(c.hitType, program, {c.hitType == kElement ? 500.0 : 600.0, 600, c.hitHeight});
    hit->F_SS(QX_CFT, c.hitFormType);
    CPO_QX* dropped = Place(c.type, program, {c.type == kElement ? 500.0 : 600.0, 600, 2000}, {5000, 3000, 0});
    dropped->F_SS(QX_CFT, c.formType);
    if (c.placer >= 0) dropped->AddLong(ATTR_PLACER_TYPE, c.placer, true);
    Pass();
    // The pass sets the connection offsets by the form type; a case may then give the hit its own.
    if (c.hitRightOffset >= 0) hit->F_SD(QX_CFT_CR, c.hitRightOffset);
    EXPECT_TRUE(Drop(dropped, hit, c.side, c.pick));
    EXPECT_EQ(dropped->GetPos().x, c.expected.x);
    EXPECT_EQ(dropped->GetPos().y, c.expected.y);
    scene.mc().DeleteObject(dropped);
    scene.mc().DeleteObject(hit);
  }
};

TEST_F(GaDropTest, AttachedUnitsCorrectTheHostsPlacementByWhatTheyStandBeside) {
  const DropCase cases[] = {
      {"unit right of an element of equal height", kUnit, "", kElement, "", 2000, kRight, {500 + 22, 0, 0}},
      {"unit right of a lower element", kUnit, "", kElement, "", 1800, kRight, {500 + 6, 0, 0}},
      {"unit of form 1 left of an element", kUnit, "1", kElement, "", 2000, kLeft, {-600, 6, 0}},
      {"unit of form 0 left of an element", kUnit, "0", kElement, "", 2000, kLeft, {-600 - 6, 0, 0}},
      {"unit right of a corner unit of form 2 with matching offsets",
       kUnit,
       "",
       kUnit,
       "2",
       2000,
       kRight,
       {600 + 19, 0, 0},
       -1,
       {100, 50, 0},
       600},
      {"element left of a unit of equal height", kElement, "", kUnit, "", 2000, kLeft, {-500 - 16, 0, 0}},
      {"element left of a lower unit", kElement, "", kUnit, "", 1800, kLeft, {-500 + 6, 0, 0}},
      {"element right of a unit", kElement, "", kUnit, "", 2000, kRight, {600 - 6, 0, 0}},
      {"depth aligned to the hit's right offset",
       kUnit,
       "",
       TYPEID_PO_GLOBAL_DREHTUERSCHRANK,
       "",
       2000,
       kRight,
       {600, 80, 0},
       -1,
       {100, 50, 0},
       520},
      {"no depth alignment from the hit's back half",
       kUnit,
       "",
       TYPEID_PO_GLOBAL_DREHTUERSCHRANK,
       "",
       2000,
       kRight,
       {600, 0, 0},
       0,
       {100, 300, 0},
       520},
  };
  for (const auto& c : cases) Run(c, "GA19");
}

TEST_F(GaDropTest, WithoutAttachmentTheUnitsStandBesideASlidingDoorWardrobeOrCorrectTheStandardPlacement) {
  QxHostAnswers::Get().Set("PlazierungDurchGrundAnbau", false);
  constexpr long kSliding = TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK;
  const DropCase cases[] = {
      {"unit left of it: outer side and strip", kUnit, "", kSliding, "", 2000, kLeft, {-600 - 35, 0, 0}},
      {"unit of form 6 right of it", kUnit, "6", kSliding, "", 2000, kRight, {600 + 35, 0, 0}},
      {"element right of it: its own outer side", kElement, "", kSliding, "", 2000, kRight, {600 + 25, 0, 0}},
      {"corner unit right of it: standard, then outer side and strip",
       kUnit,
       "2",
       kSliding,
       "",
       2000,
       kRight,
       {600 + 35, 0, 0}},
      {"corner unit left of it: along its depth", kUnit, "1", kSliding, "", 2000, kLeft, {-600, 35, 0}},
      {"corner unit beside a hinged-door wardrobe: no strip",
       kUnit,
       "2",
       TYPEID_PO_GLOBAL_DREHTUERSCHRANK,
       "",
       2000,
       kRight,
       {600 + 19, 0, 0}},
      {"corner element: the standard placement alone", kElement, "1", kSliding, "", 2000, kRight, {600, 0, 0}},
  };
  for (const auto& c : cases) Run(c, "ROFE");
}

TEST_F(GaDropTest, AlignTableRowPlacesTheUnitWhenItCannotAttach) {
  CPO_QX* hit = Place(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "GA19", {1000, 600, 2000}, {1000, 0, 0});
  CPO_QX* listed = Place(kUnit, "GA19", {600, 600, 2000}, {5000, 3000, 0}, {}, "AL5");
  CPO_QX* unlisted = Place(kUnit, "GA19", {600, 600, 2000}, {8000, 3000, 0}, {}, "AL6");
  EXPECT_TRUE(Drop(listed, hit, 0));
  EXPECT_EQ(listed->GetPos().x, 1100.0);
  EXPECT_EQ(listed->GetPos().y, -40.0);
  // No row for its article: beside the sliding-door wardrobe, on its base line at the pick point (no drop side).
  EXPECT_TRUE(Drop(unlisted, hit, 0, {300, 50, 0}));
  EXPECT_EQ(unlisted->GetPos().x, 1300.0);
  const auto calls = scene.recorder().CallsNamed("SetAlignByDropWithPositionFromAlignTable");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args[3], "11");
  EXPECT_EQ(calls[0].args[4], "GA19-align");
}

TEST_F(GaDropTest, AnAttachmentWithoutHitIsLeftAsTheHostMadeIt) {
  QxHostAnswers::Get().Set("PlazierungDurchGrundAnbau", true);
  for (const long type : {kUnit, kElement}) {
    SCOPED_TRACE(type);
    CPO_QX* dropped = Place(type, "GA19", {600, 600, 2000}, {5000, 3000, 0});
    dropped->AddLong(ATTR_PLACER_TYPE, 0, true);
    EXPECT_TRUE(Drop(dropped, nullptr, kRight));
    EXPECT_EQ(dropped->GetPos().x, 5000.0);
    EXPECT_EQ(dropped->GetPos().y, 3000.0);
  }
}

}  // namespace
