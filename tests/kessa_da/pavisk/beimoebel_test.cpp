// The PAVISK add-on piece (floor test and foot, heights, numbers by search type, price check, texture origins), its
// foot and handle, and the niche and shelf (marker without model number, right version, stacking data and drop).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PaviskScene.h"
#include "qx/core/CPO_QX.h"

namespace {

// The foot finish key, tied to number 605 by the "-ausfuehrungen" row and made active for
// BEIMOEBEL_FUSS.
constexpr long kFootKey = 4100605;

// Foot heights are 100 for metall and 0 for ohne, and BMF carries the full-evaluation flag. There
// are model rows with and without handle and foot, article rows, and -artikel rows for MV.AV and
// MG.AG.
const PaviskRows kRows = {
    {"PV",
     {{"-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~600\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FRONT~~601\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFF~~604\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FUSS~~605\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_REGAL~~606\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_NISCHE~~606\n"
       "*~CTP_KESSA_PAVISK_FUSSHOEHE_DZ_D~metall~~100\n"
       "*~CTP_KESSA_PAVISK_FUSSHOEHE_DZ_D~ohne~~0\n"
       "BMF~CTP_KESSA_INFOKONSTANTE_L~BEIMOEBEL_GESAMTAUSWERTUNG_L~~1\n"},
      {"-ausfuehrungen", "600~4100600\n601~4100601\n604~4100604\n605~4100605\n606~4100606\n"},
      {"-q-modellnr",
       "MV~BEIMOEBEL~weiss~eiche~~\nMG~BEIMOEBEL~weiss~eiche~chrom~metall\n"
       "MG~BEIMOEBEL~weiss~eiche~chrom~ohne\nRM~BEIMOEBEL_SONSTIGES~buche\n"},
      {"-q-artnr", "AV~BM1~eiche~~\nAG~BMF~eiche~chrom~metall\nAF~BMF~eiche~~\n"},
      {"-artikel", "MV.AV~9900~~~\nMG.AG~9900.01~~~\n"}}},
};

class PaviskAddon : public PaviskScene {
 protected:
  PaviskAddon() : PaviskScene(kRows) {}

  CPO_QX* Piece(double z, const std::string& article = "BM1", CPO_QX* parent = nullptr) {
    // Each piece is 800 by 400 with nominal height 1 and sits 3000 mm further along x. Its
    // finishes are set locally, foot metall included.
    CPO_QX* piece = scene.PlaceNamed("p" + std::to_string(++placed), TYPEID_PAVISK_BEIMOEBEL, "kessa", parent,
                                     {800, 400, 1}, {3000.0 * placed, 0, z});
    piece->AddString(ATTR_PROGRAM_CODE, "PV", true);
    piece->AddString(ATTR_MANUFACTURER, "kessa", true);
    piece->AddString(ATTR_ARTICLE_NO, article, true);
    piece->AddDouble(ATTR_DIM_Z_MAX, 700, true);
    piece->AddString(4100600, "weiss", true);
    piece->AddString(4100601, "eiche", true);
    piece->AddString(4100604, "chrom", true);
    piece->AddString(kFootKey, "metall", true);
    return piece;
  }

