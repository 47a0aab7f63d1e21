#include "qx/jt/CJtAlignAndDrop.h"

#include <gtest/gtest.h>

#include "JtTestScene.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

class AlignAndDropTest : public ::testing::Test {
 protected:
  // Drops the piece with the hit and side set as the host sets them before it calls the object.
  bool Drop(CPO_QX* piece, CPO_QX* hit, long side, QxMatrix matrix = {}) {
    QxPickState::Get().SetHit(hit);
    QxPickState::Get().SetPickPointLocal({100.0, 0.0, 0.0});
    GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, side);
    double m[4][4];
    matrix.CopyTo(m);
    return CJtAlignAndDrop::SetAlignByDrop_Masterpo(piece, 0, m);
  }

  static void ExpectWorld(const CPO_QX* piece, int corner, QxPoint expected) {
    const QxPoint p = piece->GetCornerW(corner);
    EXPECT_TRUE(CQxMath3D::Equal(p, expected)) << p.x << "," << p.y << "," << p.z;
  }

  JtTestScene scene;
};

TEST_F(AlignAndDropTest, DefaultDropStandsThePieceBesideTheHitOnTheDropSide) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {1000, 200, 0});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {-3000, 900, 50}, {0, 0, 30});

  EXPECT_TRUE(Drop(piece, hit, CJtAlignAndDrop::kDropLeft));
  ExpectWorld(piece, 1, {500, 200, 0});
  ExpectWorld(piece, 2, {1000, 200, 0});
  EXPECT_DOUBLE_EQ(piece->GetRotZ(), 0.0);

  EXPECT_TRUE(Drop(piece, hit, CJtAlignAndDrop::kDropRight));
  ExpectWorld(piece, 1, {1600, 200, 0});
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), 2u);
}

TEST_F(AlignAndDropTest, DefaultDropFollowsATurnedHitAndThePieceParent) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {0, 0, 0}, {0, 0, 90});
  CPO_QX* group = scene.PlaceNamed("group", 30012, "_global", nullptr, {}, {100, 0, 0});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, group, {500, 400, 1800});

  EXPECT_TRUE(Drop(piece, hit, CJtAlignAndDrop::kDropRight));
  // The hit's width runs along +y; the piece continues it there, turned like the hit.
  ExpectWorld(piece, 1, {0, 600, 0});
  ExpectWorld(piece, 2, {0, 1100, 0});
  EXPECT_NEAR(piece->GetPosX(), -100.0, 1e-9);
  EXPECT_NEAR(piece->GetRotZ(), 90.0, 1e-9);
}

TEST_F(AlignAndDropTest, WithoutHitOrSideTheDropMatrixPlacesThePiece) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {5, 5, 5});
  const QxMatrix at = QxMatrix::Translation({250, 300, 0}) * QxMatrix::RotationDeg({0, 0, 180});

  EXPECT_TRUE(Drop(piece, nullptr, CJtAlignAndDrop::kDropLeft, at));
  ExpectWorld(piece, 1, {250, 300, 0});
  EXPECT_NEAR(piece->GetRotZ(), 180.0, 1e-9);

  EXPECT_TRUE(Drop(piece, hit, 0, QxMatrix::Translation({10, 20, 30})));
  ExpectWorld(piece, 1, {10, 20, 30});
}

TEST_F(AlignAndDropTest, AnAnswerOfFalseLeavesThePieceWhereItWas) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {-3000, 0, 0});
  QxHostAnswers::Get().SetFor(piece, "SetAlignByDrop_Masterpo", false);

  EXPECT_FALSE(Drop(piece, hit, CJtAlignAndDrop::kDropLeft));
  EXPECT_EQ(piece->GetPosX(), -3000.0);
}

TEST_F(AlignAndDropTest, HitComesFromThePickStateAndARemovedHitIsNone) {
  CPO_QX* hit = scene.Own("hit", JtTestScene::kMaster);
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster);
  QxPickState::Get().SetHit(hit);
  EXPECT_EQ(CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece), hit);
  scene.mc().DeleteObject(hit);
  EXPECT_EQ(CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(piece), nullptr);
}

TEST_F(AlignAndDropTest, BaseAndAttachmentDropPlacesOnlyBesideABaseAndAttachmentMaster) {
  CPO_QX* gaHit = scene.Own("ga", JtTestScene::kGaMaster, nullptr, {600, 580, 2200});
  CPO_QX* plainHit = scene.Own("plain", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {3000, 0, 0});
  CPO_QX* piece = scene.Own("piece", JtTestScene::kGaMaster, nullptr, {500, 580, 2200}, {-5000, 0, 0});
  GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, CJtAlignAndDrop::kDropRight);
  double m[4][4];
  QxMatrix::Identity().CopyTo(m);

  QxPickState::Get().SetHit(plainHit);
  EXPECT_FALSE(CJtAlignAndDrop::GA_SetAlignByDrop(piece, 0, m, 19.0, 16.0, "AG1"));
  EXPECT_EQ(piece->GetPosX(), -5000.0);

  QxPickState::Get().SetHit(gaHit);
  EXPECT_TRUE(CJtAlignAndDrop::GA_SetAlignByDrop(piece, 0, m, 19.0, 16.0, "AG1"));
  EXPECT_EQ(piece->GetPosX(), 600.0);
  const auto calls = scene.recorder().CallsNamed("GA_SetAlignByDrop");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].args.size(), 6u);
  EXPECT_EQ(calls[1].args[2], "1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1");
  EXPECT_EQ(calls[1].args[5], "AG1");
}

TEST_F(AlignAndDropTest, OtherPlacementsRecordAndAnswerFalseUnlessTold) {
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {500, 400, 1800}, {7, 0, 0});
  double m[4][4];
  QxMatrix::Identity().CopyTo(m);
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(piece, 0, m, 12, "P1-align", "", "", 0, -1));
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropHaengeelement(piece, 0, m));
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropAtWallStandardPO(piece, 0, m));
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropTetris(piece, 0, m, 500, 400, 1800, 2, 929.0, 1608.0));
  EXPECT_FALSE(CJtAlignAndDrop::SetAlignByDropRegalplanung_basedOnWorldCoordinates(piece, 0, m, false, false, 0));
  EXPECT_FALSE(CJtAlignAndDrop::GA_SetAlignByDrop_Blende(piece, 0, m, 0.0, 2));
  EXPECT_FALSE(CJtAlignAndDrop::PlazierungDurchGrundAnbau(piece, nullptr, 16.0, 19.0));
  EXPECT_EQ(piece->GetPosX(), 7.0);

  QxHostAnswers::Get().Set("SetAlignByDropWithPositionFromAlignTable", true);
  EXPECT_TRUE(CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(piece, 0, m, 12, "P1-align", "", "", 0, -1));
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDropWithPositionFromAlignTable")[0].args[4], "P1-align");
}

}  // namespace

namespace {

TEST_F(AlignAndDropTest, PickStateAnswersForObjectsStillInTheScene) {
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster);
  QxPickState& pick = QxPickState::Get();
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
  scene.mc().DeleteObject(piece);
  EXPECT_FALSE(pick.IsInDropInBuffer(piece));
}

}  // namespace
