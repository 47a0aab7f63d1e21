// The cabinet form type's connection offsets of a master, filled by the master evaluation from the article table
// (base offsets) and the additional offsets 10565 (e1) and 10566 (e2).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

constexpr long kMasterType = TYPEID_BEIMOEBEL_SCHRANK;

// Table P1-ap gives each article a left and a right offset, with A0R having a zero right one;
// P1-artikelnummern holds the row for ASZ.
const KessaTables kProgramTables = {
    {"P1-ap",
     "A18~QX_CFT_CL~18\nA18~QX_CFT_CR~20\n"
     "A0R~QX_CFT_CL~18\nA0R~QX_CFT_CR~0\n"
     "ASZ~QX_CFT_CL~30\nASZ~QX_CFT_CR~32\n"},
    // The article the program table gives a 1000 x 600 x 2000 add-on cabinet.
    {"P1-artikelnummern", "ASZ~4000115~~900~1100~500~700~1900~2100\n"},
};

// The base offsets come from the ORG features and the others from QX_CFT_CL and QX_CFT_CR; a value
// is nullopt where the master has no such feature.
struct Offsets {
  std::optional<double> baseLeft, baseRight, left, right;
  friend bool operator==(const Offsets&, const Offsets&) = default;
};

// Lets gtest print a failing comparison, with - for an absent value.
void PrintTo(const Offsets& o, std::ostream* os) {
  const auto text = [](const std::optional<double>& v) { return v ? std::to_string(*v) : std::string("-"); };
  *os << "base " << text(o.baseLeft) << "/" << text(o.baseRight) << ", offsets " << text(o.left) << "/"
      << text(o.right);
}

class CftOffsets : public ::testing::Test {
 protected:
  // Stops the test when the test data reported errors, then registers the library with the scene's
  // evaluation.
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
  }

  // A new 1000 x 600 x 2000 master of the article with e1 = 1 and e2 = 2.
  CPO_QX* PlaceMaster(const std::string& article, const char* formType, const char* hinge,
                      QxPoint dim = {1000, 600, 2000}, long type = kMasterType) {
    CPO_QX* master = scene.Place(type, "kessa", nullptr, dim);
    master->AddString(ATTR_PROGRAM_CODE, "P1", true);
    master->AddString(ATTR_ARTICLE_NO, article, true);
    master->AddString(ATTR_HINGE_SIDE, hinge, true);
    master->AddDouble(ATTR_DOUBLE_10565, 1, true);
    master->AddDouble(ATTR_DOUBLE_10566, 2, true);
    // Without a form type QX_CFT stays unset, which leaves all four values absent.
    if (formType != nullptr) master->F_SS(QX_CFT, formType);
    return master;
  }

  static Offsets Read(const CPO_QX* master) {
    const auto feature = [master](const char* name) -> std::optional<double> {
      if (!master->FeatureExistsFeatureLocal(name)) return std::nullopt;
      return master->F_GD(name);
    };
    return {feature(FN_KESSA_CFT_CL_ORG_D), feature(FN_KESSA_CFT_CR_ORG_D), feature(QX_CFT_CL), feature(QX_CFT_CR)};
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}}};
};

