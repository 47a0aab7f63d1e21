// Drops of cabinets and shelf units: the corrections after the host's placement by construction types, drop side
// and hit class, the diagonal corner at the pick point, the sliding-door wardrobe beside a cabinet, the roof shift
// of shelf units, and a failing host call during a drop as the host handles it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "KessaCabinetScene.h"
#include "StepRunner.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/QxPickState.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

constexpr long kLeft = 4;
constexpr long kRight = 8;
// A construction type no correction knows: a piece of this type shows where the host's placement alone puts it.
constexpr char kPlainType[] = "PLAIN";

using Prepare = std::function<void(CPO_QX*)>;

// What a drop did: the piece, and how far the piece's corrections moved it beyond where the host's placement alone
// puts a piece without corrections.
struct Dropped {
  CPO_QX* piece;
  QxPoint correction;
};

class Drop : public KessaCabinetTest {
 protected:
  void SetUp() override {
    KessaCabinetTest::SetUp();
    QxHostAnswers::Get().Set("GA_SetAlignByDrop", true);
  }

  CPO_QX* Standing(long type, const std::string& construction, QxPoint dim = {1000, 600, 2000}) {
    ++next_;
    CPO_QX* hit = Place("hit" + std::to_string(next_), dim, {0, 5000.0 * static_cast<double>(next_), 0}, "S100", type);
    hit->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, construction);
    return hit;
  }

  // Drops a new piece of the type and construction type beside the hit (2 m left of it before the drop).
  CPO_QX* DropPiece(long type, const std::string& construction, CPO_QX* hit, long side, QxPoint dim = {500, 600, 2000},
                    const Prepare& prepare = {}, bool* placed = nullptr) {
    const QxPoint start{hit != nullptr ? hit->GetPosX() - 2000 : -2000, hit != nullptr ? hit->GetPosY() : 0, 0};
    CPO_QX* piece = Place("piece" + std::to_string(next_++), dim, start, "S100", type);
    piece->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, construction);
    if (prepare) prepare(piece);
    const bool answer = KessaDrop(piece, hit, side, {100, 50, 0});
    if (placed != nullptr) *placed = answer;
    return piece;
  }

  // The same drop twice: once of a plain piece beside the hit shown as a plain cabinet (the host's placement does
  // not look at types), once of the piece itself beside the hit as it is.
  Dropped DropAndCompare(long type, const std::string& moving, long hitType, const std::string& standing, long side,
                         QxPoint dim = {500, 600, 2000}, const Prepare& prepare = {}) {
    CPO_QX* hit = hitType != 0 ? Standing(TYPEID_SCHRANK, kPlainType) : nullptr;
    const QxPoint plain = DropPiece(type, kPlainType, hit, side, dim)->GetPos();
    if (hit != nullptr) {
      hit->SetTypeId(hitType);
      hit->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, standing);
    }
    CPO_QX* piece = DropPiece(type, moving, hit, side, dim, prepare);
    const QxPoint moved = piece->GetPos();
    return {piece, {moved.x - plain.x, moved.y - plain.y, moved.z - plain.z}};
  }

  QxPoint Correction(long type, const std::string& moving, long hitType, const std::string& standing, long side,
                     QxPoint dim = {500, 600, 2000}) {
    return DropAndCompare(type, moving, hitType, standing, side, dim).correction;
  }

  long next_ = 0;
};

void ExpectNear(const QxPoint& actual, const QxPoint& expected) {
  EXPECT_TRUE(CQxMath3D::Equal(actual, expected, 1e-9))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", " << expected.y
      << ", " << expected.z << ")";
}

