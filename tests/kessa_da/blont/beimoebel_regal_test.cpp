// The BLONT add-on shelf's Run: the numbers and the marker that removes an outdated complete article number, the two
// member values of the master base, the stacking data by side and the support test against a BLONT add-on cabinet
// below.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CPO_JT.h"

namespace {

// The ctp rows give the carcass, front and handle the finish numbers 800, 801 and 802, and
// BR-ausfuehrungen maps each to 4100800, 4100801 and 4100802; the shelf stores its finishes under
// these keys.
constexpr long kKorpusKey = 4100800;
constexpr long kFrontKey = 4100801;
constexpr long kGriffKey = 4100802;

// Program BR: front "hgweiss" of family "hg"; add-on article RA1 for R100 in that family, model RM for the three
// finishes "weiss", "hgweiss", "chrom".
const std::map<std::string, KessaTables> kData = {
    {"BR",
     {{"BR-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~800\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FRONT~~801\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFF~~802\n"},
      {"BR-ausfuehrungen", "800~4100800\n801~4100801\n802~4100802\n"},
      {"BR-progproperties", "4100801~hgweiss~~~~~hg\n"},
      {"BR-q-beimoebelartnr", "RA1~R100~hg\n"},
      {"BR-q-beimoebelmodellnr", "RM~weiss~hgweiss~chrom\n"}}},
};

// The shelf 1000 x 300 x 600 with its top at z = 992 over the middle of the cabinet's top.
constexpr double kShelfZ = 392.0;

class BlontRegal : public ::testing::Test {
 protected:
  BlontRegal() { RegisterKessaLibrary(scene.mc()); }

  // The finishes weiss, hgweiss and chrom match model row RM. Front hgweiss lies in family hg, so
  // R100 gives article RA1; a complete run therefore writes "RM.RA1". Align mode 20 is the
  // stacking mode these tests use; 0 is outside it.
  CPO_QX* Shelf(long alignMode, const char* side = nullptr, QxPoint pos = {0, 0, kShelfZ}) {
    CPO_QX* shelf = scene.Place(TYPEID_BLONT_BEIMOEBEL_REGAL, "kessa", nullptr, {1000, 300, 600}, pos);
    shelf->AddString(ATTR_PROGRAM_CODE, "BR", true);
    shelf->AddString(ATTR_ARTICLE_NO, "R100", true);
    shelf->AddString(kKorpusKey, "weiss", true);
    shelf->AddString(kFrontKey, "hgweiss", true);
    shelf->AddString(kGriffKey, "chrom", true);
    shelf->AddLong(ATTR_ALIGN_MODE, alignMode, true);
    // Side is written only when given, so a null side tests a shelf whose 10580 is absent, not one
    // set to empty.
    if (side != nullptr) shelf->AddString(ATTR_STRING_10580, side, true);
    return shelf;
  }

  // A cabinet standing on the floor at x, 800 high.
  CPO_QX* Cabinet(long typeId, double width, double x = 0) {
    // The cabinet's top is at 800. The default shelf's top is at 392 + 600 = 992, so the gap is
    // 992 - 800 = 192.
    return scene.Place(typeId, "kessa", nullptr, {width, 500, 800}, {x, 0, 0});
  }

  // The pairs are compared in the order CollectMembers gives them, so a change of order fails the
  // tests.
  static std::vector<std::pair<std::string, double>> Members(const CPO_QX* shelf) {
    std::vector<std::pair<std::string, double>> members;
    shelf->CollectMembers(members);
    return members;
  }

