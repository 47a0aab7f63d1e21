/*
 * Tests the drop placements of CJtAlignAndDrop on a JtTestScene. Each test builds masters with a
 * given size, position and turn, sets the hit through QxPickState and the drop side through the
 * global temp variable kVarDropSide, then calls a placement with a 4x4 drop matrix. It checks the
 * world corners, the turn and the calls that the scene's recorder logged. QxHostAnswers gives the
 * host's answer: false makes a placement decline and leave the piece where it is, and true makes a
 * placement that has no rule of its own take the drop matrix. Corners are numbered 1 front left
 * bottom, 2 front right bottom, 3 back right bottom, 4 back left bottom and 6 front right top.
 */
#include "qx/jt/CJtAlignAndDrop.h"

#include <gtest/gtest.h>

#include <string>

#include "JtTestScene.h"
#include "QxTempFolder.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/geometry/QxRoomWalls.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/tables/CQxProductValues.h"

namespace {

// Fixture with two helpers: Drop runs the master drop, and ExpectWorld checks corners; every test
// gets a fresh scene through its own field.
class AlignAndDropTest : public ::testing::Test {
 protected:
  // Drops the piece with the hit and side set as the host sets them before it calls the object.
  bool Drop(CPO_QX* piece, CPO_QX* hit, long side, QxMatrix matrix = {}) {
    QxPickState::Get().SetHit(hit);
    QxPickState::Get().SetPickPointLocal({100.0, 0.0, 0.0});
    GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, side);
    // The placement takes a plain double[4][4], so the QxMatrix is copied into one first; when a
    // test gives no matrix, the default QxMatrix{} is passed.
    double m[4][4];
    matrix.CopyTo(m);
    return CJtAlignAndDrop::SetAlignByDrop_Masterpo(piece, 0, m);
  }

  // Compares a numbered corner in world coordinates with CQxMath3D::Equal rather than exact
  // equality, and prints the actual point when the check fails.
  static void ExpectWorld(const CPO_QX* piece, int corner, QxPoint expected) {
    const QxPoint p = piece->GetCornerW(corner);
    EXPECT_TRUE(CQxMath3D::Equal(p, expected)) << p.x << "," << p.y << "," << p.z;
  }

  JtTestScene scene;
};

TEST_F(AlignAndDropTest, DefaultDropStandsThePieceBesideTheHitOnTheDropSide) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {1000, 200, 0});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {-3000, 900, 50}, {0, 0, 30});

  // The hit is 600 wide at x = 1000. Dropped left, the 500-wide piece runs from x 500 to 1000 on
  // the hit's front line y = 200 at z = 0, and its 30° turn and 900/50 offsets are dropped.
  // Dropped right, it starts at 1000 + 600 = 1600.
  EXPECT_TRUE(Drop(piece, hit, CJtAlignAndDrop::kDropLeft));
  ExpectWorld(piece, 1, {500, 200, 0});
  ExpectWorld(piece, 2, {1000, 200, 0});
  EXPECT_DOUBLE_EQ(piece->GetRotZ(), 0.0);

  EXPECT_TRUE(Drop(piece, hit, CJtAlignAndDrop::kDropRight));
  ExpectWorld(piece, 1, {1600, 200, 0});
  // Each drop is logged once, so two drops give two entries.
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), 2u);
}

TEST_F(AlignAndDropTest, DefaultDropFollowsATurnedHitAndThePieceParent) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {0, 0, 0}, {0, 0, 90});
  CPO_QX* group = scene.PlaceNamed("group", 30012, "_global", nullptr, {}, {100, 0, 0});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, group, {500, 400, 1800});

  // Turned 90°, the hit's right side lies at y = 600, so the piece's front runs from y 600 to 1100
  // on x = 0.
  EXPECT_TRUE(Drop(piece, hit, CJtAlignAndDrop::kDropRight));
  // The hit's width runs along +y; the piece continues it there, turned like the hit.
  ExpectWorld(piece, 1, {0, 600, 0});
  ExpectWorld(piece, 2, {0, 1100, 0});
  // Position is local to the group, so world x 0 minus the group's 100 gives -100.
  EXPECT_NEAR(piece->GetPosX(), -100.0, 1e-9);
  EXPECT_NEAR(piece->GetRotZ(), 90.0, 1e-9);
}

