// The common master evaluation: the guarded steps, and after them (also when an error was caught there) the size
// limits, size classes, roof-slope features, bounding cuboid, global article positions and recommended surcharge.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// An add-on cabinet: a master that evaluates through the common master evaluation.
constexpr long kMasterType = TYPEID_BEIMOEBEL_SCHRANK;

// The ctp rows give product division DIV1 and the recommended article REC1, and size limits per
// type code. T5's width maximum is 0, and T6 has none. The range tables give the classes: width S
// up to 600 and M from 600.5 to 1200, depth 40 and 60 split at 450/450.5, height N up to 2300 and
// H from 2300.5 to 2800, and an exact height class 2000 for 1999.5 to 2000.5.
const KessaTables kProgramTables = {
    {"P1-ctp",
     "*~CTP_KESSA_INFOKONSTANTE_S~PRODUKTSPARTE~~DIV1\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~AUFPREIS_EMPFOHLEN_ARTNR~4000115~REC1\n"
     "*~CTP_KESSA_ADD_DX_MIN_D~~T5~400\n"
     "*~CTP_KESSA_ADD_DX_MAX_D~~T5~0\n"
     "*~CTP_KESSA_ADD_DZ_MAX_D~~T5~2400\n"
     "*~CTP_KESSA_ADD_DZ_MIN_D~~T6~1800\n"
     "*~CTP_KESSA_ADD_DZ_MAX_D~~T6~2400\n"
     "*~CTP_KESSA_ADD_DY_MIN_D~~T6~300\n"
     "*~CTP_KESSA_ADD_DY_MAX_D~~T6~700\n"
     "*~CTP_KESSA_ADD_DX_MIN_D~~T6~400\n"},
    {"P1-dx_merkmal", "S~0~600\nM~600.5~1200\n"},
    {"P1-dy_merkmal", "40~0~450\n60~450.5~700\n"},
    {"P1-dz_merkmal", "N~0~2300\nH~2300.5~2800\n"},
    {"P1-dz_merkmal_genau", "2000~1999.5~2000.5\n"},
};
// Each range table is declared of kind BEREICH, under its suffix.
const KessaTables kGlobalTables = {
    {"tabellenarten", "-dx_merkmal~BEREICH\n-dy_merkmal~BEREICH\n-dz_merkmal~BEREICH\n-dz_merkmal_genau~BEREICH\n"},
};

// One article position: the sub key after "435435.", article number, quantity, kind and size. The
// defaulted equality needs C++20.
struct Position {
  long sub;
  std::string article;
  long quantity;
  long kind;
  QxPoint size;
  friend bool operator==(const Position&, const Position&) = default;
};

// Lets gtest print positions readably in failure messages.
void PrintTo(const Position& p, std::ostream* os) {
  *os << "(435435, " << p.sub << ") " << p.article << " x" << p.quantity << " kind " << p.kind << " " << p.size.x << "/"
      << p.size.y << "/" << p.size.z;
}

class MasterRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    master = PlaceMaster("m1", {1000, 600, 2000});
    ASSERT_NE(master, nullptr);
  }

  CPO_QX* PlaceMaster(const std::string& id, QxPoint dim) {
    CPO_QX* placed = scene.PlaceNamed(id, kMasterType, "kessa", nullptr, dim);
    // The guard keeps a failed placement from being dereferenced. SetUp asserts the result for the
    // default master.
    if (placed != nullptr) placed->AddString(ATTR_PROGRAM_CODE, "P1", true);
    return placed;
  }

  // Runs the host evaluation on the given object, or on the fixture's master when none is passed.
  void Evaluate(CPO_QX* object = nullptr) { scene.mc().HostRun(object != nullptr ? object : master); }

  // The article positions under a master, each with the sub key of its identity pair.
  std::vector<Position> Positions(const CPO_QX* owner = nullptr) const {
    if (owner == nullptr) owner = master;
    std::vector<Position> positions;
    for (const CPO_QX* child : owner->Children()) {
      if (child->GetTypeId() != CLASS_ARTICLE_POSITION) continue;
      const std::string prefix = owner->GetGUID() + "/435435.";
      // rfind(prefix, 0) == 0 tests that the GUID starts with the prefix.
      EXPECT_EQ(child->GetGUID().rfind(prefix, 0), 0u) << child->GetGUID();
      // std::stol throws on a sub key that does not start with a number, which fails the test.
      positions.push_back(
          {std::stol(child->GetGUID().substr(prefix.size())),
           child->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""),
           child->GetLongLocalTemp(ATTR_POS_QUANTITY, -1),
           child->GetLongLocalTemp(ATTR_POS_KIND, -1),
           {child->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), child->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1),
            child->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1)}});
      // Every position must carry its owner's size and sit at the origin.
      EXPECT_EQ(child->GetDim(), owner->GetDim());
      EXPECT_EQ(child->GetPos(), QxPoint{});
    }
    return positions;
  }

  bool HasBoundingCuboid(const CPO_QX* owner = nullptr) const {
    if (owner == nullptr) owner = master;
    if (!owner->IfIsKey(KEY_BOUNDING_CUBOID)) return false;
    for (const QxRecordedPolygon& polygon : owner->RecordedPolygons()) {
      // A bounding cuboid needs both the key and a polygon keyed "4001229" of kind 50010 with all
      // faces.
      if (polygon.key == "4001229" && polygon.kind == POLY_KIND_50010 && polygon.faceMask == POLY_ALL_FACES) {
        return true;
      }
    }
    return false;
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}, {"_global", kGlobalTables}}};
  CPO_QX* master = nullptr;
};

