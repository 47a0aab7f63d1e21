#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryScene.h"
#include "qx/core/QxTables.h"
#include "qx/geometry/QxNeighbourTables.h"

namespace {

std::vector<std::string> Guids(const CPO_QX* o, const std::string& table) {
  const CQxStringTable* t = o->GetTableContainer().GetTablePointer(table);
  if (t == nullptr) return {"<no table>"};
  std::vector<std::string> guids;
  for (long row = 0; row < t->GetRowCount(); ++row) guids.push_back(t->GetString(0, row, ""));
  return guids;
}

using Names = std::vector<std::string>;

// A row of three cabinets; on the middle one a top unit 400 wide, 100 in from its left; behind the row a panel
// along the left and middle cabinets; a plain volume (no master) beside the right cabinet.
class NeighbourTables : public ::testing::Test {
 protected:
  void SetUp() override {
    left = scene.Cabinet("L", 0);
    middle = scene.Cabinet("M", 600);
    right = scene.Cabinet("R", 1200);
    top = scene.Cabinet("T", 700, 0, GeometryScene::kCabinet, {400, 600, 500}, 0, 2200);
    panel = scene.Cabinet("P", 0, 600, GeometryScene::kCabinet, {1200, 20, 2200});
    scene.PlaceNamed("V", 30016, "_global", nullptr, {600, 600, 2200}, {1800, 0, 0});
  }
  GeometryScene scene;
  CPO_QX *left = nullptr, *middle = nullptr, *right = nullptr, *top = nullptr, *panel = nullptr;
};

TEST_F(NeighbourTables, EveryMasterGetsItsFiveTablesFromTouchingMasters) {
  QxFillNeighbourTables(scene.mc());
  EXPECT_EQ(Guids(middle, "Nachbarn_Links"), Names{"L"});
  EXPECT_EQ(Guids(middle, "Nachbarn_Rechts"), Names{"R"});
  EXPECT_EQ(Guids(middle, "Nachbarn_Oben"), Names{"T"});
  EXPECT_EQ(Guids(middle, "Nachbarn_Unten"), Names{});
  EXPECT_EQ(Guids(middle, "Nachbarn_Hinten"), Names{"P"});
  EXPECT_EQ(Guids(left, "Nachbarn_Links"), Names{});
  EXPECT_EQ(Guids(right, "Nachbarn_Rechts"), Names{});  // the plain volume is no master
  EXPECT_EQ(Guids(right, "Nachbarn_Hinten"), Names{});
  EXPECT_EQ(Guids(top, "Nachbarn_Unten"), Names{"M"});
  EXPECT_EQ(scene.mc().SearchLObyGuid("V")->GetTableContainer().Tables().size(), 0u);

  // The bottom table gives where the support lies along the top unit's width, and the depth offset.
  const CQxStringTable* below = top->GetTableContainer().GetTablePointer("Nachbarn_Unten");
  EXPECT_EQ(below->GetString(2, 0, "?"), "0");
  EXPECT_EQ(below->GetString(4, 0, "?"), "-100");
  EXPECT_EQ(below->GetString(5, 0, "?"), "500");
}

TEST_F(NeighbourTables, TablesAreRefilledButScenarioTablesKeptAsGiven) {
  CQxStringTable& given = middle->GetTableContainer().GetOrCreateTable("Nachbarn_Links");
  given.AddRow({"someone"});
  QxMarkScenarioTable(scene.mc(), middle, "Nachbarn_Links");
  middle->GetTableContainer().GetOrCreateTable("Nachbarn_Rechts").AddRow({"stale"});

  QxFillNeighbourTables(scene.mc());
  right->SetPosX(1300);
  QxFillNeighbourTables(scene.mc());

  EXPECT_EQ(Guids(middle, "Nachbarn_Links"), Names{"someone"});
  EXPECT_EQ(Guids(middle, "Nachbarn_Rechts"), Names{});
  EXPECT_EQ(Guids(left, "Nachbarn_Rechts"), Names{"M"});
}

TEST_F(NeighbourTables, FillingLeavesTheControllersFilterAndContactsAlone) {
  scene.mc().TouchInfoSetFilter(4000100, 0);
  ASSERT_EQ(scene.Rectangle(middle, 2, 3, 6), 1);
  QxFillNeighbourTables(scene.mc());
  QxWriteVolumeNeighbourTables(middle);
  EXPECT_EQ(scene.ContactAt(0).object, right);
  EXPECT_EQ(scene.ContactAt(1).object, nullptr);
  // Still the type filter: of the two units on top only the cabinet passes, not the DREHER.
  scene.Cabinet("X", 1100, 0, GeometryScene::kDreher, {100, 600, 400}, 0, 2200);
  ASSERT_EQ(scene.Rectangle(middle, 5, 6, 8), 1);
  EXPECT_EQ(scene.ContactAt(0).object, top);
}

TEST_F(NeighbourTables, VolumeTablesComeFromTheSideFaces) {
  QxWriteVolumeNeighbourTables(middle);
  EXPECT_EQ(Guids(middle, "Nachbarn_Vol_Links"), Names{"L"});
  EXPECT_EQ(Guids(middle, "Nachbarn_Vol_Rechts"), Names{"R"});
  EXPECT_EQ(Guids(left, "Nachbarn_Vol_Rechts"), Names{"<no table>"});
  QxWriteVolumeNeighbourTables(nullptr);
}

// A unit 600 wide at x 1000; on its left two units stacked 20 mm and 5 mm off its side; on its right one overlapping
// it by 10 mm, one 60 mm off, one 30 mm off but behind it and a plain volume 30 mm off.
TEST(VolumeNeighbourTables, MastersWhoseSideFacesWithin50MmNearestFirst) {
  GeometryScene scene;
  CPO_QX* unit = scene.Cabinet("U", 1000);
  scene.Cabinet("base", 380, 0, GeometryScene::kCabinet, {600, 600, 1000});
  scene.Cabinet("top", 395, 0, GeometryScene::kCabinet, {600, 580, 1000}, 0, 1000);
  scene.Cabinet("overlap", 1590, 0, GeometryScene::kCabinet, {600, 600, 2200});
  scene.Cabinet("far", 1660, 0, GeometryScene::kCabinet, {600, 600, 2200}, 0, 2200);
  scene.Cabinet("behind", 1630, 600);
  scene.PlaceNamed("V", 30016, "_global", nullptr, {600, 600, 2200}, {1630, 0, 0});

  QxWriteVolumeNeighbourTables(unit);
  EXPECT_EQ(Guids(unit, "Nachbarn_Vol_Links"), (Names{"top", "base"}));
  EXPECT_EQ(Guids(unit, "Nachbarn_Vol_Rechts"), Names{"overlap"});
  // The same layout as the touch tables: the depth offset in column 2.
  const CQxStringTable* left = unit->GetTableContainer().GetTablePointer("Nachbarn_Vol_Links");
  EXPECT_EQ(left->GetString(2, 0, "?"), "20");
  EXPECT_EQ(left->GetString(2, 1, "?"), "0");

  scene.mc().SearchLObyGuid("overlap")->SetPosX(1651);
  scene.mc().SearchLObyGuid("far")->SetPosZ(0);
  QxWriteVolumeNeighbourTables(unit);
  EXPECT_EQ(Guids(unit, "Nachbarn_Vol_Rechts"), Names{});
  scene.mc().SearchLObyGuid("overlap")->SetPosX(1650);
  QxWriteVolumeNeighbourTables(unit);
  EXPECT_EQ(Guids(unit, "Nachbarn_Vol_Rechts"), Names{"overlap"});
}

}  // namespace