TEST_F(AlignAndDropTest, WithoutHitOrSideTheDropMatrixPlacesThePiece) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {5, 5, 5});
  const QxMatrix at = QxMatrix::Translation({250, 300, 0}) * QxMatrix::RotationDeg({0, 0, 180});

  // With no hit, side left is ignored and the matrix places the piece: translation (250,300,0)
  // with a 180° turn puts corner 1 there and the turn at 180.
  EXPECT_TRUE(Drop(piece, nullptr, CJtAlignAndDrop::kDropLeft, at));
  ExpectWorld(piece, 1, {250, 300, 0});
  EXPECT_NEAR(piece->GetRotZ(), 180.0, 1e-9);

  // With a hit but side 0, the matrix decides as well; this pure translation lifts the piece to z
  // = 30.
  EXPECT_TRUE(Drop(piece, hit, 0, QxMatrix::Translation({10, 20, 30})));
  ExpectWorld(piece, 1, {10, 20, 30});
}

TEST_F(AlignAndDropTest, AnAnswerOfFalseLeavesThePieceWhereItWas) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {-3000, 0, 0});
  // SetFor ties the false answer to this piece and this placement name only.
  QxHostAnswers::Get().SetFor(piece, "SetAlignByDrop_Masterpo", false);

  EXPECT_FALSE(Drop(piece, hit, CJtAlignAndDrop::kDropLeft));
  // An exact comparison holds because the declined drop never writes the position.
  EXPECT_EQ(piece->GetPosX(), -3000.0);
}

TEST_F(AlignAndDropTest, HitComesFromThePickStateAndARemovedHitIsNone) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster);
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster);
  QxPickState::Get().SetHit(hit);
  EXPECT_EQ(CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece), hit);
  // After the hit is deleted from the scene, the lookup returns nullptr even though the pick state
  // was given that pointer.
  scene.mc().DeleteObject(hit);
  EXPECT_EQ(CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece), nullptr);
}

