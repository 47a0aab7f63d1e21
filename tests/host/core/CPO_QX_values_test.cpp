/*
 * Tests how an object reads its values. Global reads look in the object, then its ancestors, then
 * the product data set on the host, then fall to the default. Feature reads convert between long,
 * double and string. Whole-number reads of huge doubles clamp to a long. A master class made
 * through a registered create and delete pair is the owning master of the objects below it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "QxTestScene.h"
#include "qx/core/QxString.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Product data that knows one attribute and one feature for every object.
class FixedProductValues : public IQxProductValues {
 public:
  // Only id 4001229 has a value here, so any other attribute read falls through to the caller's
  // default.
  std::optional<QxValue> AttributeFor(const CPO_QX&, long id) const override {
    if (id == 4001229) return QxValue{std::string("A1#1#0#-1#-1#-1")};
    return std::nullopt;
  }
  std::optional<QxValue> FeatureFor(const CPO_QX&, const std::string& name) const override {
    if (name == "FROM_DATA") return QxValue{7L};
    return std::nullopt;
  }
};

TEST(CPO_QXValues, GlobalReadsResolveOwnThenAncestorThenProductDataThenDefault) {
  QxTestScene scene;
  FixedProductValues data;
  scene.mc().SetProductValues(&data);
  CPO_QX* parent = scene.Place(30012);
  CPO_QX* child = scene.Place(30000, "_global", parent);
  parent->AddLong(10504, 3);
  parent->F_SS("QX_CFT", "5_L");

  // The child has no 10504 of its own, so the global read finds the parent's 3 while the local
  // read returns its default. Once the child adds 4, its own value wins over the parent's.
  EXPECT_EQ(child->GetLongGlobal(10504, 0), 3);
  EXPECT_EQ(child->GetLongLocal(10504, -1), -1);
  child->AddLong(10504, 4);
  EXPECT_EQ(child->GetLongGlobal(10504, 0), 4);
  EXPECT_EQ(child->F_GS("QX_CFT"), "5_L");
  EXPECT_FALSE(child->FeatureExistsFeatureLocal("QX_CFT"));
  EXPECT_EQ(child->GetStringGlobal(4001229, ""), "A1#1#0#-1#-1#-1");
  EXPECT_EQ(child->F_GL("FROM_DATA", 0), 7);
  // No level holds 99, so the read returns the default 1.5.
  EXPECT_EQ(child->GetDoubleGlobal(99, 1.5), 1.5);
  // The host keeps only a pointer to data, and data is declared after scene, so it is destroyed
  // first. Clearing the pointer here stops the scene from holding it past that.
  scene.mc().SetProductValues(nullptr);
}

TEST(CPO_QXValues, FeaturesConvertOnRead) {
  QxTestScene scene;
  CPO_QX* o = scene.Place(30012);
  o->F_SL("FN_KESSA_ABSCHR_FRONTAUFPR_D", 12);
  o->F_SD("W_D", 12.5);
  o->F_SS("N_S", "42");
  // A long written as 12 reads back as 12.0. A double of 12.5 reads as the long 12 and as the
  // string "12.5". The string "42" reads as a long. After the feature is deleted, the read returns
  // its default.
  EXPECT_EQ(o->F_GD("FN_KESSA_ABSCHR_FRONTAUFPR_D"), 12.0);
  EXPECT_EQ(o->F_GL("W_D"), 12);
  EXPECT_EQ(o->F_GS("W_D"), "12.5");
  EXPECT_EQ(o->F_GL("N_S"), 42);
  o->FeatureDelFeature("N_S");
  EXPECT_EQ(o->F_GL("N_S", -1), -1);
}

// A master class as a plug-in would derive it.
class TestMaster : public CPO_MASTERPO {};

int CreateTestMaster(CPO_QX** out, long, long) {
  *out = new TestMaster();
  return 1;
}
void DeleteTestMaster(CPO_QX* o) {
  delete o;
}

// A number read as a whole number keeps its whole part, clamped to the range of a long; NaN reads as 0.
TEST(CPO_QXValues, WholeNumberReadsOfHugeNumbersClamp) {
  // 9.2233720368547758e18 is 2^63, one past the largest long, so it clamps to kMax. Its negative
  // equals kMin exactly. -12.9 drops its fraction toward zero, giving -12.
  constexpr long kMax = std::numeric_limits<long>::max();
  constexpr long kMin = std::numeric_limits<long>::min();
  const struct {
    double written;
    long read;
  } cases[] = {{1e308, kMax},
               {-1e308, kMin},
               {std::numeric_limits<double>::infinity(), kMax},
               {std::nan(""), 0},
               {9.2233720368547758e18, kMax},
               {-9.2233720368547758e18, kMin},
               {-12.9, -12},
               {4000100.5, 4000100}};
  QxTestScene scene;
  CPO_QX* o = scene.Place(30012);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    o->F_SD("W_D", c.written);
    EXPECT_EQ(o->F_GL("W_D"), c.read);
    // Formatting a double with "%d" gives the same whole number as the feature read.
    EXPECT_EQ(Qx2StringFormat("%d", c.written), std::to_string(c.read));
  }
}

// The marker sits two levels below the master, and its owner is that master; a master is its own
// owner. The body has no master above it, so its owner is the group it was made under.
TEST(CPO_QXValues, OwningMasterIsNearestMasterElseNearestNonGenericObject) {
  QxTestScene scene;
  scene.mc().RegisterLibrary("m", CreateTestMaster, DeleteTestMaster);
  CPO_QX* master = scene.Place(1, "m");
  CPO_QX* position = scene.mc().CreateOrGetChildLO(1, 1, master, 30010, "_global");
  CPO_QX* marker = scene.mc().CreateOrGetChildLO(2, 1, position, 30013, "_global");
  EXPECT_TRUE(master->IsMasterPO());
  EXPECT_EQ(marker->GetPOFromLO(), master);
  EXPECT_EQ(master->GetPOFromLO(), master);

  CPO_QX* group = scene.Place(30012);
  CPO_QX* body = scene.mc().CreateOrGetChildLO(10, 0, group, 30000, "_global");
  EXPECT_EQ(body->GetPOFromLO(), group);
}

}  // namespace
