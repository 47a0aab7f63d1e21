// Drops of the KVT wardrobes: the corrections after the host's base-and-attachment placement by drop side,
// placement types, program and frame surrounds, measured against where the host's placement alone puts the
// wardrobe; the standard master drop of the shelf and the hinged-door wardrobe's fallback.
#include <gtest/gtest.h>

#include <string>

#include "KessaKvtScene.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

constexpr long kLeft = 4;
constexpr long kRight = 8;

struct Case {
  const char* name;
  long type;
  std::string article;  // of the dropped wardrobe
  std::string program;
  long hitType;  // 0: no hit
  std::string hitArticle;
  long side;
  QxPoint correction;  // along the wardrobe's width (x) and depth (y)
  std::string hitConstruction = "";
  double hitOffset = 0;  // the hit's frame-surround offset
  double ownOffset = 0;
  std::string hitCode3 = "";
  long hitCornerSliding = 0;
};

class KvtDrop : public KessaKvtTest {
 protected:
  void SetUp() override {
    KessaKvtTest::SetUp();
    QxHostAnswers::Get().Set("GA_SetAlignByDrop", true);
  }

  // Drops a new wardrobe beside the hit (3 m left of it before the drop) and gives its frame-surround offset.
  CPO_QX* Drop(long type, const std::string& article, const std::string& program, CPO_QX* hit, long side,
               bool* placed = nullptr, double ownOffset = 0) {
    const QxPoint start{hit != nullptr ? hit->GetPosX() - 3000 : -3000, hit != nullptr ? hit->GetPosY() : 0, 0};
    CPO_QX* piece = Place("piece" + std::to_string(next_++), type, {1000, 600, 2200}, start, article, program);
    piece->F_SD(FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D, ownOffset);
    const bool answer = KessaDrop(piece, hit, side, {100, 50, 0});
    if (placed != nullptr) *placed = answer;
    return piece;
  }

  // Where the host's base-and-attachment placement alone puts a wardrobe beside the hit.
  QxPoint HostPlacement(long type, CPO_QX* hit, long side) {
    const QxPoint start{hit != nullptr ? hit->GetPosX() - 3000 : -3000, hit != nullptr ? hit->GetPosY() : 0, 0};
    CPO_QX* piece = Place("plain" + std::to_string(next_++), type, {1000, 600, 2200}, start);
    QxPickState::Get().SetHit(hit);
    GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, side);
    double matrix[4][4];
    piece->GetWorldMatrix().CopyTo(matrix);
    CJtAlignAndDrop::GA_SetAlignByDrop(piece, 0, matrix, 19, 16, "");
    return piece->GetPos();
  }

  // The drop of the case's wardrobe against the host's placement alone beside the same hit.
  QxPoint Correction(const Case& c) {
    CPO_QX* hit = nullptr;
    if (c.hitType != 0) {
      hit = Place("hit" + std::to_string(next_++), c.hitType, {1000, 600, 2200}, {0, 5000.0 * next_, 0}, c.hitArticle,
                  c.program);
      hit->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.hitConstruction);
      hit->F_SD(FN_KESSA_PASSEPARTOUT_OFFSET_AKTIV_D, c.hitOffset);
      hit->F_SL(FN_KESSA_SCHWEBERANECK_L, c.hitCornerSliding);
      hit->AddString(ATTR_TYPE_CODE_3, c.hitCode3, true);
    }
    const QxPoint plain = HostPlacement(c.type, hit, c.side);
    const QxPoint moved = Drop(c.type, c.article, c.program, hit, c.side, nullptr, c.ownOffset)->GetPos();
    return {moved.x - plain.x, moved.y - plain.y, moved.z - plain.z};
  }

  int next_ = 0;
};

