// Drop of the GRELIND base-and-attachment hinged-door cabinet: the host's base-and-attachment placement beside the
// hit, then the fixed corrections of the joint by construction types, forms, shelf flags, the drop side, the
// program's two switches and the front kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Drop side passed to KessaDrop; on kLeft the host puts the cabinet 1000 left of the hit (x -
// 1000), on kRight 1000 right of it, and on kPickPoint it leaves it at its start position.
constexpr long kLeft = 4;
constexpr long kRight = 8;
constexpr long kPickPoint = 2048;
// The same 19 as the outer side thickness row in kSides; an ES_2 hit shifts the cabinet by this
// amount away from itself, while the other corrections use the middle side's 16.
constexpr double kOuterSide = 19.0;

// Every program below starts with these two rows, so each one provides the middle side (16) and
// outer side (19) thicknesses that the corrections need.
const std::string kSides = "*~CTP_QX_MITTELSEITE_DICKE_D~~~16\n*~CTP_QX_AUSSENSEITE_DICKE_D~~~19\n";
// Together with the row below, these are the program's two switches: only GC has both, GF has only
// the open-front one, so "corner switch off" with GX gives no corner shift.
const std::string kCornersAlone = "*~CTP_KESSA_INFOKONSTANTE_L~ANBAUVERHALTEN_ECKELEMENTE_EINZELN~~1\n";
const std::string kOpenFrontsAlone = "*~CTP_KESSA_INFOKONSTANTE_L~ANBAUVERHALTEN_FRONT_OFFEN_EINZELN~~1\n";
// Front kinds: GC and GF have doors, GO has open fronts, and GX has neither.
const std::string kDoor = "*~CTP_KESSA_INFOKONSTANTE_S~~~TUER\n";
const std::string kOpen = "*~CTP_KESSA_INFOKONSTANTE_S~~~OFFEN\n";

// "GX" plain; "GC" with both switches and doors; "GF" with the open-front switch and doors; "GO" open fronts.
const std::map<std::string, KessaTables> kData = {
    {"GX", {{"GX-ctp", kSides}}},
    {"GC", {{"GC-ctp", kSides + kCornersAlone + kOpenFrontsAlone + kDoor}}},
    {"GF", {{"GF-ctp", kSides + kOpenFrontsAlone + kDoor}}},
    {"GO", {{"GO-ctp", kSides + kOpen}}},
};

// One side of the joint: the cabinet dropped, or the object it is dropped beside.
struct Element {
  // The defaults describe a plain GX hinged-door cabinet. The cases use designated initializers,
  // which must follow this member order, so reordering the fields breaks them.
  long type = TYPEID_GRELIND_GA_DREHTUERSCHRANK;
  const char* program = "GX";
  const char* construction = "";
  const char* form = "";
  long shelf = 0;
  // Own depth 600 against a chest wardrobe depth of 400 gives the expected y shift of 400 - 600 =
  // -200.
  double depth = 600;
};

class GrelindDropGa : public ::testing::Test {
 protected:
  GrelindDropGa() { RegisterKessaLibrary(scene.mc()); }

  // Width 1000 is why the host's side placement lands exactly 1000 from the hit. The construction
  // type, form and shelf flag go in as features for the drop to read.
  CPO_QX* Place(const Element& e, QxPoint pos) {
    CPO_QX* object = scene.Place(e.type, "kessa", nullptr, {1000, e.depth, 2000}, pos);
    object->AddString(ATTR_PROGRAM_CODE, e.program, true);
    object->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, e.construction);
    object->F_SS(QX_CFT, e.form);
    object->F_SL(FN_KESSA_GA_REGALELEMENT_L, e.shelf);
    return object;
  }

  QxTestScene scene;
  // Members initialise in declaration order, so the scene exists before these tables are built.
  KessaTestData data{kData};
};