TEST_F(Drop, CornerAndFrontRowCorrections) {
  constexpr long kCab = TYPEID_SCHRANK;
  constexpr long kShelf = TYPEID_SCH_REGAL;
  const struct {
    long type;
    const char* moving;
    long hitType;  // 0: no hit
    const char* standing;
    long side;
    QxPoint correction;  // along x (left-right) and y (front-back)
    const char* name;
  } cases[] = {
      {kCab, "QS_DT", kCab, "QAGE_L", kLeft, {0, 16, 0}, "beside a left corner, on its left"},
      {kCab, "QS_DT", kCab, "QAGE_R", kRight, {0, 16, 0}, "beside a right corner, on its right"},
      {kCab, "QAGE_R", kCab, "QS_DT", kLeft, {-16, 0, 0}, "right corner on the left of anything"},
      {kCab, "QAGE_R", 0, "", kLeft, {0, 0, 0}, "right corner without a hit"},
      {kCab, "QAGE_R", kShelf, "S_OFFEN", kRight, {16, 0, 0}, "right corner on the right of a shelf unit"},
      {kCab, "QAGE_L", kShelf, "S_OFFEN", kLeft, {-16, 0, 0}, "left corner on the left of a shelf unit"},
      // Beside an "RT" shelf unit the front-row step takes the corner's move back.
      {kCab, "QAGE_L", kShelf, "RT", kLeft, {0, 0, 0}, "left corner on the left of an RT shelf unit"},
      {kCab, "QAGE_L", kCab, "QS_DT", kRight, {0, 16, 0}, "left corner on the right of a cabinet"},
      {kCab, "QAGE_L", kShelf, "QS_DT", kRight, {16, 0, 0}, "left corner on the right of a shelf unit"},
      {kCab, "QAGE_L", kCab, "QAGE_L", 0, {0, 0, 0}, "left corner on no side"},
      {kShelf, "RT", kCab, "QAGE_L", kLeft, {0, 16, 0}, "shelf beside a left corner, on its left"},
      {kShelf, "RT", kCab, "QAGE_L", kRight, {16, 0, 0}, "shelf beside a left corner, on its right"},
      {kShelf, "RT", kCab, "QAGE_R", kRight, {0, 16, 0}, "shelf beside a right corner, on its right"},
      {kShelf, "RT", kCab, "QAGE_R", kLeft, {-16, 0, 0}, "shelf beside a right corner, on its left"},
      {kShelf, "RT_N", kCab, "QAGE_DT", kLeft, {0, 16, 0}, "shelf front row before a corner"},
      {kShelf, "QAGE_DT", kShelf, "RT_N", 0, {0, 16, 0}, "shelf corner before a front row"},
      {kShelf, "RT_N", kCab, "QS_DT", kRight, {0, 0, 0}, "shelf beside a plain cabinet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(Correction(c.type, c.moving, c.hitType, c.standing, c.side), c.correction);
  }
}

TEST_F(Drop, DeepCabinetStepsIntoTheFrontRowOfAnRtShelf) {
  const struct {
    double depth;
    long side;
    double step;
  } cases[] = {{394.1, kLeft, 0}, {394.2, kLeft, 16}, {394.2, kRight, -16}, {394.2, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth) + " side " + std::to_string(c.side));
    ExpectNear(Correction(TYPEID_SCHRANK, "Q4_ST", TYPEID_SCH_REGAL, "RT_N", c.side, {500, c.depth, 2000}),
               {c.step, 0, 0});
  }
}

TEST_F(Drop, CabinetBesideASlidingDoorWardrobe) {
  const struct {
    const char* cft;
    long side;
    QxPoint correction;
  } cases[] = {
      // A cabinet 500 deep beside a wardrobe 600 deep; corner forms 300 (left) and 200 (right) deep.
      {"0", kLeft, {0, 500 - 600 + 36, 0}},
      {"0", kRight, {0, 500 - 600, 0}},
      {"1", kLeft, {300 - 600 + 36, 0, 0}},
      {"2", kRight, {0, 200 - 600 + 36, 0}},
      {"0", 0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cft) + " side " + std::to_string(c.side));
    const Prepare corner = [&](CPO_QX* piece) {
      piece->F_SS(QX_CFT, c.cft);
      piece->F_SD(QX_CFT_CL, 300.0);
      piece->F_SD(QX_CFT_CR, 200.0);
    };
    // A "QAGE_L" cabinet: the corner rules would move it front/back by 16 on the right; beside the wardrobe they
    // do not apply.
    const Dropped dropped =
        DropAndCompare(TYPEID_SCHRANK, "QAGE_L", TYPEID_MURVEN_SCHWEBER, "QAGE_L", c.side, {500, 500, 2000}, corner);
    ExpectNear(dropped.correction, c.correction);
  }
}

