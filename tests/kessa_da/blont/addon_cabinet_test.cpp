// The BLONT add-on cabinet: the hinge side it keeps, the support from a shelf element or chest-wardrobe combination
// below, the optional feet, the numbers by the search tags and the marker without them, and its drop, which the add-on
// shelf shares outside stacking mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "BlontAddonScene.h"
#include "qx/core/CPO_QX.h"

namespace {

// FRONT_SUFFIX gives "hgweiss" the suffix "_hg". FUSS_OPTIONAL lists the foot numbers for article
// S-FUSS, and FUSS60 and FUSS70 raise the body by 60 and 70. Only FUSS60 has a foot article, FA60.
// The tagged articles S-KF, S-KAL and S-FR select the model or article search; the -q- rows give
// the numbers BA, BM, MKF and AF.
const BlontRows kRows = {
    {"-ctp",
     "*~CTP_KESSA_INFOKONSTANTE_S~FRONT_SUFFIX~hgweiss~_hg\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~FUSS_OPTIONAL~S-FUSS~7001#abc#-5#0#7002\n"
     "*~CTP_KESSA_INFOKONSTANTE_D~FUSS_OPTIONAL_ZUSATZ_DZ~FUSS60~60\n"
     "*~CTP_KESSA_INFOKONSTANTE_D~FUSS_OPTIONAL_ZUSATZ_DZ~FUSS70~70\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~FUSS60~S1~FA60\n"
     "S-KF~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT\n"
     "S-KAL~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KALVET\n"
     "S-FR~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~FRONT\n"},
    {"-q-beimoebelartnr", "BA~*~hg\n"},
    {"-q-beimoebelmodellnr", "BM~weiss~hgweiss~chrom\n"},
    {"-q-modellnr", "MKF~weiss~hgweiss\n"},
    {"-q-artnr", "AF~S-FR~hgweiss\n"},
};

// The add-on cabinet is 1200 wide, 450 deep and 600 high.
constexpr QxPoint kCabinetSize{1200, 450, 600};

class BlontAddonCabinet : public BlontAddonScene {
 protected:
  BlontAddonCabinet() : BlontAddonScene(kRows) {}

  CPO_QX* Cabinet(const std::string& id, double x, double z = 0.0, const std::string& article = "S1") {
    return Place(id, TYPEID_BLONT_BEIMOEBEL_SCHRANK, article, kCabinetSize, {x, 0, z});
  }
  // This dereferences the body "10.0" without a null check.
  static double BodyZ(const CPO_QX* cabinet) { return KessaChild(cabinet, "10.0")->GetPosZ(); }
};

// A piece below the cabinet: its type, where it starts along the cabinet's width and how wide it is, and its depth
// half (0 front, 1 back; -1 the whole depth).
struct Support {
  long type;
  double from;
  double width;
  // -1 fills the whole 450 depth; 0 or 1 place a 225-deep piece in the front or back half.
  int half = -1;
};

// Worked widths: 0-1195 leaves 5 mm uncovered, so no box. 0-600 plus 600-1100 leaves 100 mm, so
// "49". A piece from -30 spanning 1220 ends at 1190 and is counted from 0, leaving 10 mm, so no
// box. Front and back pieces both over 0-600 count 600 once, leaving 600, so "49". A BLONT cabinet
// below carries nothing: no box, no lowering, but it still has a row in "Nachbarn_Unten".
TEST_F(BlontAddonCabinet, PiecesBelowCarryTheWholeWidthOrRaiseRedBox49) {
  const struct {
    const char* name;
    std::vector<Support> below;
    bool redBox;
    double bodyZ;
  } cases[] = {
      {"a shelf element up to 1195", {{TYPEID_BEIMOEBEL_REGALELEMENT, 0, 1195}}, false, -20},
      {"two chest-wardrobes 0-600 and 600-1100",
       {{TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, 0, 600}, {TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, 600, 500}},
       true,
       -20},
      {"a contact from -30 counts from 0", {{TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, -30, 1220}}, false, -20},
      {"a contact beyond the width counts up to it", {{TYPEID_BEIMOEBEL_REGALELEMENT, 0, 1300}}, false, -20},
      {"two contacts over 0-600 count 600",
       {{TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, 0, 600, 0}, {TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, 0, 600, 1}},
       true,
       -20},
      {"other types carry nothing", {{TYPEID_BLONT_BEIMOEBEL_SCHRANK, 0, 600}}, false, 0},
  };
  std::vector<CPO_QX*> cabinets;
  double x = 0.0;
  for (const auto& c : cases) {
    x += 5000.0;
    int n = 0;
    for (const Support& s : c.below) {
      const double depth = s.half < 0 ? 450.0 : 225.0;
      // The back half starts halfway through the cabinet's 450 depth.
      const double y = s.half == 1 ? 225.0 : 0.0;
      scene.PlaceNamed(std::string(c.name) + " below " + std::to_string(n++), s.type, "kessa", nullptr,
                       {s.width, depth, 400}, {x + s.from, y, 0});
    }
    // The cabinet stands at z 400, on top of the 400-high pieces below.
    cabinets.push_back(Cabinet(c.name, x, 400));
  }
  Pass();
  for (std::size_t i = 0; i < cabinets.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cabinets[i]->RedBoxes(), cases[i].redBox ? std::vector<std::string>{"49"} : std::vector<std::string>{});
    EXPECT_EQ(BodyZ(cabinets[i]), cases[i].bodyZ);
    // There is one neighbour row per piece below, whatever its type.
    EXPECT_EQ(cabinets[i]->GetTableContainer().GetTablePointer("Nachbarn_Unten")->GetRowCount(),
              static_cast<long>(cases[i].below.size()));
  }
}