  // Red box "60" is the support test's flag for a shelf that nothing carries.
  static bool RedBox60(const CPO_QX* shelf) {
    for (const std::string& code : shelf->RedBoxes()) {
      if (code == "60") return true;
    }
    return false;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// In mode 0 the run writes the numbers, the body child 10.0 at the shelf's origin and the two
// member values. It makes no marker and records no diagnostics.
TEST_F(BlontRegal, ACompleteRunWritesTheNumbersAndTheTwoMemberValues) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  CPO_QX* shelf = Shelf(0);
  scene.mc().HostRun(shelf);
  EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "RM.RA1");
  EXPECT_EQ(KessaChild(shelf, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "R100");
  EXPECT_EQ(KessaChild(shelf, "10.0")->GetPos(), (QxPoint{0, 0, 0}));
  EXPECT_EQ(KessaChild(shelf, "1272.125"), nullptr);
  EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10647, -1), 0.0);
  EXPECT_EQ(Members(shelf),
            (std::vector<std::pair<std::string, double>>{{"memberDouble1", 30.0}, {"memberDouble2", 610.0}}));
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// "matt" has no property row, so no family and no article; "schwarz" matches no model row. Either
// way the stale "RM.RA1" written beforehand must be removed. The marker 1272.125 carries message
// "9" and the shelf's size, and the run still writes both members and stacking mode 2, because no
// side is set.
TEST_F(BlontRegal, AMissingNumberSetsTheMarkerAndRemovesTheOutdatedCompleteNumber) {
  const struct {
    long key;  // the finish changed to a value no query knows
    const char* value;
  } cases[] = {{kFrontKey, "matt"}, {kGriffKey, "schwarz"}};
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf(20);
    shelf->AddString(ATTR_COMPLETE_ARTICLE_NO, "RM.RA1", true);
    shelf->AddString(c.key, c.value, true);
    scene.mc().HostRun(shelf);
    EXPECT_FALSE(shelf->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO)) << c.value;
    const CPO_QX* marker = KessaChild(shelf, "1272.125");
    ASSERT_NE(marker, nullptr) << c.value;
    EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
    EXPECT_EQ(marker->GetDim(), (QxPoint{1000, 300, 600}));
    EXPECT_EQ(Members(shelf).size(), 2u) << "a run that made its marker goes on";
    EXPECT_EQ(shelf->GetLongLocal(ATTR_TETRIS_MODE, 0), 2);
  }
}

// When the host refuses the marker, the run stops before the members, the stacking data and the
// support test, and the child geometry part is never run.
TEST_F(BlontRegal, AMarkerTheHostRefusesEndsTheRun) {
  CPO_QX* shelf = Shelf(20);
  shelf->AddString(kFrontKey, "matt", true);
  scene.faults().RefuseChild(shelf, 1272, 125);
  CPO_QX* part = scene.Place(CLASS_GEOMETRY_PART, "_global", shelf, {10, 10, 10});
  scene.mc().HostRun(shelf);
  EXPECT_TRUE(Members(shelf).empty());
  EXPECT_FALSE(shelf->ExistsDoubleLocal(ATTR_DOUBLE_10700));
  EXPECT_FALSE(RedBox60(shelf));
  EXPECT_EQ(part->RunCounterGetCount(), 0);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// L and an absent side give code 2, R gives 1, and X gives no stacking data. The 10779 set
// beforehand is removed in every case.
TEST_F(BlontRegal, StackingModeWritesTheDataOfItsSide) {
  const struct {
    const char* side;  // null: 10580 not set
    long code;         // 0: no stacking data
  } cases[] = {{"L", 2}, {nullptr, 2}, {"R", 1}, {"X", 0}};
  for (const auto& c : cases) {
    const std::string id = c.side != nullptr ? c.side : "absent";
    CPO_QX* shelf = Shelf(20, c.side);
    shelf->AddLong(ATTR_LONG_10779, 5, true);
    // The reset keeps only this run's MakePolygons4Tetris calls.
    scene.recorder().Reset();
    scene.mc().HostRun(shelf);
    EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10700, -1), 0.0) << id;
    EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10701, -1), 0.0) << id;
    EXPECT_FALSE(shelf->ExistsLongLocal(ATTR_LONG_10779)) << id;
    const auto calls = scene.recorder().CallsNamed("MakePolygons4Tetris");
    if (c.code == 0) {
      EXPECT_FALSE(shelf->ExistsLongLocal(ATTR_TETRIS_MODE)) << id;
      EXPECT_FALSE(shelf->ExistsDoubleLocal(ATTR_TETRIS_VALUE_2)) << id;
      EXPECT_TRUE(calls.empty()) << id;
      EXPECT_TRUE(RedBox60(shelf)) << id << ": the support test still runs";
      continue;
    }
    EXPECT_EQ(shelf->GetLongLocal(ATTR_TETRIS_MODE, 0), c.code) << id;
    EXPECT_EQ(shelf->GetDoubleLocal(ATTR_TETRIS_MODE, 0), 929.0) << id;
    EXPECT_EQ(shelf->GetDoubleLocal(ATTR_TETRIS_VALUE_2, 0), 408.0) << id;
    ASSERT_EQ(calls.size(), 1u) << id;
    // The call carries the shelf's GUID, "7", the side code, the two stacking values 929 and 408,
    // three zeros and the shelf's size last.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{shelf->GetGUID(), "7", std::to_string(c.code), "929", "408", "0",
                                                       "0", "0", "1000", "300", "600"}))
        << id;
  }
}

