// The side upright and the shelf board and insert between uprights: neighbour markers, roof cut, room height,
// article parts and the corner post.
#include <string>
#include <vector>

#include "KessaWardrobeScene.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

using KessaUpright = KessaWardrobeTest;

// Each case places a fresh upright and one other object. The other object runs first so its state
// exists when the upright evaluates. Both are deleted afterwards so the ids "u" and "o" can be
// reused.
TEST_F(KessaUpright, OnlyABoardOrInsertBesideItKeepsTheMarker6Away) {
  const struct {
    const char* what;
    long type;
    QxPoint pos;
    std::string marker;
  } cases[] = {
      {"a board on the right", TYPEID_WANGENBODEN, {19, 0, 400}, ""},
      {"an insert on the left", TYPEID_WANGENEINSATZ, {-600, 0, 400}, ""},
      {"another upright", TYPEID_WANGE, {19, 0, 0}, "6"},
      {"a chest", TYPEID_SK_KOMMODE, {19, 0, 0}, "6"},
  };
  for (const auto& c : cases) {
    CPO_QX* upright = Place("u", TYPEID_WANGE, {19, 300, 1800}, {}, "W180");
    // Only another upright is 1800 tall; everything else is 19 thick like a board. The position x
    // = 19 puts it against the 19-wide upright's right face, and x = -600 puts a 600-wide piece's
    // right edge at 0.
    CPO_QX* other = Place("o", c.type, {600, 300, c.type == TYPEID_WANGE ? 1800.0 : 19.0}, c.pos, "B60");
    Run(other);
    Run(upright);
    // Marker "6" is absent only for a board or insert beside the upright. Another upright or a
    // chest still gets "6".
    EXPECT_EQ(WardrobeMarker(upright, "999999.99"), c.marker) << c.what;
    // The complete article number is "WG10." plus the article, whatever the neighbour is.
    EXPECT_EQ(upright->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "WG10.W180");
    EXPECT_EQ(WardrobeBody(upright, "350.1"), "WangenBelContainer");
    scene.mc().DeleteObject(other);
    scene.mc().DeleteObject(upright);
  }
  // The recorder keeps every call, so back() is the call made by the upright of the last case.
  EXPECT_EQ(scene.recorder().CallsNamed("Regalplanung_SetStollenAnschlag").back().args,
            (std::vector<std::string>{"u", "1", "1", "1", "2000", "14501"}));
}

TEST_F(KessaUpright, TheRoofCutTakesTheGreaterProbeHeight) {
  // 45 degree roofs with the knee (1200) at x = 0 falling left, or at x = 2000 falling right.
  const struct {
    // lowPoint 8 with wall 0 falls to the left, and lowPoint 2 with wall 2000 falls to the right.
    // At 45 degrees the roof height is 1200 plus the x distance from the knee.
    long lowPoint;
    double wall;
    QxPoint dim;
    QxPoint pos;
    double height;
  } cases[] = {
      {8, 0, {300, 300, 1800}, {0, 0, 0}, 1500},        // both probes meet the roof: the higher right one wins
      {2, 2000, {100, 300, 1650}, {1500, 0, 0}, 1600},  // only the right probe meets it
      {8, 0, {19, 300, 1000}, {500, 0, 0}, 1000},       // neither: the height stays
  };
  for (const auto& c : cases) {
    SetRoof({.type = 2,
             .lowPointType = c.lowPoint,
             .kneeHeight = 1200,
             .ridgeHeight = 2600,
             .depth = 1400,
             .wall = c.wall});
    CPO_QX* upright = Place("u", TYPEID_WANGE, c.dim, c.pos, "W180");
    Run(upright);
    EXPECT_NEAR(upright->GetDimZ(), c.height, 1e-6) << c.pos.x;
    scene.mc().DeleteObject(upright);
  }
}

TEST_F(KessaUpright, TopAboveTheRoomHeightMarks11NeverWithoutARoomHeight) {
  const struct {
    double room;
    double z;
    std::string marker;
  } cases[] = {{0, 0, ""}, {2000, 0, ""}, {2000, 300, "11"}, {1700, 0, "11"}};
  for (const auto& c : cases) {
    // A room height of 0 means none is set, and then marker 11 never appears.
    SetRoomHeight(c.room);
    CPO_QX* upright = Place("u", TYPEID_WANGE, {19, 300, 1800}, {0, 0, c.z}, "W180");
    Run(upright);
    EXPECT_EQ(WardrobeMarker(upright, "1234.9927"), c.marker) << c.room << " " << c.z;
    scene.mc().DeleteObject(upright);
  }
}

using KessaShelfPiece = KessaWardrobeTest;