// The foot option raises the body by its height: 60 on the floor, 60 - 20 = 40 when lowered into a
// shelf element, and 70 for FUSS70. Only FUSS60 finds a foot article, so only that cabinet gets
// the order child "345.7653", with FA60, quantity 1 and the cabinet's 1200 width.
TEST_F(BlontAddonCabinet, TheFootOptionRaisesTheBodyAndOrdersItsFoot) {
  CPO_QX* onFloor = Cabinet("floor", 0);
  onFloor->AddString(ATTR_FOOT_OPTION, "FUSS60", true);
  scene.PlaceNamed("shelf element", TYPEID_BEIMOEBEL_REGALELEMENT, "kessa", nullptr, {1200, 450, 400}, {5000, 0, 0});
  CPO_QX* inShelf = Cabinet("in shelf", 5000, 400);
  inShelf->AddString(ATTR_FOOT_OPTION, "FUSS60", true);
  CPO_QX* noArticle = Cabinet("no foot article", 10000);
  noArticle->AddString(ATTR_FOOT_OPTION, "FUSS70", true);
  CPO_QX* withoutFeet = Cabinet("without feet", 15000);
  Pass();

  EXPECT_EQ(BodyZ(onFloor), 60);
  EXPECT_EQ(BodyZ(inShelf), 40);
  EXPECT_EQ(BodyZ(noArticle), 70);
  EXPECT_EQ(BodyZ(withoutFeet), 0);
  const CPO_QX* foot = KessaChild(onFloor, "345.7653");
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "FA60");
  EXPECT_EQ(foot->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(foot->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0.0), 1200.0);
  EXPECT_EQ(KessaChild(noArticle, "345.7653"), nullptr);
  EXPECT_EQ(KessaChild(withoutFeet, "345.7653"), nullptr);
}

// Of "7001#abc#-5#0#7002", only 7001 and 7002 become keys; "abc", -5 and 0 are dropped. The plain
// cabinet's keys are subtracted so that only the foot keys remain, and std::set_difference needs
// both key ranges sorted.
TEST_F(BlontAddonCabinet, OnlyPositiveNumbersOfTheFootListBecomeKeys) {
  CPO_QX* cabinet = Cabinet("feet", 0, 0, "S-FUSS");
  CPO_QX* plain = Cabinet("plain", 5000);
  Pass();
  std::set<long> added;
  std::set_difference(cabinet->Keys().begin(), cabinet->Keys().end(), plain->Keys().begin(), plain->Keys().end(),
                      std::inserter(added, added.end()));
  EXPECT_EQ(added, (std::set<long>{7001, 7002}));
}