TEST_F(Drop, DiagonalCornerWithACrownStandsAtThePickPoint) {
  const Prepare withCrown = [](CPO_QX* piece) { piece->AddString(kCrownKey, "kranz_1", true); };
  CPO_QX* hit = Standing(TYPEID_SCHRANK, "ES_DIA");
  hit->SetRotZ(90);
  CPO_QX* piece = DropPiece(TYPEID_SCHRANK, "QS_DT", hit, kRight, {500, 600, 2000}, [](CPO_QX* p) {
    p->AddString(kCrownKey, "kranz_1", true);
    p->AddString(ATTR_STRING_21201, "earlier drop", true);
  });
  EXPECT_TRUE(scene.recorder().CallsNamed("GA_SetAlignByDrop").empty());
  ExpectNear(piece->GetPos(), hit->LocalToWorld({100, 50, 0}));
  EXPECT_EQ(piece->GetRotZ(), 90);
  EXPECT_EQ(piece->RunCounterGetCount(), 1);
  EXPECT_FALSE(piece->ExistsStringLocal(ATTR_STRING_21201));

  // The other way round too; another crown finish takes the host's base-and-attachment placement.
  CPO_QX* corner = Standing(TYPEID_SCHRANK, "QS_DT");
  EXPECT_EQ(DropPiece(TYPEID_SCHRANK, "ES_DIA", corner, kLeft, {500, 600, 2000}, withCrown)->RunCounterGetCount(), 1);
  EXPECT_TRUE(scene.recorder().CallsNamed("GA_SetAlignByDrop").empty());
  CPO_QX* noCrown = DropPiece(TYPEID_SCHRANK, "QS_DT", hit, kRight, {500, 600, 2000},
                              [](CPO_QX* p) { p->AddString(kCrownKey, "kranz", true); });
  const auto calls = scene.recorder().CallsNamed("GA_SetAlignByDrop");
  ASSERT_EQ(calls.size(), 1u);
  // Outer and middle side thickness go to the host.
  EXPECT_EQ(calls[0].args[3], "19");
  EXPECT_EQ(calls[0].args[4], "16");
  EXPECT_EQ(noCrown->RunCounterGetCount(), 0);
}

TEST_F(Drop, CabinetDeclinedByTheHostStaysAndAnswersFalse) {
  QxHostAnswers::Get().Set("GA_SetAlignByDrop", false);
  CPO_QX* hit = Standing(TYPEID_SCHRANK, "QAGE_L");
  bool placed = true;
  CPO_QX* piece = DropPiece(TYPEID_SCHRANK, "QAGE_R", hit, kLeft, {500, 600, 2000}, {}, &placed);
  EXPECT_FALSE(placed);
  ExpectNear(piece->GetPos(), {hit->GetPosX() - 2000, hit->GetPosY(), 0});
}

TEST_F(Drop, ShelfBesideAShelfUnderASideSlopeShifts) {
  const struct {
    long hitType;
    long lowPoint;
    double shift;
    long mark;  // attribute written, 0 for none
  } cases[] = {
      {TYPEID_SCH_REGAL, 2, -16.4, ATTR_SHIFTED_LEFT_MARK},
      {TYPEID_SCH_REGAL, 8, 16.4, ATTR_SHIFTED_RIGHT_MARK},
      {TYPEID_SCH_REGAL, 4, 0, 0},
      {TYPEID_SCHRANK, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hitType) + " low point " + std::to_string(c.lowPoint));
    const Dropped dropped =
        DropAndCompare(TYPEID_SCH_REGAL, kPlainType, c.hitType, "RT", kRight, {500, 600, 2000}, [&](CPO_QX* piece) {
          piece->AddLong(ATTR_ROOF_31000, 1, true);
          piece->AddLong(ATTR_ROOF_31001, c.lowPoint, true);
        });
    ExpectNear(dropped.correction, {c.shift, 0, 0});
    for (long mark : {ATTR_SHIFTED_LEFT_MARK, ATTR_SHIFTED_RIGHT_MARK}) {
      EXPECT_EQ(dropped.piece->ExistsLongLocal(mark), mark == c.mark) << mark;
    }
  }
}