TEST_F(KvtDrop, CorrectionsAfterThePlacement) {
  constexpr long kD = TYPEID_DREHER;
  constexpr long kS = TYPEID_SCHWEBER;
  constexpr long kG = TYPEID_GARDEROBE;
  const Case cases[] = {
      {"hinged left of sliding", kD, "", "KV9", kS, "", kLeft, {-16, -16, 0}},
      {"hinged right of sliding: minus the filler offset", kD, "", "KV9", kS, "", kRight, {16, -8, 0}, "", 0, 0, "C3"},
      {"hinged on no side of sliding", kD, "", "KV9", kS, "", 0, {16, -8, 0}, "", 0, 0, "C3"},
      {"corner right of a Q4_ST sliding", kD, "E1", "KV9", kS, "", kRight, {25, -16, 0}, "Q4_ST"},
      {"corner left of a sliding", kD, "E1", "KV9", kS, "", kLeft, {-52, 25, 0}},
      {"hinged at a sliding corner, right", kD, "", "KV9", kD, "E1", kRight, {25, 0, 0}, "", 0, 0, "", 1},
      {"hit with a surround of 30, dropped left", kD, "", "KV9", kD, "", kLeft, {-30, 0, 0}, "", 30},
      {"own surround of 12, dropped right", kD, "", "KV9", kD, "", kRight, {12, 0, 0}, "", 0, 12},
      {"HUZI hinged right of sliding", kD, "", "HUZI", kS, "", kRight, {16, -52, 0}},
      {"HUZI hinged beside a row wardrobe", kD, "", "HUZI", kD, "K1", kLeft, {0, -16, 0}},
      {"sliding left of a hinged", kS, "", "KV9", kD, "", kLeft, {-16, 0, 0}},
      {"sliding right of a hinged", kS, "", "KV9", kD, "", kRight, {16, 16, 0}},
      {"sliding beside a shelf", kS, "", "KV9", TYPEID_REGAL_KVT, "", kRight, {0, 0, 0}},
      {"sliding right of a corner", kS, "", "KV9", kD, "E1", kRight, {25, 16, 0}},
      {"31BX sliding left of a corner", kS, "", "31BX", kD, "E1", kLeft, {-25, 52, 0}},
      {"HUZI sliding on a hit of type R: the host alone", kS, "", "HUZI", kD, "R1", kRight, {0, 0, 0}, "", 30, 12},
      {"HUZI sliding right of a hinged", kS, "", "HUZI", kD, "", kRight, {16, 16, 0}},
      {"HUZI sliding left of a hinged", kS, "", "HUZI", kD, "", kLeft, {-16, 52, 0}},
      {"hall unit at a corner of sliding", kG, "E1", "KV9", kS, "", kLeft, {-52, 25, 0}},
      {"hall unit beside a base-and-attachment hinged",
       kG,
       "",
       "KV9",
       TYPEID_GRELIND_GA_DREHTUERSCHRANK,
       "",
       kRight,
       {16, 0, 0}},
      {"hall unit ignores surrounds", kG, "", "KV9", kD, "", kRight, {0, 0, 0}, "", 30, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QxPoint got = Correction(c);
    EXPECT_TRUE(CQxMath3D::Equal(got, c.correction, 1e-9)) << got.x << ", " << got.y;
  }
}

// Without a hit object nothing that looks at the hit applies; the own frame surround still keeps the wardrobe clear.
TEST_F(KvtDrop, WithoutAHitOnlyTheOwnSurroundCounts) {
  const Case cases[] = {
      {"sliding", TYPEID_SCHWEBER, "", "KV9", 0, "", kRight, {0, 0, 0}},
      {"HUZI sliding", TYPEID_SCHWEBER, "", "HUZI", 0, "", kLeft, {0, 0, 0}},
      {"hinged with its own surround", TYPEID_DREHER, "", "KV9", 0, "", kRight, {12, 0, 0}, "", 0, 12},
      {"hall unit", TYPEID_GARDEROBE, "", "KV9", 0, "", kLeft, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(CQxMath3D::Equal(Correction(c), c.correction, 1e-9));
  }
}

TEST_F(KvtDrop, DeclinedPlacement) {
  QxHostAnswers::Get().Set("GA_SetAlignByDrop", false);
  bool placed = true;
  CPO_QX* hinged = Drop(TYPEID_DREHER, "", "KV9", nullptr, kLeft, &placed);
  EXPECT_TRUE(placed) << "the hinged-door wardrobe falls back on the master drop";
  EXPECT_FALSE(hinged->ExistsLongLocal(ATTR_LONG_21219));
  for (long type : {TYPEID_SCHWEBER, TYPEID_GARDEROBE}) {
    Drop(type, "", "KV9", nullptr, kLeft, &placed);
    EXPECT_FALSE(placed) << type;
  }
  Drop(TYPEID_REGAL_KVT, "", "KV9", nullptr, kLeft, &placed);
  EXPECT_TRUE(placed) << "the shelf takes the standard master drop";
}

}  // namespace