TEST_F(AlignAndDropTest, BaseAndAttachmentDropsPlaceBesideAnyMasterOnASideDropOnly) {
  using Drop = bool (*)(CPO_QX * piece, CPO_QX * hit, double m[4][4]);
  // Three entry points run against the same six cases. The third gets the hit as an argument
  // instead of from the pick state and ignores the matrix, yet must give the same results, side
  // checks included.
  const struct {
    const char* name;
    Drop drop;
  } placements[] = {
      {"base and attachment",
       [](CPO_QX* piece, CPO_QX*, double m[4][4]) {
         return CJtAlignAndDrop::GA_SetAlignByDrop(piece, 0, m, 19.0, 16.0, "AG1");
       }},
      {"fascia", [](CPO_QX* piece, CPO_QX*,
                    double m[4][4]) { return CJtAlignAndDrop::GA_SetAlignByDrop_Blende(piece, 0, m, 0.0, 2); }},
      {"attachment to a given hit",
       [](CPO_QX* piece, CPO_QX* hit, double(*)[4]) {
         return CJtAlignAndDrop::PlazierungDurchGrundAnbau(piece, hit, 16.0, 19.0);
       }},
  };
  // Turned 90° at y = 300, so its right side is at y = 300 + 600 = 900, where the first case
  // expects corner 1.
  CPO_QX* master = scene.Own("master", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {0, 300, 0}, {0, 0, 90});
  // A 500-wide piece dropped left of it starts at 3000 − 500 = 2500.
  CPO_QX* gaMaster = scene.Own("ga", JtTestScene::kGaMaster, nullptr, {600, 580, 2200}, {3000, 0, 0});
  // Same size as the masters but of component kind, which no placement here accepts as a hit.
  CPO_QX* component = scene.Own("component", JtTestScene::kComponent, nullptr, {600, 580, 2200}, {6000, 0, 0});
  const struct {
    const char* name;
    CPO_QX* hit;
    long side;
    bool placed;
    QxPoint corner1;  // where the piece's front left bottom corner ends
  } cases[] = {
      {"right of a plain master turned a quarter", master, CJtAlignAndDrop::kDropRight, true, {0, 900, 0}},
      {"left of a base-and-attachment master", gaMaster, CJtAlignAndDrop::kDropLeft, true, {2500, 0, 0}},
      {"no hit", nullptr, CJtAlignAndDrop::kDropRight, false, {-5000, 0, 0}},
      {"a component is no master", component, CJtAlignAndDrop::kDropRight, false, {-5000, 0, 0}},
      {"front of a master", gaMaster, 1, false, {-5000, 0, 0}},
      {"no side", gaMaster, 0, false, {-5000, 0, 0}},
  };
  for (const auto& p : placements) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(p.name) + ": " + c.name);
      // A fresh piece at x = -5000 is made for each pass and deleted at its end, so a declined
      // drop shows as corner 1 staying at (-5000,0,0).
      CPO_QX* piece = scene.Own("piece", JtTestScene::kGaMaster, nullptr, {500, 580, 2200}, {-5000, 0, 0});
      QxPickState::Get().SetHit(c.hit);
      GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, c.side);
      double m[4][4];
      // The matrix moves to (77,77,0) and no case ends there, which shows that the side rules, not
      // the matrix, decide these placements.
      QxMatrix::Translation({77, 77, 0}).CopyTo(m);
      EXPECT_EQ(p.drop(piece, c.hit, m), c.placed);
      ExpectWorld(piece, 1, c.corner1);
      scene.mc().DeleteObject(piece);
    }
  }
  // Only the first placement's six calls are logged under this name. The matrix argument is logged
  // row by row, with the translation as each row's fourth entry.
  const auto calls = scene.recorder().CallsNamed("GA_SetAlignByDrop");
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].args,
            (std::vector<std::string>{"piece", "0", "1,0,0,77,0,1,0,77,0,0,1,0,0,0,0,1", "19", "16", "AG1"}));
}

TEST_F(AlignAndDropTest, ASetAnswerDeclinesOrPlacesByTheDropMatrix) {
  CPO_QX* piece = scene.Own("piece", JtTestScene::kGaMaster, nullptr, {500, 580, 2200}, {-5000, 0, 0});
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  QxPickState::Get().SetHit(hit);
  GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, CJtAlignAndDrop::kDropRight);
  double m[4][4];
  QxMatrix::Translation({250, 300, 0}).CopyTo(m);

  QxHostAnswers::Get().SetFor(piece, "GA_SetAlignByDrop", false);
  // False declines even with a master hit and a right side set, which in the loop above would
  // place the piece.
  EXPECT_FALSE(CJtAlignAndDrop::GA_SetAlignByDrop(piece, 0, m, 19.0, 16.0, ""));
  ExpectWorld(piece, 1, {-5000, 0, 0});

  // With true set, a drop the rule cannot place (no hit here) takes the drop matrix's placement.
  QxHostAnswers::Get().SetFor(piece, "GA_SetAlignByDrop", true);
  QxPickState::Get().SetHit(nullptr);
  EXPECT_TRUE(CJtAlignAndDrop::GA_SetAlignByDrop(piece, 0, m, 19.0, 16.0, ""));
  ExpectWorld(piece, 1, {250, 300, 0});
  // With this answer true, the align-table call takes the new matrix's (10,20,0); without the
  // answer, the same call declines in a later test.
  QxHostAnswers::Get().Set("SetAlignByDropWithPositionFromAlignTable", true);
  QxMatrix::Translation({10, 20, 0}).CopyTo(m);
  EXPECT_TRUE(CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(piece, 0, m, 12, "P1-align", "", "", 0, -1));
  ExpectWorld(piece, 1, {10, 20, 0});
}

