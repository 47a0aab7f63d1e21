// Drop placement of a PAVISK element beside another object: after the host's base-and-attachment placement (flush
// beside the hit, at its front) the element is moved by the joint's corrections (150 joints at equal height, door
// systems, corner elements, the QAGE construction types).
#include <gtest/gtest.h>

#include <string>

#include "PaviskScene.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Short aliases for the two drop sides the joint handles; any other side value gets no correction
// in the cases below.
constexpr long kLeft = CJtAlignAndDrop::kDropLeft;
constexpr long kRight = CJtAlignAndDrop::kDropRight;

// PD sets the placing distance to 20. PV has no such constant, and its side-by-side cases expect
// 16.
const PaviskRows kRows = {
    {"PD", {{"-ctp", "*~CTP_KESSA_MASSKONSTANTE_D~GRUNDWERT_ANPLATZIERUNG_DIST~~20\n"}}},
};

// One side of the joint: door system, width class, construction type, height and type id.
struct Side {
  const char* doors = "DREHTUER";
  const char* widthClass = "100";
  const char* construction = "";
  double height = 2200;
  // The default type makes Place build a PAVISK element, and any other type is placed by
  // PlaceNamed as a plain object.
  long type = TYPEID_PAVISK_GA_ANBAUSCHRANK;
};

struct DropCase {
  const char* name;
  Side own;
  Side hit;
  long side;
  // The correction expected on top of the host's placement, with x and y checked and z left as
  // placed.
  QxPoint moved;
  const char* program = "PV";
};

const DropCase kCases[] = {
    {"150 on the right of an element of equal height",
     {.doors = "SCHWEBETUER", .widthClass = "150"},
     {},
     kRight,
     {16, 0, 0}},
    {"heights 0.0005 apart count as equal", {.widthClass = "150"}, {.height = 2200.0005}, kRight, {16, 0, 0}},
    {"heights 0.002 apart do not", {.widthClass = "150"}, {.height = 2200.002}, kRight, {0, 0, 0}},
    {"150 on the left is no 150 joint", {.widthClass = "150"}, {}, kLeft, {0, 0, 0}},
    {"left of a 150", {}, {.widthClass = "150"}, kLeft, {-16, 0, 0}},
    {"corner element DT_ECK left of a 150", {.construction = "DT_ECK"}, {.widthClass = "150"}, kLeft, {0, 16, 0}},
    {"sliding doors beside hinged doors keep the placing distance", {.doors = "SCHWEBETUER"}, {}, kRight, {16, 0, 0}},
    {"the program's placing distance", {.doors = "SCHWEBETUER"}, {}, kRight, {20, 0, 0}, "PD"},
    {"the placing distance on the left", {}, {.doors = "SCHWEBETUER"}, kLeft, {-16, 0, 0}},
    {"a corner element adds 32", {.doors = "SCHWEBETUER"}, {.widthClass = "ECK"}, kRight, {48, 0, 0}},
    {"corner element DT_ECK on the left moves back",
     {.doors = "SCHWEBETUER", .widthClass = "ECK", .construction = "DT_ECK"},
     {},
     kLeft,
     {0, 48, 0}},
    {"an empty door system keeps no distance", {.doors = ""}, {.doors = "SCHWEBETUER"}, kRight, {0, 0, 0}},
    {"corner element of the same door system", {.widthClass = "ECK"}, {}, kRight, {16, 0, 0}},
    {"corner element on the left", {}, {.widthClass = "ECK"}, kLeft, {-16, 0, 0}},
    {"corner element DT_ECK of the same door system on the left",
     {.widthClass = "ECK", .construction = "DT_ECK"},
     {},
     kLeft,
     {0, 16, 0}},
    {"no side", {.doors = "SCHWEBETUER", .widthClass = "150"}, {.widthClass = "ECK"}, 0, {0, 0, 0}},
    {"a side the joint does not know", {.widthClass = "150", .construction = "QAGE_R"}, {}, 2048, {0, 0, 0}},
    // The construction types, each on its own and on top of the joint.
    {"standing QAGE_L, dropped on the left", {}, {.construction = "QAGE_L"}, kLeft, {0, 16, 0}},
    {"standing QAGE_R, dropped on the right", {}, {.construction = "QAGE_R"}, kRight, {0, 16, 0}},
    {"own QAGE_R on the left of anything", {.construction = "QAGE_R"}, {.type = TYPEID_SCHRANK}, kLeft, {-16, 0, 0}},
    {"own QAGE_R on the left of a 150", {.construction = "QAGE_R"}, {.widthClass = "150"}, kLeft, {-32, 0, 0}},
    {"own QAGE_R on the right of a shelf", {.construction = "QAGE_R"}, {.type = TYPEID_SCH_REGAL}, kRight, {16, 0, 0}},
    {"own QAGE_R on the right of an element", {.construction = "QAGE_R"}, {}, kRight, {0, 0, 0}},
    {"own QAGE_L on the left of a shelf", {.construction = "QAGE_L"}, {.type = TYPEID_SCH_REGAL}, kLeft, {-16, 0, 0}},
    {"own QAGE_L on the right of an element", {.construction = "QAGE_L"}, {}, kRight, {0, 16, 0}},
    {"own QAGE_L on the right of a shelf", {.construction = "QAGE_L"}, {.type = TYPEID_SCH_REGAL}, kRight, {16, 0, 0}},
    {"own QAGE_L on the left of an element", {.construction = "QAGE_L"}, {}, kLeft, {0, 0, 0}},
};