TEST_F(Drop, ShelfPlacedAtTheWallIsNotCorrected) {
  QxHostAnswers::Get().Set("SetAlignByDropAtWallStandardPO", true);
  CPO_QX* hit = Standing(TYPEID_SCHRANK, "QAGE_L");
  bool placed = false;
  CPO_QX* piece = DropPiece(TYPEID_SCH_REGAL, "RT", hit, kLeft, {500, 600, 2000}, {}, &placed);
  EXPECT_TRUE(placed);
  EXPECT_TRUE(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").empty());
  ExpectNear(piece->GetPos(), {hit->GetPosX() - 2000, hit->GetPosY(), 0});

  QxHostAnswers::Get().Set("SetAlignByDropAtWallStandardPO", false);
  QxHostAnswers::Get().Set("SetAlignByDrop_Masterpo", false);
  CPO_QX* declined = DropPiece(TYPEID_SCH_REGAL, "RT", hit, kLeft, {500, 600, 2000}, {}, &placed);
  EXPECT_FALSE(placed);
  ExpectNear(declined->GetPos(), {hit->GetPosX() - 2000, hit->GetPosY(), 0});
}

TEST_F(Drop, ShelfLogsTheTypesItMeets) {
  CPO_QX* hit = Standing(TYPEID_SCHRANK, "QAGE_L");
  DropPiece(TYPEID_SCH_REGAL, "RT_N", hit, kLeft);
  const auto& log = scene.recorder().LogLines();
  const auto logged = [&](const std::string& text) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(logged("C_KESSA_SCH_REGAL::SetAlignByDrop 660 Standing=QAGE_L"));
  EXPECT_TRUE(logged("C_KESSA_SCH_REGAL::SetAlignByDrop 661 Moving=RT_N"));
}

// The host drops a piece as planhost's drop step does: an error leaving the drop is recorded and the piece is put
// at the pick point.
class DropThroughTheHost : public Drop {
 protected:
  void DropStepOn(CPO_QX* piece, CPO_QX* hit, long side) {
    StepRunner runner(scenario_, scene.mc());
    runner.Run({"steps[0].drop", DropStep{piece->GetGUID(), hit->GetGUID(), {100, 50, 0}, side, 0}});
  }
  Scenario scenario_;
};

TEST_F(DropThroughTheHost, AFailingHostCallInTheCabinetsDropLeavesItAtThePickPoint) {
  QxHostAnswers::Get().SetHook("GA_SetAlignByDrop", [](CPO_QX*) { throw QxHostError("injected"); });
  CPO_QX* hit = Standing(TYPEID_SCHRANK, "QS_DT");
  CPO_QX* piece = Place("piece", {500, 600, 2000}, {-4000, 0, 0});
  DropStepOn(piece, hit, kRight);
  const auto& diagnostics = scene.recorder().Diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].method, "C_KESSA_SCHRANK::SetAlignByDrop");
  EXPECT_EQ(diagnostics[0].handler, 0);
  ExpectNear(piece->GetPos(), hit->LocalToWorld({100, 50, 0}));
}

TEST_F(DropThroughTheHost, AFailingHostCallInTheShelfsDropIsHandledInItsFrame) {
  QxHostAnswers::Get().SetHook("SetAlignByDrop_Masterpo", [](CPO_QX*) { throw QxHostError("injected"); });
  CPO_QX* hit = Standing(TYPEID_SCHRANK, "QS_DT");
  CPO_QX* piece = Place("piece", {500, 600, 2000}, {-4000, 0, 0}, "S100", TYPEID_SCH_REGAL);
  double matrix[4][4];
  piece->GetWorldMatrix().CopyTo(matrix);
  QxPickState::Get().SetHit(hit);
  EXPECT_FALSE(piece->SetAlignByDrop(0, matrix));
  const auto& diagnostics = scene.recorder().Diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].line, 649);
  EXPECT_EQ(diagnostics[0].handler, 714);
  EXPECT_EQ(diagnostics[0].method, "C_KESSA_SCH_REGAL::SetAlignByDrop");

  // Through the host: the false answer puts the unit at the pick point, with no further diagnostic.
  scene.recorder().Reset();
  DropStepOn(piece, hit, kRight);
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  EXPECT_EQ(scene.recorder().Diagnostics()[0].handler, 714);
  ExpectNear(piece->GetPos(), hit->LocalToWorld({100, 50, 0}));
}

}  // namespace