TEST_F(AlignAndDropTest, ABaseAndAttachmentMastersOwnDropIsTheBaseAndAttachmentDrop) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  auto* piece = static_cast<CPO_GA_MASTERPO*>(
      scene.Own("piece", JtTestScene::kGaMaster, nullptr, {500, 580, 2200}, {-5000, 0, 0}));
  // The outer thickness, the middle thickness and string 10901 are what the master's own
  // SetAlignByDrop passes on, as logged arguments 3 to 5 show.
  piece->SetAussenseitenStaerke(19.0);
  piece->SetMittelseitenStaerke(16.0);
  piece->AddString(10901, "AG7", true);
  QxPickState::Get().SetHit(hit);
  GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, CJtAlignAndDrop::kDropRight);
  double m[4][4];
  QxMatrix::Identity().CopyTo(m);

  EXPECT_TRUE(piece->SetAlignByDrop(0, m));
  // Right of the 600-wide hit at the origin, corner 1 lands at x = 600.
  ExpectWorld(piece, 1, {600, 0, 0});
  const auto calls = scene.recorder().CallsNamed("GA_SetAlignByDrop");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args[3], "19");
  EXPECT_EQ(calls[0].args[4], "16");
  EXPECT_EQ(calls[0].args[5], "AG7");
}

TEST_F(AlignAndDropTest, WallDropsTurnTheBackToTheNearestWallOnTheFloorOrAtTheDropHeight) {
  // The back wall's face runs along y = 3000, the left wall's along x = 0.
  QxSetRoomWalls(scene.mc(), {{{4000, 100, 2600}, {0, 3000, 0}, {}}, {{100, 4000, 2600}, {-100, 0, 0}, {}}});
  // The piece is 500 wide, 400 deep and 800 high, so its footprint middle is (250,200) in its own
  // frame.
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 800});
  double m[4][4];

  // Dropped turned, some 300 mm in front of the back wall: turned straight, its back on the wall, its middle kept.
  const QxMatrix dropped = QxMatrix::Translation({2000, 2400, 1200}) * QxMatrix::RotationDeg({0, 0, 30});
  dropped.CopyTo(m);
  // The 30° turn maps (250,200) to about (116.5,298.2), so the middle is about (2116.5,2698.2),
  // some 302 mm from the wall face. Corners 3 and 4 then land at x ≈ 2366.5 and 1866.5 on y = 3000
  // at z = 0.
  const QxPoint middle = dropped.Apply({250, 200, 0});
  EXPECT_TRUE(CJtAlignAndDrop::SetAlignByDropAtWallStandardPO(piece, 0, m));
  ExpectWorld(piece, 3, {middle.x + 250, 3000, 0});
  ExpectWorld(piece, 4, {middle.x - 250, 3000, 0});
  EXPECT_NEAR(piece->GetRotZ(), 0.0, 1e-9);

  // A hanging element near the left wall hangs there at the height it was dropped, its back towards -x.
  QxMatrix::Translation({200, 1000, 1200}).CopyTo(m);
  EXPECT_TRUE(CJtAlignAndDrop::SetAlignByDropHaengeelement(piece, 0, m));
  // The unturned drop at (200,1000,1200) has its middle at (450,1200). Turned with its back on x =
  // 0, corner 3 lands at y 1200 + 250 and corner 4 at 1200 − 250, both at the dropped height.
  ExpectWorld(piece, 3, {0, 1450, 1200});
  ExpectWorld(piece, 4, {0, 950, 1200});

  // No wall within reach: nothing moves.
  QxMatrix::Translation({2000, 1000, 0}).CopyTo(m);
  // The middle at (2250,1200) lies 2250 from the left wall's face and 1800 from the back wall's,
  // and both placements decline.
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropAtWallStandardPO(piece, 0, m));
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropHaengeelement(piece, 0, m));
  // The piece keeps the place it got from the hanging drop.
  ExpectWorld(piece, 3, {0, 1450, 1200});
}