class PaviskDrop : public PaviskScene {
 protected:
  PaviskDrop() : PaviskScene(kRows) {}

  CPO_QX* Place(const std::string& id, const Side& side, const std::string& program, QxPoint pos) {
    CPO_QX* object = side.type == TYPEID_PAVISK_GA_ANBAUSCHRANK
                         ? Element(id, side.doors, side.widthClass, {1000, 600, side.height}, pos, program)
                         : scene.PlaceNamed(id, side.type, "kessa", nullptr, {1000, 600, side.height}, pos);
    // Type codes and construction type are set on every placed object, including plain hits, so
    // the joint reads them from either side.
    object->AddString(ATTR_TYPE_CODE_1, side.doors, true);
    object->AddString(ATTR_TYPE_CODE_2, side.widthClass, true);
    object->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, side.construction);
    return object;
  }

  // Drops the element beside the hit; the drop matrix is the element's own placement.
  static bool Drop(CPO_QX* element, CPO_QX* hit, long side) {
    // The hit is global pick state, and nullptr means the drop hit nothing.
    QxPickState::Get().SetHit(hit);
    // The drop side is passed through a global temporary variable, not as an argument.
    GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, side);
    const QxPoint& at = element->GetPos();
    // Identity rotation translated to the element's current position.
    double matrix[4][4] = {{1, 0, 0, at.x}, {0, 1, 0, at.y}, {0, 0, 1, at.z}, {0, 0, 0, 1}};
    return element->SetAlignByDrop(0, matrix);
  }
};

TEST_F(PaviskDrop, TheJointCorrectsThePlacedElement) {
  int placed = 0;
  for (const DropCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own origin 10000 apart, so objects from earlier cases are never beside
    // the new hit.
    const QxPoint origin{10000.0 * ++placed, 0, 0};
    CPO_QX* hit = Place("hit" + std::to_string(placed), c.hit, c.program, origin);
    // The element starts off to the side at (+3000, 3000), so a placement that never moved it
    // cannot be mistaken for a correct one.
    const QxPoint start{origin.x + 3000, 3000, 0};
    CPO_QX* element = Place("own" + std::to_string(placed), c.own, c.program, start);
    // This marker must be gone after every successful drop.
    element->AddString(ATTR_STRING_21201, "x", true);
    // Beside the hit on a side drop; on any other side the host keeps the drop's own placement when told to place.
    QxPoint placedAt = start;
    // On the right the element lands flush beside the 1000-wide hit, at x origin + 1000 and y 0;
    // on the left it lands at origin - 1000.
    if (c.side == kRight) placedAt = {origin.x + 1000, 0, 0};
    if (c.side == kLeft) placedAt = {origin.x - 1000, 0, 0};
    // For other sides the host is told to accept the placement, so the element stays at start, and
    // the expected correction there is zero.
    if (c.side != kRight && c.side != kLeft) QxHostAnswers::Get().SetFor(element, "GA_SetAlignByDrop", true);

    EXPECT_TRUE(Drop(element, hit, c.side));

    EXPECT_EQ(element->GetPos(), (QxPoint{placedAt.x + c.moved.x, placedAt.y + c.moved.y, placedAt.z}));
    EXPECT_FALSE(element->ExistsStringLocal(ATTR_STRING_21201));
  }
}

TEST_F(PaviskDrop, WithoutAHitOrAPlacementNothingIsCorrected) {
  CPO_QX* hit = Place("hit", {}, "PV", {});
  CPO_QX* element = Place("own", {.widthClass = "150"}, "PV", {3000, 0, 0});
  element->AddString(ATTR_STRING_21201, "x", true);

  // With no hit the drop fails and the marker stays, so nothing ran.
  EXPECT_FALSE(Drop(element, nullptr, kRight));
  EXPECT_TRUE(element->ExistsStringLocal(ATTR_STRING_21201));

  // When the host refuses placement, the drop fails, yet the marker is removed and the 150 element
  // keeps its position without any correction.
  QxHostAnswers::Get().Set("GA_SetAlignByDrop", false);
  EXPECT_FALSE(Drop(element, hit, kRight));
  EXPECT_FALSE(element->ExistsStringLocal(ATTR_STRING_21201));
  EXPECT_EQ(element->GetPos(), (QxPoint{3000, 0, 0}));

  const auto placement = scene.recorder().CallsNamed("GA_SetAlignByDrop");
  // Only the second drop reached the host, so the drop without a hit never asked it to place.
  ASSERT_EQ(placement.size(), 1u);
  // Outer and middle side thickness (none in the program) and the element's alignment group.
  EXPECT_EQ(std::vector<std::string>(placement[0].args.end() - 3, placement[0].args.end()),
            (std::vector<std::string>{"0", "0", ""}));
}

}  // namespace