TEST_F(GrelindDropGa, TheCorrectionsOfTheJointInTheirOrder) {
  // Every placement call in this test reports success, so only the corrections decide where the
  // cabinet ends up.
  QxHostAnswers::Get().Set("GA_SetAlignByDrop", true);
  const Element es2Hit{.construction = "ES_2A"};
  const Element shelfCabinet{.shelf = 1};
  const Element chestWardrobe{.type = TYPEID_GARDEROBE, .depth = 400};
  const Element other{.type = TYPEID_SCHRANK};
  const struct {
    const char* name;
    Element own;
    Element hit;
    long side;
    QxPoint shift;
    // An "F" is needed for the chest-wardrobe correction; with the empty default the same hit
    // gives no shift.
    const char* wardrobeMode = "";  // the cabinet's string 21210
  } cases[] = {
      {"beside ES_2 on the right", {}, es2Hit, kRight, {kOuterSide, 0, 0}},
      {"beside ES_2 on the left", {}, es2Hit, kLeft, {-kOuterSide, 0, 0}},
      {"a short construction type never matches", {}, {.construction = "ES_"}, kRight, {0, 0, 0}},
      {"beside ES_2 by the pick point", {}, es2Hit, kPickPoint, {0, 0, 0}},
      {"own ES_2 on the left of its class", {.construction = "ES_2"}, {.construction = "X"}, kLeft, {0, 16, 0}},
      {"own ES_2 on the right of its class", {.construction = "ES_2"}, {}, kRight, {16, 0, 0}},
      {"own ES_2 beside another class", {.construction = "ES_2"}, other, kRight, {0, 0, 0}},
      {"own and hit ES_2", {.construction = "ES_2"}, es2Hit, kRight, {kOuterSide + 16, 0, 0}},
      {"chest wardrobe on the left", {}, chestWardrobe, kLeft, {16, -200, 0}, "F"},
      {"chest wardrobe on the right", {}, chestWardrobe, kRight, {-16, -200, 0}, "F"},
      {"chest wardrobe by the pick point: depth only", {}, chestWardrobe, kPickPoint, {0, -200, 0}, "F"},
      {"chest wardrobe without F", {}, chestWardrobe, kLeft, {0, 0, 0}},
      {"shelf beside plain on the left", shelfCabinet, {}, kLeft, {-16, 0, 0}},
      {"shelf beside plain on the right", shelfCabinet, {}, kRight, {16, 0, 0}},
      {"shelf beside shelf", shelfCabinet, shelfCabinet, kRight, {0, 0, 0}},
      {"corner form beside shelf on the left", {.form = "1"}, shelfCabinet, kLeft, {0, -16, 0}},
      {"corner form beside shelf on the right", {.form = "2"}, shelfCabinet, kRight, {-16, 0, 0}},
      {"plain beside shelf on the left", {}, shelfCabinet, kLeft, {16, 0, 0}},
      {"plain beside shelf on the right", {.form = "6"}, shelfCabinet, kRight, {-16, 0, 0}},
      {"plain shelf flag of another class", {}, {.type = TYPEID_SCHRANK, .shelf = 1}, kLeft, {0, 0, 0}},
      {"own corner 1 on the left", {.program = "GC", .form = "1"}, other, kLeft, {0, 16, 0}},
      {"own corner 6 on the left", {.program = "GC", .form = "6"}, other, kLeft, {-16, 0, 0}},
      {"own corner 2 on the right", {.program = "GC", .form = "2"}, other, kRight, {16, 0, 0}},
      {"hit corner 6 on the left", {.program = "GC"}, {.type = TYPEID_SCHRANK, .form = "6"}, kLeft, {-16, 0, 0}},
      {"corner switch off", {.form = "1"}, other, kLeft, {0, 0, 0}},
      {"corner beside a shelf flag",
       {.program = "GC", .form = "1"},
       {.type = TYPEID_SCHRANK, .shelf = 1},
       kLeft,
       {0, 0, 0}},
      {"door beside open front", {.program = "GC"}, {.type = TYPEID_SCHRANK, .program = "GO"}, kRight, {16, 0, 0}},
      {"door beside open front on the left", {.program = "GF"}, {.program = "GO"}, kLeft, {-16, 0, 0}},
      {"open front beside door", {.program = "GO"}, {.type = TYPEID_SCHRANK, .program = "GF"}, kLeft, {0, 0, 0}},
      {"a moved corner is not moved again",
       {.program = "GC", .form = "6"},
       {.type = TYPEID_SCHRANK, .program = "GO"},
       kLeft,
       {-16, 0, 0}},
      {"door beside door", {.program = "GC"}, {.type = TYPEID_SCHRANK, .program = "GF"}, kRight, {0, 0, 0}},
  };
  // Each case moves 10000 further along x so its hit and cabinet stand clear of earlier cases. The
  // cabinet starts 3000 right of its hit.
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10000;
    CPO_QX* hit = Place(c.hit, {x, 0, 0});
    const QxPoint start{x + 3000, 0, 0};
    CPO_QX* cabinet = Place(c.own, start);
    // Set before the drop and expected to be gone after it (see the check below).
    cabinet->AddString(ATTR_STRING_21201, "drop", true);
    cabinet->AddString(ATTR_STRING_21210, c.wardrobeMode, true);

    ASSERT_TRUE(KessaDrop(cabinet, hit, c.side, {}));

    // The host puts the cabinet beside the hit on a side drop and leaves it at the drop matrix otherwise.
    QxPoint placed = start;
    // Worked example: in the first case x = 10000 and the side is right, so the host puts the
    // cabinet at 11000. The ES_2 hit then adds 19, giving 11019.
    if (c.side == kLeft) placed = {x - 1000, 0, 0};
    if (c.side == kRight) placed = {x + 1000, 0, 0};
    EXPECT_EQ(cabinet->GetPos(), (QxPoint{placed.x + c.shift.x, placed.y + c.shift.y, 0}));
    EXPECT_FALSE(cabinet->ExistsStringLocal(ATTR_STRING_21201));
  }
  // The drop calls the host's placement once per case, and the recorder is never reset in between,
  // so the count equals the number of cases.
  const auto calls = scene.recorder().CallsNamed("GA_SetAlignByDrop");
  ASSERT_EQ(calls.size(), std::size(cases));
  // The outer side thickness first, then the middle side and the align group.
  EXPECT_EQ(std::vector<std::string>(calls[0].args.end() - 3, calls[0].args.end()),
            (std::vector<std::string>{"19", "16", ""}));
}