// A record has six fields: article, quantity, kind, then width, depth and height, where -1 takes
// the master's size on that axis. So "A1#2#0#-1#500#-1" gives 1000/500/2000. The sub key is the
// index of the record's first field plus one: 1, 7, 13. Fields missing from a short record read as
// 0, not as the master's size.
TEST_F(MasterRun, MakesOneArticlePositionPerRecordOfTheGlobalPositionList) {
  const struct {
    const char* name;
    const char* list;
    std::vector<Position> expected;
  } cases[] = {
      {"one record", "A1#2#0#-1#500#-1", {{1, "A1", 2, 0, {1000, 500, 2000}}}},
      {"two records",
       "A1#2#0#-1#500#-1#B7#1#1#300#-1#250",
       {{1, "A1", 2, 0, {1000, 500, 2000}}, {7, "B7", 1, 1, {300, 600, 250}}}},
      {"empty list", "", {}},
      // A short last record is still an order line; the fields it lacks read as 0.
      {"short last record",
       "GP-A#2#0#-1#300#-1#GP-B#1#1#10#20#30#GP-C#3",
       {{1, "GP-A", 2, 0, {1000, 300, 2000}}, {7, "GP-B", 1, 1, {10, 20, 30}}, {13, "GP-C", 3, 0, {0, 0, 0}}}},
      {"record of its article number alone",
       "A1#2#0#-1#500#-1#B7",
       {{1, "A1", 2, 0, {1000, 500, 2000}}, {7, "B7", 0, 0, {0, 0, 0}}}},
      // The empty field after a trailing separator is a first field too.
      {"trailing separator", "A1#2#0#-1#500#-1#", {{1, "A1", 2, 0, {1000, 500, 2000}}, {7, "", 0, 0, {0, 0, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own master, named after the case, so positions from earlier cases can't
    // mix in.
    CPO_QX* listed = PlaceMaster(c.name, {1000, 600, 2000});
    listed->AddString(ATTR_GLOBAL_POSITION_LIST, c.list, true);
    Evaluate(listed);

    EXPECT_EQ(Positions(listed), c.expected);
    EXPECT_TRUE(HasBoundingCuboid(listed));
    EXPECT_EQ(listed->GetStringLocal(ATTR_RECOMMENDED_ARTICLE, ""), "REC1");
  }
  // None of the cases may produce a diagnostic.
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(MasterRun, ARepeatedPassUpdatesTheSamePositions) {
  master->AddString(ATTR_GLOBAL_POSITION_LIST, "A1#2#0#-1#500#-1", true);
  Evaluate();
  // KessaChild looks the position up by its sub key under the master.
  const CPO_QX* first = KessaChild(master, "435435.1");
  ASSERT_NE(first, nullptr);

  master->AddString(ATTR_GLOBAL_POSITION_LIST, "A2#3#0#-1#500#-1", true);
  Evaluate();
  // The same child object is reused, and its article and quantity are overwritten.
  EXPECT_EQ(KessaChild(master, "435435.1"), first);
  EXPECT_EQ(Positions(), (std::vector<Position>{{1, "A2", 3, 0, {1000, 500, 2000}}}));
}

TEST_F(MasterRun, APositionTheHostRefusesEndsThePassWithoutRecommendation) {
  master->AddString(ATTR_GLOBAL_POSITION_LIST, "A1#2#0#-1#500#-1#B7#1#1#300#-1#250#C3#1#0#-1#-1#-1", true);
  // The refused record 7 stops the list, so C3 at sub key 13 is never made. The bounding cuboid is
  // still added and no diagnostic is produced.
  scene.faults().RefuseChild(master, 435435, 7);
  Evaluate();

  EXPECT_EQ(Positions(), (std::vector<Position>{{1, "A1", 2, 0, {1000, 500, 2000}}}));
  EXPECT_TRUE(HasBoundingCuboid());
  EXPECT_FALSE(master->ExistsStringLocal(ATTR_RECOMMENDED_ARTICLE));
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(MasterRun, GuardedStepsSetTheHeightAndDivisionAndRunTheHostEvaluation) {
  master->F_SS(FN_QX_PROG_FOR_CALC_ADDON_S, "P9");
  Evaluate();

  // The add-on program feature is removed by the run. Without any roof, the lowest height is the
  // object height of 2000.
  EXPECT_FALSE(master->FeatureExistsFeatureLocal(FN_QX_PROG_FOR_CALC_ADDON_S));
  EXPECT_EQ(master->F_GD(FN_KESSA_PO_LOWEST_DZ_D), 2000);
  EXPECT_EQ(master->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S), "DIV1");
  EXPECT_EQ(scene.recorder().CallsNamed("CPO_MASTERPO::Run").size(), 1u);
  const auto written = scene.recorder().CallsNamed("ApTable_WriteInfoValuesToVariableIndex");
  ASSERT_EQ(written.size(), 1u);
  // Exactly one write of the info values, with the object id "m1" and the values "5", "2" and "1".
  EXPECT_EQ(written[0].args, (std::vector<std::string>{"m1", "5", "2", "1"}));
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(MasterRun, AnErrorOfTheHostEvaluationIsReportedOnceAndTheLaterStepsStillWrite) {
  master->AddString(ATTR_TYPE_CODE_5, "T5", true);
  master->AddString(ATTR_GLOBAL_POSITION_LIST, "A1#2#0#-1#500#-1", true);
  // Making the host Run throw is meant to show which steps are skipped and which still run after
  // the catch.
  scene.faults().RaiseIn("CPO_MASTERPO::Run");
  Evaluate();

  const auto& diagnostics = scene.recorder().Diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].line, 15);
  EXPECT_EQ(diagnostics[0].handler, 46);
  EXPECT_EQ(diagnostics[0].method, "C_KESSA_MASTERPO::Run");
  EXPECT_EQ(scene.recorder().Trace().back().args,
            (std::vector<std::string>{"15", "46", "C_KESSA_MASTERPO::Run", "-1", ""}));
  // The info-value write, one of the guarded steps, does not happen after the error.
  EXPECT_TRUE(scene.recorder().CallsNamed("ApTable_WriteInfoValuesToVariableIndex").empty());

  // The later steps still write. Width minimum 400 comes from type code T5, and the width class is
  // M because 1000 lies in 600.5–1200. The front height is 2000, the roof-distance feature exists,
  // and the cuboid, the one position and REC1 are present.
  EXPECT_EQ(master->GetDoubleLocal(ATTR_DOUBLE_10490, 0), 400);
  EXPECT_EQ(master->F_GS(FN_KESSA_DX_MERKMAL_S), "M");
  EXPECT_EQ(master->F_GD(FN_BG_FRONTHOEHE_DACHSCHR_D), 2000);
  EXPECT_TRUE(master->FeatureExistsFeatureLocal(FN_ABSTAND_OBERBODEN_DACHSCHRAEGE_D));
  EXPECT_TRUE(HasBoundingCuboid());
  EXPECT_EQ(Positions().size(), 1u);
  EXPECT_EQ(master->GetStringLocal(ATTR_RECOMMENDED_ARTICLE, ""), "REC1");
}

TEST_F(MasterRun, RoofSlopeDistanceAndLowestHeightFollowTheRoofSituation) {
  // Height 2400 (corner 5 at 2400); heights 31002 = 1500, 31003 = 2000, 31005 = 1800.
  const struct {
    long lowPoint;  // 31001
    long roofType;  // 31000
    double slope;
    double lowest;
  } cases[] = {
      {2, 1, 200, 400},  {2, 7, 200, 400},   {8, 2, -200, 900}, {4, 1, -200, 600},
      {4, 2, -200, 400}, {4, 3, -200, 2400}, {-1, -1, 0, 2400}, {6, 1, 0, 2400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("31001 = " + std::to_string(c.lowPoint) + ", 31000 = " + std::to_string(c.roofType));
    CPO_QX* roofed = PlaceMaster("", {1000, 600, 2400});
    roofed->AddLong(ATTR_ROOF_31001, c.lowPoint, true);
    roofed->AddLong(ATTR_ROOF_31000, c.roofType, true);
    roofed->AddDouble(ATTR_ROOF_31002, 1500, true);
    roofed->AddDouble(ATTR_ROOF_31003, 2000, true);
    roofed->AddDouble(ATTR_ROOF_31005, 1800, true);
    // Attribute 10541 is 9 in every case, above the threshold that the next test checks at 8.
    roofed->AddLong(ATTR_LONG_10541, 9, true);
    Evaluate(roofed);

    EXPECT_DOUBLE_EQ(roofed->F_GD(FN_ABSTAND_OBERBODEN_DACHSCHRAEGE_D), c.slope);
    EXPECT_DOUBLE_EQ(roofed->F_GD(FN_KESSA_PO_LOWEST_DZ_D), c.lowest);
    for (const char* feature : {FN_BG_MITTEL_SEITENHOEHE_DACHSCHR_D, FN_BG_AS_LINKS_SEITENHOEHE_DACHSCHR_D,
                                FN_BG_AS_RECHTS_SEITENHOEHE_DACHSCHR_D, FN_BG_FRONTHOEHE_DACHSCHR_D}) {
      // A negative roof type sets all four height features to the object height of 2400. Any other
      // roof type leaves them unwritten.
      if (c.roofType < 0) {
        EXPECT_EQ(roofed->F_GD(feature), 2400) << feature;
      } else {
        EXPECT_FALSE(roofed->FeatureExistsFeatureLocal(feature)) << feature;
      }
    }
  }
}

TEST_F(MasterRun, TheLowestHeightStaysTheObjectHeightUnlessAttribute10541IsAbove8) {
  master->AddLong(ATTR_ROOF_31001, 2, true);
  master->AddLong(ATTR_ROOF_31000, 1, true);
  master->AddDouble(ATTR_ROOF_31003, 1800, true);
  // At 8, the roof heights are ignored and the lowest height stays the object height of 2000.
  master->AddLong(ATTR_LONG_10541, 8, true);
  Evaluate();
  EXPECT_EQ(master->F_GD(FN_KESSA_PO_LOWEST_DZ_D), 2000);
}

TEST_F(MasterRun, TheFirstPositiveMaximumHeightIsKept) {
  // Without a maximum height, nothing is stored.
  Evaluate();
  EXPECT_FALSE(master->FeatureExistsFeatureLocal(FN_KESSA_DIMZ_MAX_ORGI_D));

  master->AddDouble(ATTR_DIM_Z_MAX, 2360, true);
  Evaluate();
  EXPECT_EQ(master->F_GD(FN_KESSA_DIMZ_MAX_ORGI_D), 2360);

  // A later, larger maximum height does not replace the 2360 stored first.
  master->AddDouble(ATTR_DIM_Z_MAX, 2500, true);
  Evaluate();
  EXPECT_EQ(master->F_GD(FN_KESSA_DIMZ_MAX_ORGI_D), 2360);
}

TEST_F(MasterRun, OnlyPositiveSizeLimitsOfTheTypeCodeAreWritten) {
  const struct {
    const char* typeCode;
    // Width, depth and height limits 10490 to 10495; none where the attribute stays as it was.
    std::optional<double> limits[6];
  } cases[] = {
      {"T5", {400, 1234, std::nullopt, std::nullopt, std::nullopt, 2400}},
      {"T6", {400, 1234, 300, 700, 1800, 2400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeCode);
    CPO_QX* limited = PlaceMaster(c.typeCode, {1000, 600, 2000});
    limited->AddString(ATTR_TYPE_CODE_5, c.typeCode, true);
    // 10491 is preset to 1234, so a case expecting 1234 shows that this limit was left alone. T5's
    // width maximum of 0 and T6's missing row both do that.
    limited->AddDouble(ATTR_DOUBLE_10491, 1234, true);
    Evaluate(limited);

    // The loop assumes the ids 10490 to 10495 are consecutive; the index into limits is id −
    // 10490.
    for (long id = ATTR_DOUBLE_10490; id <= ATTR_DOUBLE_10495; ++id) {
      const std::optional<double>& expected = c.limits[id - ATTR_DOUBLE_10490];
      EXPECT_EQ(limited->ExistsDoubleLocal(id), expected.has_value()) << id;
      if (expected) {
        EXPECT_EQ(limited->GetDoubleLocal(id, 0), *expected) << id;
      }
    }
  }
}

TEST_F(MasterRun, AProgramWithoutDivisionKeepsTheEarlierOne) {
  // Program P0 has no tables, so no division is found.
  master->AddString(ATTR_PROGRAM_CODE, "P0", true);
  master->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, "EARLIER");
  Evaluate();
  EXPECT_EQ(master->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S), "EARLIER");
}

// The first case gives M, 60, N and exact class 2000. In the second, the depth 400 from attribute
// 10551 overrides the object's 600 and gives 40, and 2400 gives H with no exact class. The third
// case lies outside every range and stores empty strings, which the "?" default tells apart from a
// missing feature.
TEST_F(MasterRun, SizeClassesComeFromTheRangeTablesAndAreStoredAlsoWhenEmpty) {
  const struct {
    const char* name;
    QxPoint dim;
    std::optional<double> depth10551;
    const char* dx;
    const char* dy;
    const char* dz;
    const char* dzExact;
  } cases[] = {
      {"depth from the object", {1000, 600, 2000}, std::nullopt, "M", "60", "N", "2000"},
      {"depth from attribute 10551", {500, 600, 2400}, 400.0, "S", "40", "H", ""},
      {"outside every range", {5000, 900, 3000}, std::nullopt, "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same master is reused for each case with a new size.
    master->SetDim(c.dim);
    if (c.depth10551) master->AddDouble(ATTR_DOUBLE_10551, *c.depth10551, true);
    Evaluate();
    EXPECT_EQ(master->F_GS(FN_KESSA_DX_MERKMAL_S, "?"), c.dx);
    EXPECT_EQ(master->F_GS(FN_KESSA_DY_MERKMAL_S, "?"), c.dy);
    EXPECT_EQ(master->F_GS(FN_KESSA_DZ_MERKMAL_S, "?"), c.dz);
    EXPECT_EQ(master->F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, "?"), c.dzExact);
    // Removing 10551 keeps the second case's depth from carrying over into the third.
    master->DelDouble(ATTR_DOUBLE_10551);
  }
}

}  // namespace