TEST_F(AlignAndDropTest, StackingRestsThePieceOnAHitMastersTop) {
  CPO_QX* cabinet = scene.Own("cabinet", JtTestScene::kMaster, nullptr, {1000, 500, 720}, {100, 0, 0});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {600, 300, 600}, {-5000, 0, 0});
  double m[4][4];
  QxMatrix::Identity().CopyTo(m);
  QxPickState::Get().SetHit(cabinet);

  // Resting 408 mm above its bottom: its top stands 192 mm above the cabinet's; left faces flush.
  EXPECT_TRUE(CJtAlignAndDrop::SetAlignByDropTetris(piece, 0, m, 600, 300, 600, 2, 929.0, 408.0));
  // The bottom sits at 720 − 408 = 312 and the top at 312 + 600 = 912, which is 192 above the
  // cabinet's 720. Corner 1 keeps the cabinet's left x = 100, and corner 6 is 600 further right
  // and up.
  ExpectWorld(piece, 1, {100, 0, 312});
  ExpectWorld(piece, 6, {700, 0, 912});
  EXPECT_TRUE(
      CJtAlignAndDrop::SetAlignByDropTetris(piece, 0, m, 600, 300, 600, CJtAlignAndDrop::kStackRight, 0.0, 0.0));
  ExpectWorld(piece, 1, {500, 0, 720});

  QxPickState::Get().SetHit(nullptr);
  // Without a hit there is nothing to stack on, so the call declines and corner 1 keeps the last
  // result.
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropTetris(piece, 0, m, 600, 300, 600, 2, 0.0, 0.0));
  ExpectWorld(piece, 1, {500, 0, 720});
}

TEST_F(AlignAndDropTest, PlacementsWithoutARuleRecordAndDecline) {
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {7, 0, 0});
  double m[4][4];
  QxMatrix::Identity().CopyTo(m);
  // No host answer is set here, so both placements return false and the position stays at 7.
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(piece, 0, m, 12, "P1-align", "", "", 0, -1));
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropRegalplanung_basedOnWorldCoordinates(piece, 0, m, false, false, 0));
  EXPECT_EQ(piece->GetPosX(), 7.0);
  // Argument 4 of the logged call is the table name, after the piece, the 0, the matrix and 12.
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDropWithPositionFromAlignTable")[0].args[4], "P1-align");
}

TEST_F(AlignAndDropTest, AlignTableRowOfThePiecesArticleAndVariantPlacesIt) {
  const QxTempFolder data("qx-align-table");
  // The table lies under AL1/tables in a temporary folder. A row is chosen by the piece's article,
  // string 10501, and by the number passed to the call.
  WriteBytes(data / "AL1/tables/AL1-align.qxt",
             "A1~12~1~2~3~0\n"
             "A1~11~100~-50~0~90\n"
             "*~*~5~6~0~0\n");
  // The loader returns its errors, and an empty list means it reported none for the three rows.
  ASSERT_TRUE(QxLoadProductData(data.path().string()).empty());
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {1000, 200, 0});
  const struct {
    const char* article;
    const char* table;
    CPO_QX* hit;
    bool placed;
    QxPoint pos;
    double rotZ;
  } cases[] = {
      {"A1", "AL1-align", hit, true, {1100, 150, 0}, 90},  // in the hit's frame, turned with it
      {"B2", "AL1-align", nullptr, true, {5, 6, 0}, 0},    // the catch-all row, in the world without a hit
      {"A1", "AL2-align", hit, false, {-3000, 0, 0}, 0},   // no such table: the piece stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " " + c.table);
    CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {-3000, 0, 0});
    piece->AddString(10501, c.article, true);
    QxPickState::Get().SetHit(c.hit);
    double m[4][4];
    QxMatrix::Identity().CopyTo(m);
    // For A1 with 11 the second row applies: (100,-50,0) added to the hit at (1000,200,0) gives
    // (1100,150,0), turned 90. The row with 12 is passed over.
    EXPECT_EQ(CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(piece, 0, m, 11, c.table, "", "", 0, -1),
              c.placed);
    EXPECT_TRUE(CQxMath3D::Equal(piece->GetPos(), c.pos)) << piece->GetPosX() << "," << piece->GetPosY();
    EXPECT_NEAR(piece->GetRotZ(), c.rotZ, 1e-9);
    // Each pass deletes its piece, so the next one starts again at (-3000,0,0).
    scene.mc().DeleteObject(piece);
  }
}