// S1 gets BM from the model query (weiss, hgweiss, chrom) and BA from the article query for the hg
// front family. S-KF's model tag switches the model number to MKF. S-KAL's article tag keeps the
// article number itself. S-FR's article tag takes AF from the -q-artnr row. With an "eiche" front
// nothing matches: the old number is removed and marker "1272.125" shows "9".
TEST_F(BlontAddonCabinet, TheSearchTagsChooseTheNumbersAndWithoutThemTheMarkerReplacesTheOldNumber) {
  const struct {
    const char* article;
    const char* front;
    const char* complete;  // "" for none, with the marker "9"
  } cases[] = {
      {"S1", "hgweiss", "BM.BA"},   {"S-KF", "hgweiss", "MKF.BA"}, {"S-KAL", "hgweiss", "BM.S-KAL"},
      {"S-FR", "hgweiss", "BM.AF"}, {"S1", "eiche", ""},
  };
  std::vector<CPO_QX*> cabinets;
  double x = 0.0;
  for (const auto& c : cases) {
    // x is advanced inside the call, so the cabinets stand 5 m apart starting at 5000.
    CPO_QX* cabinet = Cabinet(std::string(c.article) + " " + c.front, x += 5000.0, 0, c.article);
    cabinet->AddString(kBlontFront, c.front, true);
    // The stale "OLD.X" must end up either replaced or removed.
    cabinet->AddString(ATTR_COMPLETE_ARTICLE_NO, "OLD.X", true);
    cabinets.push_back(cabinet);
  }
  Pass();
  for (std::size_t i = 0; i < cabinets.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(cabinets[i]->GetGUID());
    const bool found = *c.complete != '\0';
    EXPECT_EQ(cabinets[i]->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO), found);
    EXPECT_EQ(cabinets[i]->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    const CPO_QX* marker = KessaChild(cabinets[i], "1272.125");
    EXPECT_EQ(marker != nullptr, !found);
    if (marker != nullptr) {
      EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
    }
    // The position category is the cabinet's article, whether or not a number was found.
    EXPECT_EQ(cabinets[i]->GetStringLocal(ATTR_POSITION_CATEGORY, ""), c.article);
    // The front suffix "_hg" is set only when a number was found.
    EXPECT_EQ(cabinets[i]->F_GS(FN_KESSA_FRONTSUFFIX_S, "", 0, false, false), found ? "_hg" : "");
    EXPECT_EQ(cabinets[i]->GetDoubleLocal(ATTR_DOUBLE_10647, -1.0), 0.0);
  }
}

// A cabinet without a saved side gets "L" for both values. A saved "R" overrides the current "L",
// and only that cabinet triggers the single-front hinge change.
TEST_F(BlontAddonCabinet, TheSavedHingeSideBecomesTheHingeSide) {
  CPO_QX* plain = Cabinet("plain", 0);
  CPO_QX* saved = Cabinet("saved", 5000);
  saved->AddString(ATTR_HINGE_SIDE, "L", true);
  saved->AddString(ATTR_HINGE_SIDE_SAVED, "R", true);
  Pass();
  EXPECT_EQ(plain->GetStringLocal(ATTR_HINGE_SIDE_SAVED, ""), "L");
  EXPECT_EQ(plain->GetStringLocal(ATTR_HINGE_SIDE, ""), "L");
  EXPECT_EQ(saved->GetStringLocal(ATTR_HINGE_SIDE_SAVED, ""), "R");
  EXPECT_EQ(saved->GetStringLocal(ATTR_HINGE_SIDE, ""), "R");
  EXPECT_EQ(CallsNamed("FrontAnschlagWechselEinzelFront"), std::vector<std::string>{"saved"});
}