// With no hit there is nothing to correct against except the cabinet's own corner form.
TEST_F(GrelindDropGa, WithoutAHitOnlyTheOwnCornerFormCorrects) {
  CPO_QX* cabinet = Place({.program = "GC", .form = "2"}, {500, 500, 0});

  // No host answer is set yet, so the placement fails: the drop reports false and the position
  // stays untouched.
  EXPECT_FALSE(KessaDrop(cabinet, nullptr, kRight, {}));
  EXPECT_EQ(cabinet->GetPos(), (QxPoint{500, 500, 0}));

  QxHostAnswers::Get().Set("GA_SetAlignByDrop", true);
  // Once the placement succeeds, GC's form "2" on a right drop adds 16 in x: 500 + 16 = 516.
  EXPECT_TRUE(KessaDrop(cabinet, nullptr, kRight, {}));
  EXPECT_EQ(cabinet->GetPos(), (QxPoint{516, 500, 0}));
  // One placement call per drop, two drops.
  EXPECT_EQ(scene.recorder().CallsNamed("GA_SetAlignByDrop").size(), 2u);
}

// A hit of the host's placement class: a first placement that succeeds needs no correction; after a failed first
// one the second placement is corrected.
TEST_F(GrelindDropGa, AHostPlacementHitIsTriedTwice) {
  // The hit is of the host's placement class with construction type ES_2B, which starts with ES_2
  // and so earns the 19 outer-side shift.
  CPO_QX* hit = scene.Place(CLASS_90013, "_global", nullptr, {1000, 600, 2000}, {0, 0, 0});
  hit->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "ES_2B");
  const struct {
    std::vector<bool> answers;
    bool placed;
    double x;
    size_t calls;
  } cases[] = {
      {{true}, true, 3000, 1},
      {{false, true}, true, 3000 + kOuterSide, 2},
      {{false, false}, false, 3000, 2},
  };
  for (const auto& c : cases) {
    scene.recorder().Reset();
    CPO_QX* cabinet = Place({}, {3000, 0, 0});
    // Per-call counter. The hook answers the n-th placement with answers[n], and at() throws if
    // the drop calls more often than the case lists.
    size_t call = 0;
    QxHostAnswers::Get().SetHook("GA_SetAlignByDrop", [&](CPO_QX* object) {
      // Worked example: with {false, true} the first placement fails and the second succeeds, so
      // the cabinet is corrected to 3000 + 19. With {false, false} it stays at 3000 and the drop
      // reports false.
      QxHostAnswers::Get().SetFor(object, "GA_SetAlignByDrop", c.answers.at(call++));
    });

    EXPECT_EQ(KessaDrop(cabinet, hit, kRight, {}), c.placed);

    EXPECT_EQ(cabinet->GetPos(), (QxPoint{c.x, 0, 0}));
    EXPECT_EQ(scene.recorder().CallsNamed("GA_SetAlignByDrop").size(), c.calls);
  }
}

}  // namespace
