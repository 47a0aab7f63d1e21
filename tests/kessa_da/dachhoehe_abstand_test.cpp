// The roof-height check of wardrobes and shelves and the distance-to-wall check of base-and-attachment units, with
// their markers.
#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "frame/steps/KessaAbstandZurWand.h"
#include "frame/steps/KessaDachhoehe.h"
#include "kessa_keys.h"
#include "qx/geometry/QxRoomWalls.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

const CPO_QX* Marker(QxTestScene& scene, const CPO_QX* object, const std::string& pair) {
  return scene.mc().SearchLObyGuid(object->GetGUID() + "/" + pair);
}

TEST(RoofHeightCheck, ARoofAngleAboveTheFamilyLimitMarksTheObject) {
  const struct {
    const char* name;
    bool roofHit;
    double angle;
    double limit;
    const char* message;
    bool showMarker;
    bool marked;
  } cases[] = {
      {"no roof contact", false, 80.0, 65.0, kKessaRoofMessageWardrobe, true, false},
      {"angle at the limit", true, 65.0, 65.0, kKessaRoofMessageWardrobe, true, false},
      {"angle just above", true, 65.01, 65.0, kKessaRoofMessageWardrobe, true, true},
      {"wardrobe at 68", true, 68.0, 65.0, kKessaRoofMessageWardrobe, true, true},
      {"shelf at 68", true, 68.0, 70.0, kKessaRoofMessageShelf, true, false},
      {"shelf at 71", true, 71.0, 70.0, kKessaRoofMessageShelf, true, true},
      {"marker not wanted", true, 80.0, 65.0, kKessaRoofMessageWardrobe, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QxTestScene scene;
    CPO_QX* object = scene.PlaceNamed("w", CLASS_PLAIN_VOLUME, "_global", nullptr, {1000, 600, 2000});
    QxHostAnswers::Get().SetValuesFor(object, "GetRoofValuesBasedOnRoofType", {1200.0, 2600.0, 1500.0, c.angle});

    EXPECT_FALSE(KessaPruefeDachhoehe(*object, c.roofHit, c.limit, c.showMarker, c.message));

    EXPECT_EQ(scene.recorder().CallsNamed("GetRoofValuesBasedOnRoofType").size(), c.roofHit ? 1u : 0u);
    const CPO_QX* marker = Marker(scene, object, "16.23");
    ASSERT_EQ(marker != nullptr, c.marked);
    if (!c.marked) continue;
    EXPECT_EQ(marker->GetTypeId(), CLASS_MARKER);
    EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), c.message);
    EXPECT_EQ(marker->GetDim(), (QxPoint{1034, 620, 2000}));
    EXPECT_EQ(marker->GetPos(), (QxPoint{-17, -20, 0}));
  }
}

// The scene of one wall-distance case: a base-and-attachment unit 1000 x 600 x 2000 of the form at the origin and,
// where the case asks for one, a cabinet-system neighbour to its right; the program's outer side is 19 mm, its middle
// side 16 mm.
struct WallScene {
  explicit WallScene(const std::string& form) {
    RegisterKessaLibrary(scene.mc());
    unit = scene.PlaceNamed("u", TYPEID_SCHRANK, "kessa", nullptr, {1000, 600, 2000});
    unit->AddString(ATTR_PROGRAM_CODE, "P6", true);
    unit->F_SS(QX_CFT, form);
  }
  // The unit's cabinet-system neighbour on its right, the gap away, of the depth and form.
  CPO_QX* RightNeighbour(double gap, double depth, const std::string& form) {
    CPO_QX* right = scene.PlaceNamed("n", TYPEID_SCHRANK, "kessa", nullptr, {1000, depth, 2000}, {1000 + gap, 0, 0});
    right->F_SS(QX_CFT, form);
    unit->F_SS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, "n");
    return right;
  }

  QxTestScene scene;
  KessaTestData data{{{"P6", {{"P6-ctp", "*~CTP_QX_AUSSENSEITE_DICKE_D~~~19\n*~CTP_QX_MITTELSEITE_DICKE_D~~~16\n"}}}}};
  CPO_QX* unit = nullptr;
};

// A case of the unit with its right neighbour and, where the case asks for them, a wall of the room beyond and a
// cabinet 30 mm to its right.
struct WallCase {
  const char* name;
  KessaWandtestForm form = KessaWandtestForm::kSchrank;
  double gap = 19.0;  // to the right neighbour; negative: no neighbour
  double neighbourDepth = 600.0;
  const char* ownForm = "";
  const char* neighbourForm = "";
  const char* neighbourConstruction = "";
  long neighbourCheckBits = 0;
  long customMake = 0;
  double wallGap = -1.0;  // from the unit's right face; negative: no wall
  bool cabinetRight = false;
  bool marked = false;
};