TEST_F(AlignAndDropTest, FreeWallAndUprightDropsPlaceAsTheDefaultDropUnlessDeclined) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {1000, 200, 0});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {-3000, 900, 50});
  QxPickState::Get().SetHit(hit);
  GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, CJtAlignAndDrop::kDropRight);
  double m[4][4];
  QxMatrix::Translation({40, 50, 0}).CopyTo(m);

  // With a hit and a right side set, the wall drop gives the default drop's result, 1000 + 600 =
  // 1600 beside the hit.
  EXPECT_TRUE(CJtAlignAndDrop::SetAlignByDropAtWall(piece, 0, m));
  ExpectWorld(piece, 1, {1600, 200, 0});
  // Side 0 hands the upright drop to the matrix, which places the piece at (40,50,0).
  GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, 0);
  EXPECT_TRUE(CJtAlignAndDrop::SetAlignByDropWange2(piece, 0, m, 100.0, 100.0, "", 0.0));
  ExpectWorld(piece, 1, {40, 50, 0});
  // Doubles are logged without decimals, and the empty string as an empty entry.
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDropWange2")[0].args,
            (std::vector<std::string>{"piece", "0", "1,0,0,40,0,1,0,50,0,0,1,0,0,0,0,1", "100", "100", "", "0"}));

  QxHostAnswers::Get().SetFor(piece, "SetAlignByDropAtWall", false);
  QxHostAnswers::Get().SetFor(piece, "SetAlignByDropWange2", false);
  QxPickState::Get().SetHit(nullptr);
  QxMatrix::Translation({900, 0, 0}).CopyTo(m);
  // With both answers false and no hit, each call declines, and the piece keeps (40,50,0) instead
  // of moving to (900,0,0).
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropAtWall(piece, 0, m));
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropWange2(piece, 0, m, 100.0, 100.0, "", 0.0));
  ExpectWorld(piece, 1, {40, 50, 0});
}

TEST_F(AlignAndDropTest, AnObjectOffersAnAlignPointOnlyWhereOneIsSet) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster);
  CPO_QX* other = scene.Own("other", JtTestScene::kMaster);
  QxPoint point{1, 2, 3};
  // With no value set, the call returns false and leaves the given point as it was.
  EXPECT_FALSE(hit->GetAlignPoint(point, 1));
  EXPECT_EQ(point.x, 1.0);

  // The values are tied to the hit only, so the other master still has none; each of the three
  // calls is logged.
  QxHostAnswers::Get().SetValuesFor(hit, "GetAlignPoint", {QxValue(700.0), QxValue(0.0), QxValue(1800.0)});
  EXPECT_TRUE(hit->GetAlignPoint(point, 1));
  EXPECT_EQ(point.x, 700.0);
  EXPECT_EQ(point.z, 1800.0);
  EXPECT_FALSE(other->GetAlignPoint(point, 1));
  EXPECT_EQ(scene.recorder().CallsNamed("GetAlignPoint").size(), 3u);
}

}  // namespace

namespace {

TEST_F(AlignAndDropTest, PickStateAnswersForObjectsStillInTheScene) {
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster);
  QxPickState& pick = QxPickState::Get();
  // LastGripCode starts at -1. Buttons are tested bit by bit, so with 16|1 set, 16 reads on and 2
  // reads off.
  EXPECT_EQ(pick.LastGripCode(), -1);
  EXPECT_FALSE(pick.IsMouseButtonBit(16));
  pick.SetMouseButtonBits(16 | 1);
  EXPECT_TRUE(pick.IsMouseButtonBit(16));
  EXPECT_FALSE(pick.IsMouseButtonBit(2));

  pick.SetInDropInBuffer(piece, true);
  EXPECT_TRUE(pick.IsInDropInBuffer(piece));
  pick.SetInDropInBuffer(piece, false);
  EXPECT_FALSE(pick.IsInDropInBuffer(piece));
  pick.SetInDropInBuffer(piece, true);
  // Deleting the object removes it from the drop-in buffer without a call to
  // SetInDropInBuffer(false).
  scene.mc().DeleteObject(piece);
  EXPECT_FALSE(pick.IsInDropInBuffer(piece));
}

}  // namespace