  int placed = 0;
};

TEST_F(PaviskAddon, APieceOffTheFloorHoldsNoFootLocallyAndLosesItsFoot) {
  // z 0 and 0.0005 count as on the floor, while 0.002 does not. The first pass sizes every piece
  // to 700 + 100 for metall. The second uses the foot left by the floor test, 700 + 0 for ohne,
  // and the body sits at height − 700, 100 or 0.
  const struct {
    double z;
    const char* localFoot;
    bool foot;
    double heightAfterSecondPass;
  } cases[] = {{0.0, "metall", true, 800}, {0.0005, "metall", true, 800}, {0.002, "ohne", false, 700}};
  for (const auto& c : cases) {
    CPO_QX* piece = Piece(c.z);
    Evaluate(piece);
    EXPECT_EQ(piece->GetStringLocal(kFootKey, "<none>"), c.localFoot) << c.z;
    EXPECT_EQ(KessaChild(piece, "1564.0") != nullptr, c.foot) << c.z;
    EXPECT_DOUBLE_EQ(piece->GetDimZ(), 800) << "the first pass sizes by the foot read before the floor test " << c.z;
    Evaluate(piece);
    EXPECT_EQ(KessaChild(piece, "1564.0") != nullptr, c.foot) << c.z;
    EXPECT_DOUBLE_EQ(piece->GetDimZ(), c.heightAfterSecondPass) << c.z;
    const CPO_QX* body = KessaChild(piece, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_DOUBLE_EQ(body->GetPos().z, c.heightAfterSecondPass - 700) << c.z;
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "BM1");
  }
}

TEST_F(PaviskAddon, BackOnTheFloorTheChosenFootAppliesAgain) {
  // The room holds metall and the piece holds ohne locally. On the floor the local value goes, so
  // the pass after it takes metall from the room: 700 first, then 800 with a foot 100 high.
  CPO_QX* room = scene.PlaceNamed("room", CLASS_PLAIN_VOLUME, "_global", nullptr, {9000, 9000, 3000});
  room->AddString(kFootKey, "metall", true);
  CPO_QX* piece = Piece(0.0, "BM1", room);
  piece->AddString(kFootKey, "ohne", true);
  Evaluate(piece);
  EXPECT_EQ(piece->GetStringLocal(kFootKey, "<none>"), "<none>");
  const CPO_QX* foot = KessaChild(piece, "1564.0");
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(piece->GetDimZ(), 700) << "sized by the foot read before the floor test";
  Evaluate(piece);
  EXPECT_EQ(piece->GetDimZ(), 800);
  EXPECT_EQ(foot->GetDimZ(), 100);
}

TEST_F(PaviskAddon, TheFullEvaluationFlagAddsHandleAndFootToBothQueriesAndThePriceDecidesRedBox9) {
  // BM1 finds model MV and article AV without handle and foot. BMF's flag adds chrom and metall to
  // both queries, giving MG.AG, and only that number leads to red box "9".
  const struct {
    const char* article;
    const char* complete;
    bool redBox;
  } cases[] = {{"BM1", "MV.AV", false}, {"BMF", "MG.AG", true}};
  for (const auto& c : cases) {
    CPO_QX* piece = Piece(0.0, c.article);
    Evaluate(piece);
    EXPECT_EQ(piece->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.article;
    EXPECT_EQ(std::count(piece->RedBoxes().begin(), piece->RedBoxes().end(), "9"), c.redBox ? 1 : 0) << c.article;
  }
}

}  // namespace

namespace {

// Reuses the add-on rows and the placed counter.
class PaviskShelf : public PaviskAddon {
 protected:
  CPO_QX* Shelf(const std::string& name, long alignMode, long type = TYPEID_PAVISK_REGAL) {
    // Shelves are 450 × 400 × 1800 with finish 606 set to buche, which matches the model row RM.
    CPO_QX* shelf = scene.PlaceNamed(name, type, "kessa", nullptr, {450, 400, 1800}, {3000.0 * ++placed, 0, 0});
    shelf->AddString(ATTR_PROGRAM_CODE, "PV", true);
    shelf->AddString(ATTR_ARTICLE_NO, name, true);
    shelf->AddString(4100606, "buche", true);
    shelf->AddLong(ATTR_ALIGN_MODE, alignMode, true);
    return shelf;
  }