TEST(WallDistanceCheck, TheUnitIsMarkedWhereItStandsOffItsNeighbourOrTheWall) {
  using enum KessaWandtestForm;
  const WallCase cases[] = {
      {.name = "gap of one outer side"},
      {.name = "gap off", .gap = 20.0, .marked = true},
      {.name = "gap off with own form type 1", .gap = 20.0, .ownForm = "1"},
      {.name = "front gap right, back gap off", .neighbourDepth = 605.0, .marked = true},
      {.name = "corner neighbour", .gap = 20.0, .neighbourConstruction = "90G_ECK_L"},
      {.name = "neighbour of form 5_R", .gap = 20.0, .neighbourForm = "5_R"},
      {.name = "neighbour not checked", .gap = 20.0, .neighbourCheckBits = 16},
      {.name = "custom make", .gap = 20.0, .customMake = 8},
      {.name = "own form 5_L", .gap = 20.0, .ownForm = "5_L"},
      {.name = "wall at half the middle side", .gap = -1.0, .wallGap = 8.0, .marked = true},
      {.name = "wall at the middle side", .gap = -1.0, .wallGap = 16.0},
      // Only a unit without a cabinet form is held to the wall distance.
      {.name = "wall at half the middle side, own form 6", .gap = -1.0, .ownForm = "6", .wallGap = 8.0},
      {.name = "a cabinet close by is no wall", .gap = -1.0, .cabinetRight = true},
      {.name = "MURVEN: wall without a master to the right", .form = kMurven, .gap = -1.0, .wallGap = 8.0},
      {.name = "MURVEN: wall with a master to the right",
       .form = kMurven,
       .gap = -1.0,
       .wallGap = 8.0,
       .cabinetRight = true,
       .marked = true},
      {.name = "MURVEN: gap off without a wall", .form = kMurven, .gap = 60.0, .marked = true},
      {.name = "MURVEN: a clear line undoes the gap finding", .form = kMurven, .gap = 60.0, .wallGap = 8.0},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    WallScene wall(c.ownForm);
    QxTestScene& scene = wall.scene;
    CPO_QX* unit = wall.unit;
    if (c.gap >= 0.0) {
      CPO_QX* right = wall.RightNeighbour(c.gap, c.neighbourDepth, c.neighbourForm);
      right->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.neighbourConstruction);
      right->AddLong(ATTR_LONG_10448, c.neighbourCheckBits, true);
    }
    if (c.wallGap >= 0.0) QxSetRoomWalls(scene.mc(), {{{10, 3000, 2600}, {1000 + c.wallGap, -1000, 0}, {}}});
    if (c.cabinetRight) scene.PlaceNamed("c", TYPEID_SCHRANK, "kessa", nullptr, {1000, 600, 2000}, {1030, 0, 0});
    // The touch filter an earlier rule of the pass left set.
    scene.mc().TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
    QxHostAnswers::Get().Set("GetSonderanfertigungIstZustand", c.customMake);

    KessaPruefeAbstandZurWand(*unit, c.form);

    const CPO_QX* marker = Marker(scene, unit, "1234.123");
    ASSERT_EQ(marker != nullptr, c.marked);
    if (!c.marked) continue;
    EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "10");
    EXPECT_EQ(marker->GetDim(), (QxPoint{1000, 620, 2000}));
    EXPECT_EQ(marker->GetPos(), (QxPoint{0, -20, 0}));
  }
}

// The cabinet forms read the gap to the right neighbour from their form outline: the unit's own outline replaces its
// right edges, and a neighbour of a cabinet form is measured from its back corner moved forward by its depth offset.
// Both the outline and the offset are set so that the gap is off only where the form counts; the end forms "5_L" and
// "5_R" never mark.
TEST(WallDistanceCheck, EveryCabinetFormIsMeasuredByItsOutline) {
  const struct {
    const char* own;
    const char* neighbour;
    bool marked;
  } cases[] = {
      {"1", "", true},    {"6", "", true},  {"2", "", true}, {"2_BS", "", true}, {"5_L", "", false},
      {"5_R", "", false}, {"0", "", false}, {"", "1", true}, {"", "6", true},    {"", "2", true},
      {"", "2_BS", true}, {"", "0", false}, {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("own ") + c.own + ", neighbour " + c.neighbour);
    WallScene wall(c.own);
    // The front edge of the outline is the unit's, its back edge stands 10 mm in.
    wall.unit->SetOutlinePoints({{1000, 0, 2000}, {990, 600, 2000}});
    wall.RightNeighbour(19.0, 600.0, c.neighbour)->AddDouble(ATTR_DOUBLE_10550, 300, true);
    QxHostAnswers::Get().Set("GetSonderanfertigungIstZustand", 0L);

    KessaPruefeAbstandZurWand(*wall.unit, KessaWandtestForm::kSchrank);

    EXPECT_EQ(Marker(wall.scene, wall.unit, "1234.123") != nullptr, c.marked);
  }
}

}  // namespace