// The cabinet must be a BLONT add-on cabinet at least 930 wide with align mode 0, and its top must
// lie 192 below the shelf's top after rounding. For example, shelfZ + 0.4 gives 192.4, which
// rounds to 192; shelfZ + 1 gives 193, which fails.
TEST_F(BlontRegal, OnlyAWideBlontCabinetExactlyBelowCarriesTheShelf) {
  const struct {
    const char* name;
    long type;  // 0: nothing below
    double width;
    long alignMode;
    double shelfZ;  // the cabinet's top lies shelfZ + 600 - 800 below the shelf's top
    bool carried;
  } cases[] = {
      {"1000 wide, 192 below", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 1000, 0, kShelfZ, true},
      {"930 wide", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 930, 0, kShelfZ, true},
      {"192.4 below rounds to 192", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 1000, 0, kShelfZ + 0.4, true},
      {"900 wide", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 900, 0, kShelfZ, false},
      {"align mode 120", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 1000, 120, kShelfZ, false},
      {"193 below", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 1000, 0, kShelfZ + 1, false},
      {"another add-on piece", TYPEID_BEIMOEBEL_REGALELEMENT, 1000, 0, kShelfZ, false},
      {"nothing within 500 below", 0, 0, 0, kShelfZ, false},
  };
  double x = 0;
  for (const auto& c : cases) {
    // The 5000 steps keep each case's cabinet out of the search below the other cases' shelves.
    x += 5000;  // each case apart from the others
    if (c.type != 0) Cabinet(c.type, c.width, x)->AddLong(ATTR_ALIGN_MODE, c.alignMode, true);
    CPO_QX* shelf = Shelf(20, "L", {x, 0, c.shelfZ});
    scene.mc().HostRun(shelf);
    EXPECT_EQ(RedBox60(shelf), !c.carried) << c.name;
  }
}

// Outside stacking mode the run casts no search ray at the cabinet below, writes no stacking data
// and raises no red box.
TEST_F(BlontRegal, OutsideStackingModeNoDataAndNoRay) {
  Cabinet(TYPEID_BLONT_BEIMOEBEL_SCHRANK, 1000);
  CPO_QX* shelf = Shelf(0);
  scene.mc().GetSearchLODistanceList().Reset();
  scene.mc().HostRun(shelf);
  EXPECT_EQ(scene.mc().GetSearchLODistanceList().GetLOCount(), 0);
  EXPECT_FALSE(shelf->ExistsDoubleLocal(ATTR_DOUBLE_10700));
  EXPECT_FALSE(shelf->ExistsLongLocal(ATTR_TETRIS_MODE));
  EXPECT_FALSE(RedBox60(shelf));
  EXPECT_TRUE(scene.recorder().CallsNamed("MakePolygons4Tetris").empty());
}

}  // namespace