// With A18 (18/20) and e1 = 1, e2 = 2, the expected values trace as follows: form 6 with hinge L
// or FL gives 18 + 2 = 20 left and 600 (the depth) right, and R or FR gives 600 and 20 + 2 = 22.
// 5_L gives 19 and 22, while 5_R and 2 give 20 and 21. Form 6 without a hinge, 0 and 2_ store only
// the base offsets.
TEST_F(CftOffsets, TheFormTypeAndHingeSideChooseTheOffsets) {
  const struct {
    const char* formType;
    const char* hinge;
    Offsets expected;
  } cases[] = {
      {nullptr, "L", {}},
      {"6", "FL", {18, 20, 20, 600}},
      {"6", "L", {18, 20, 20, 600}},
      {"6", "R", {18, 20, 600, 22}},
      {"6", "FR", {18, 20, 600, 22}},
      {"6", "", {18, 20, std::nullopt, std::nullopt}},
      {"5_L", "", {18, 20, 19, 22}},
      {"5_R", "", {18, 20, 20, 21}},
      {"2", "", {18, 20, 20, 21}},
      {"2_BS", "R", {18, 20, 20, 21}},
      {"0", "", {18, 20, std::nullopt, std::nullopt}},
      {"2_", "", {18, 20, std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("form type ") + (c.formType != nullptr ? c.formType : "none") + ", hinge " + c.hinge);
    CPO_QX* master = PlaceMaster("A18", c.formType, c.hinge);
    scene.mc().HostRun(master);
    EXPECT_EQ(Read(master), c.expected);
  }
}

// A0R's zero right offset makes the master read ASZ instead: base 30/32, offsets 30 + 2 = 32 and
// 32 + 1 = 33.
TEST_F(CftOffsets, AZeroTableOffsetIsReadAgainUnderTheArticleOfTheProgramTable) {
  CPO_QX* master = PlaceMaster("A0R", "2", "");
  scene.mc().HostRun(master);
  EXPECT_EQ(Read(master), (Offsets{30, 32, 32, 33}));
}

// At 1500 wide no base is stored, and the offsets are e2 and e1 alone, 2 and 1. With bases 10/11
// set beforehand, those stay and give 10 + 2 = 12 and 11 + 1 = 12.
TEST_F(CftOffsets, AZeroOffsetNeverBecomesABaseOffset) {
  // No article of the program table for this size, so the zero right offset stays.
  CPO_QX* fresh = PlaceMaster("A0R", "2", "", {1500, 600, 2000});
  scene.mc().HostRun(fresh);
  EXPECT_EQ(Read(fresh), (Offsets{std::nullopt, std::nullopt, 2, 1}));

  CPO_QX* earlier = PlaceMaster("A0R", "2", "", {1500, 600, 2000});
  earlier->F_SD(FN_KESSA_CFT_CL_ORG_D, 10);
  earlier->F_SD(FN_KESSA_CFT_CR_ORG_D, 11);
  scene.mc().HostRun(earlier);
  EXPECT_EQ(Read(earlier), (Offsets{10, 11, 12, 12}));
}

// With 10541 = 2 the preset 10/11 stay although A18 gives 18/20, and form 5_L yields 10 + 1 = 11
// and 11 + 2 = 13.
TEST_F(CftOffsets, FromAttribute10541Of2OnTheBaseOffsetsAreNoLongerRenewed) {
  CPO_QX* master = PlaceMaster("A18", "5_L", "");
  master->F_SD(FN_KESSA_CFT_CL_ORG_D, 10);
  master->F_SD(FN_KESSA_CFT_CR_ORG_D, 11);
  master->AddLong(ATTR_LONG_10541, 2, true);
  scene.mc().HostRun(master);
  EXPECT_EQ(Read(master), (Offsets{10, 11, 11, 13}));
}

// The three masters' twins: the global base-and-attachment master reads the hinge side saved in 10529, and neither
// global master reads a zero table offset again nor keeps it from becoming a base offset.
TEST_F(CftOffsets, TheGlobalTwinsDifferInHingeSideAndZeroOffsets) {
  // Every master gets hinge L and saved hinge R, so form 6 gives 20/600 where L is read and 600/22
  // for the global GA master. The global masters with A0R keep the zero: base 18/0, offsets 20 and
  // 0 + 1 = 1.
  const struct {
    const char* name;
    long type;
    const char* article;
    const char* formType;
    Offsets expected;
  } cases[] = {
      {"master, hinge side of 10503", kMasterType, "A18", "6", {18, 20, 20, 600}},
      {"global master, hinge side of 10503", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "A18", "6", {18, 20, 20, 600}},
      {"global GA master, hinge side of 10529", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "A18", "6", {18, 20, 600, 22}},
      {"master, zero offset read again", kMasterType, "A0R", "2", {30, 32, 32, 33}},
      {"global master, zero offset stored", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "A0R", "2", {18, 0, 20, 1}},
      {"global GA master, zero offset stored", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "A0R", "2", {18, 0, 20, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* master = PlaceMaster(c.article, c.formType, "L", {1000, 600, 2000}, c.type);
    master->AddString(ATTR_HINGE_SIDE_SAVED, "R", true);
    scene.mc().HostRun(master);
    EXPECT_EQ(Read(master), c.expected);
  }
}

}  // namespace