TEST_F(KessaShelfPiece, BoardHeightAndWidthGiveItsArticlePart) {
  const struct {
    const char* what;
    QxPoint dim;
    double z;
    std::string corner;
    double placedZ;
    std::string complete;
    std::string body;
  } cases[] = {
      {"standard", {600, 300, 19}, 400, "", 400, "WG10.B60", "B60"},
      {"below 50 is lifted and takes the plinth article", {600, 300, 19}, 10, "", 50, "WG10.SP60", "SP60"},
      {"at 50", {600, 300, 19}, 50, "", 50, "WG10.SP60", "SP60"},
      {"non-standard width", {599.5, 300, 19}, 400, "", 400, "WG10.B605", "B600"},
      {"corner board", {599.5, 300, 19}, 400, "E", 400, "WG10.B600", "B600"},
  };
  for (const auto& c : cases) {
    // Width 600 is the standard B60 article; anything else starts as B600.
    const std::string article = c.dim.x == 600 ? "B60" : "B600";
    CPO_QX* board = Place("b", TYPEID_WANGENBODEN, c.dim, {0, 0, c.z}, article);
    // A maximum width of 600 makes 599.5 narrower than the maximum. That is the non-standard case.
    board->AddDouble(ATTR_DIM_X_MAX, 600, true);
    // This plinth article is what a board lifted to z 50 takes.
    board->F_SS(FN_KESSA_SOCKELP_ID_S, "SP60");
    // With no QX_CFT set, the board is not a corner board.
    if (!c.corner.empty()) board->F_SS(QX_CFT, c.corner);
    Run(board);
    // Exact comparison is enough: the expected heights 50 and 400 are exact doubles.
    EXPECT_EQ(board->GetPosZ(), c.placedZ) << c.what;
    EXPECT_EQ(board->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.what;
    EXPECT_EQ(WardrobeBody(board, "10.0"), c.body) << c.what;
    scene.mc().DeleteObject(board);
  }
}

TEST_F(KessaShelfPiece, BoardMarksTheSidesWithoutUpright) {
  CPO_QX* left = Place("l", TYPEID_WANGE, {19, 300, 1800}, {-19, 0, 0}, "W180");
  CPO_QX* board = Place("b", TYPEID_WANGENBODEN, {600, 300, 19}, {0, 0, 400}, "B60");
  Run(left);
  Run(board);
  EXPECT_EQ(WardrobeMarker(board, "999999.99"), "7");
  CPO_QX* right = Place("r", TYPEID_WANGE, {19, 300, 1800}, {600, 0, 0}, "W180");
  Run(right);
  // The new board is evaluated with uprights at x -19 and x 600. These flank its 0 to 600 span, so
  // neither side is free and the marker disappears.
  scene.mc().DeleteObject(board);
  board = Place("b", TYPEID_WANGENBODEN, {600, 300, 19}, {0, 0, 400}, "B60");
  Run(board);
  EXPECT_EQ(WardrobeMarker(board, "999999.99"), "");
}

TEST_F(KessaShelfPiece, InsertMarksOnlyWhenRaisedAndOneSideIsFree) {
  // Only the left side has an upright. The insert's right side at x 600 stays free.
  Place("l", TYPEID_WANGE, {19, 300, 1800}, {-19, 0, 0}, "W180");
  const struct {
    double z;
    std::string marker;
  } cases[] = {{0, ""}, {400, "7"}};
  for (const auto& c : cases) {
    CPO_QX* insert = Place("i", TYPEID_WANGENEINSATZ, {600, 300, 200}, {0, 0, c.z}, "E60");
    Run(insert);
    EXPECT_EQ(WardrobeMarker(insert, "999999.99"), c.marker) << c.z;
    scene.mc().DeleteObject(insert);
  }
  // Free on both sides: no marker.
  CPO_QX* alone = Place("a", TYPEID_WANGENEINSATZ, {600, 300, 200}, {5000, 0, 400}, "E60");
  Run(alone);
  EXPECT_EQ(WardrobeMarker(alone, "999999.99"), "");
}

TEST_F(KessaShelfPiece, InsertOfNonStandardWidthTakesFourCharactersOfItsCode) {
  CPO_QX* insert = Place("i", TYPEID_WANGENEINSATZ, {550, 300, 200}, {0, 0, 400}, "E60");
  // A width of 550 under the maximum of 600 is non-standard, so the code is cut to its first four
  // characters ("EX55ABC" becomes "EX55").
  insert->AddDouble(ATTR_DIM_X_MAX, 600, true);
  insert->AddString(ATTR_TYPE_CODE_1, "EX55ABC", true);
  Run(insert);
  // Without a finish the model is the accessory model.
  EXPECT_EQ(insert->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "WZ10.EX55");
  EXPECT_EQ(WardrobeBody(insert, "10.0"), "EX55");
  EXPECT_EQ(insert->GetStringLocal(ATTR_HOLE_RASTER_10708, ""), "raster_32");
}

TEST_F(KessaShelfPiece, UprightsGoToTheUprightPlacementPiecesToTheShelfPlanningElseTheDefault) {
  CPO_QX* upright = Place("u", TYPEID_WANGE, {19, 300, 1800}, {}, "W180");
  CPO_QX* board = Place("b", TYPEID_WANGENBODEN, {600, 300, 19}, {}, "B60");
  CPO_QX* insert = Place("i", TYPEID_WANGENEINSATZ, {600, 300, 200}, {}, "E60");
  // With no pick hit, the drop has no object under it.
  QxPickState::Get().SetHit(nullptr);
  double m[4][4];
  // The drop matrix is a pure translation by 100 in x.
  QxMatrix::Translation({100, 0, 0}).CopyTo(m);
  EXPECT_TRUE(upright->SetAlignByDrop(0, m));
  // Argument 3 of the upright placement call carries the x translation as text.
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDropWange2")[0].args[3], "100");
  EXPECT_TRUE(board->SetAlignByDrop(0, m));
  EXPECT_TRUE(insert->SetAlignByDrop(0, m));
  // After all three drops, the board and the insert have each gone to the shelf planning once. Two
  // default calls have been recorded as well.
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDropRegalplanung_basedOnWorldCoordinates").size(), 2u);
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), 2u);
  // The board actually moved by the dropped translation.
  EXPECT_EQ(board->GetPosX(), 100);

  // A false host answer for the upright placement makes the upright's drop return false. The
  // result passes the host answer through.
  QxHostAnswers::Get().Set("SetAlignByDropWange2", false);
  EXPECT_FALSE(upright->SetAlignByDrop(0, m));
}

}  // namespace