  std::vector<std::string> Args(const std::string& call) {
    const auto calls = scene.recorder().CallsNamed(call);
    // Arguments of the last call of that name, or none when the run made no such call.
    return calls.empty() ? std::vector<std::string>{} : calls.back().args;
  }
};

TEST_F(PaviskShelf, AStackedRightShelfWritesItsStackingDataAndDropsByIt) {
  // Align mode 20 stacks: the shelf writes side 2 with 399 and 1603.6. It passes the same three
  // values to MakePolygons4Tetris and, on a drop, to SetAlignByDropTetris. RG1_R orders as RG1_.
  CPO_QX* shelf = Shelf("RG1_R", 20);
  Evaluate(shelf);
  EXPECT_EQ(shelf->GetLongLocal(ATTR_TETRIS_MODE, 0), 2);
  EXPECT_DOUBLE_EQ(shelf->GetDoubleLocal(ATTR_TETRIS_MODE, 0.0), 399.0);
  EXPECT_DOUBLE_EQ(shelf->GetDoubleLocal(ATTR_TETRIS_VALUE_2, 0.0), 1603.6);
  EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "RM.RG1_");
  const std::vector<std::string> polygons = Args("MakePolygons4Tetris");
  ASSERT_GE(polygons.size(), 5u);
  EXPECT_EQ(polygons[1], "7");
  EXPECT_EQ(polygons[2], "2");
  EXPECT_DOUBLE_EQ(std::stod(polygons[3]), 399.0);
  EXPECT_DOUBLE_EQ(std::stod(polygons[4]), 1603.6);

  double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  // Reset so that Args sees only the calls made by the drop.
  scene.recorder().Reset();
  shelf->SetAlignByDrop(0, matrix);
  const std::vector<std::string> drop = Args("SetAlignByDropTetris");
  ASSERT_EQ(drop.size(), 9u);
  EXPECT_EQ(drop[6], "2");
  EXPECT_DOUBLE_EQ(std::stod(drop[7]), 399.0);
  EXPECT_DOUBLE_EQ(std::stod(drop[8]), 1603.6);
}

TEST_F(PaviskShelf, OutsideStackingModeTheShelfWritesNoStackingDataAndTakesTheMasterDrop) {
  // Align mode 19 writes no stacking data and drops through SetAlignByDrop_Masterpo instead.
  CPO_QX* shelf = Shelf("RG1_R", 19);
  Evaluate(shelf);
  EXPECT_EQ(shelf->GetLongLocal(ATTR_TETRIS_MODE, -1), -1);
  EXPECT_TRUE(Args("MakePolygons4Tetris").empty());
  double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  scene.recorder().Reset();
  shelf->SetAlignByDrop(0, matrix);
  EXPECT_TRUE(Args("SetAlignByDropTetris").empty());
  EXPECT_FALSE(Args("SetAlignByDrop_Masterpo").empty());
}

TEST_F(PaviskShelf, NamesSideAndMarkerOfNicheAndShelf) {
  // RG1_R is a right shelf with side 2 and loses its R, while R_R and RG2 keep their names with
  // side 1; niches get 0. PD has no model rows. With finish 606 emptied its number is "." and
  // marker "9" appears.
  const struct {
    const char* name;
    long type;
    const char* program;
    const char* complete;
    long side;
    bool marker;
  } cases[] = {
      {"RG1_R", TYPEID_PAVISK_REGAL, "PV", "RM.RG1_", 2, false},
      {"R_R", TYPEID_PAVISK_REGAL, "PV", "RM.R_R", 1, false},
      {"RG2", TYPEID_PAVISK_REGAL, "PV", "RM.RG2", 1, false},
      {"NI1", TYPEID_PAVISK_NISCHE, "PV", "RM.NI1", 0, false},
      {"RG3_R", TYPEID_PAVISK_REGAL, "PD", ".", 1, true},
      {"NI2", TYPEID_PAVISK_NISCHE, "PD", ".", 0, true},
  };
  for (const auto& c : cases) {
    CPO_QX* object = Shelf(c.name, 20, c.type);
    object->AddString(ATTR_PROGRAM_CODE, c.program, true);
    if (std::string(c.program) == "PD") object->AddString(4100606, "", true);
    Evaluate(object);
    EXPECT_EQ(object->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.name;
    EXPECT_EQ(object->GetLongLocal(ATTR_TETRIS_MODE, 0), c.side) << c.name;
    const CPO_QX* marker = KessaChild(object, "1272.125");
    EXPECT_EQ(marker != nullptr, c.marker) << c.name;
    if (marker != nullptr) {
      EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
    }
    EXPECT_EQ(Graphic(object, "10.0"), c.name);
  }
}

}  // namespace