TEST_F(BlontAddonCabinet, ABodyTheHostRefusesIsSkipped) {
  CPO_QX* cabinet = Cabinet("refused", 0);
  // The host refuses to create the body child 10, 0.
  scene.faults().RefuseChild(cabinet, 10, 0);
  Pass();
  EXPECT_EQ(KessaChild(cabinet, "10.0"), nullptr);
  // Without a body, the run still goes on and writes the complete number, and it records no
  // diagnostic.
  EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "BM.BA");
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// The add-on cabinet, and the add-on shelf outside stacking mode, go into a shelf element or chest-wardrobe
// combination hit; any other hit gets the default drop. The shelf in stacking mode is stacked with the stacking data
// of its last run, the defaults when there is none.
TEST_F(BlontAddonCabinet, DropIntoShelfElementOrChestWardrobeElseTheDefault) {
  // Every case uses align mode 0, which is not stacking mode.
  const struct {
    const char* name;
    long type;
    long alignMode;
    long hitType;
    bool defaultDrop;
  } cases[] = {
      {"cabinet into a shelf element", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 0, TYPEID_BEIMOEBEL_REGALELEMENT, false},
      {"cabinet into a chest-wardrobe", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 0, TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, false},
      {"cabinet beside a cabinet", TYPEID_BLONT_BEIMOEBEL_SCHRANK, 0, TYPEID_BLONT_BEIMOEBEL_SCHRANK, true},
      {"shelf into a shelf element", TYPEID_BLONT_BEIMOEBEL_REGAL, 0, TYPEID_BEIMOEBEL_REGALELEMENT, false},
      {"shelf beside a cabinet", TYPEID_BLONT_BEIMOEBEL_REGAL, 0, TYPEID_BLONT_BEIMOEBEL_SCHRANK, true},
  };
  double x = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own 10 m stretch, with the piece 5 m right of the hit piece.
    x += 10000.0;
    CPO_QX* hit =
        scene.PlaceNamed(std::string("hit ") + c.name, c.hitType, "kessa", nullptr, {1200, 450, 800}, {x, 0, 0});
    CPO_QX* piece = Place(c.name, c.type, "S1", {400, 400, 300}, {x + 5000, 0, 0});
    piece->AddLong(ATTR_ALIGN_MODE, c.alignMode, true);
    scene.recorder().Reset();
    // Dropping at x 600 of the hit moves the piece into it. The default drop instead calls
    // SetAlignByDrop_Masterpo once, and the piece stays at or beyond x+5000.
    EXPECT_TRUE(KessaDrop(piece, hit, 0, {600, 50, 0}));
    EXPECT_EQ(CallsNamed("SetAlignByDrop_Masterpo").size(), c.defaultDrop ? 1u : 0u);
    EXPECT_EQ(piece->GetP1w().x < x + 5000, !c.defaultDrop);
  }
}

TEST_F(BlontAddonCabinet, AStackingDropWithoutStackingDataPassesTheDefaults) {
  CPO_QX* shelf = Place("shelf", TYPEID_BLONT_BEIMOEBEL_REGAL, "R1", {1000, 400, 600}, {5000, 0, 0});
  // Align mode 20 is stacking mode for the add-on shelf.
  shelf->AddLong(ATTR_ALIGN_MODE, 20, true);
  scene.recorder().Reset();
  // There is no hit and the shelf has no earlier run, so it has no stacking data.
  KessaDrop(shelf, nullptr, 0, {});
  const auto calls = scene.recorder().CallsNamed("SetAlignByDropTetris");
  ASSERT_EQ(calls.size(), 1u);
  // This takes the last three arguments of the recorded call and assumes the call has at least
  // three.
  const std::vector<std::string> tail(calls[0].args.end() - 3, calls[0].args.end());
  // These are the default stacking values the drop passes.
  EXPECT_EQ(tail, (std::vector<std::string>{"1", "0", "0"}));
  EXPECT_TRUE(CallsNamed("SetAlignByDrop_Masterpo").empty());
}

}  // namespace
