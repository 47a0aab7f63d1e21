// The host's scene tools and order positions: placing the catalogue article the scene root names, clearing the
// scene, entering accessory positions into the plan's order table, and searches over host string tables.

#include <gtest/gtest.h>

#include "QxTestScene.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQXTable.h"
#include "qx/tables/CQxProductValues.h"

namespace {

class SceneTools : public ::testing::Test {
 protected:
  SceneTools() { QxLoadProductData(std::string(KESSA_SOURCE_DIR) + "/data/kessa"); }

  void Name(const std::string& article, const std::string& program = "KVT1") {
    scene.root()->AddString(10501, article);
    scene.root()->AddString(10499, "kessa");
    scene.root()->AddString(10500, program);
  }
  std::string Entered(const std::string& article, const std::string& origin) {
    return JtTools::ErpPellikZubehoerMoebelprogAutomatischEintragen("kessa", "KVT1", "KVT1", origin, article, 1.0, 0.0,
                                                                    0.0, 0.0, "", "", "", "", "", "", "", 1, "", "Text",
                                                                    "", "", CQxVectorString(), "", "");
  }

  QxTestScene scene;
};

TEST_F(SceneTools, PlacerPlacesTheCatalogueArticleAsTheMasterJustPlaced) {
  Name("A0022.1234");
  CPO_QX* placed = JtTools::Placer(0);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetParentLO(), scene.root());
  EXPECT_EQ(placed->GetTypeId(), 30012);
  EXPECT_EQ(placed->GetDim(), (QxPoint{800, 400, 900}));
  EXPECT_EQ(placed->GetStringLocal(10501, ""), "A0022.1234");
  EXPECT_EQ(placed->GetStringLocal(10500, ""), "KVT1");
  EXPECT_TRUE(placed->IfIsKey(10004));

  for (const auto& [article, program] : {std::pair{"X0000.0000", "KVT1"}, std::pair{"A0022.1234", "SKR1"},
                                         std::pair{"A0010.1234", "KVT1"}}) {  // the last: no plug-in factory here
    Name(article, program);
    EXPECT_EQ(JtTools::Placer(0), nullptr) << article << " " << program;
  }
  EXPECT_EQ(scene.root()->GetChildCount(), 1);
}

TEST_F(SceneTools, DelAllPoEmptiesTheSceneAndKeepsTheRootsValuesAndTables) {
  scene.PlaceNamed("a", 30012);
  scene.PlaceNamed("b", 30016);
  scene.root()->AddLong(13292, 1);
  scene.root()->GetNumberedTables().GetOrCreateTable(200).AddRow({"1"});
  JtTools::DelAllPo();
  EXPECT_EQ(scene.root()->GetChildCount(), 0);
  EXPECT_EQ(scene.mc().SearchLObyGuid("a"), nullptr);
  EXPECT_EQ(scene.root()->GetLongLocal(13292, 0), 1);
  EXPECT_NE(scene.root()->GetNumberedTables().GetTable(200), nullptr);
}

// The whole scene leaves at once: nothing of it stays registered, marked or tipped, its GUIDs are free again, and the
// root stays a scene that takes new objects.
TEST_F(SceneTools, DelAllPoForgetsEveryObjectAndTheSceneFillsAnew) {
  CPO_QX* a = scene.PlaceNamed("a", 30012);
  CPO_QX* child = scene.Place(30016, "_global", a);
  const std::string childGuid = child->GetGUID();
  scene.mc().GetMarkedPOListPointer()->AddLO(child);
  scene.mc().GetMarkedPOListPointer()->AddLO(scene.root());
  scene.mc().PointerSetLastTippedLOPointer(a);
  JtTools::DelAllPo();
  EXPECT_FALSE(scene.mc().IsAlive(a));
  EXPECT_FALSE(scene.mc().IsAlive(child));
  EXPECT_EQ(scene.mc().SearchLObyGuid(childGuid), nullptr);
  EXPECT_EQ(scene.mc().GetMarkedPOListPointer()->Items(), std::vector<CPO_QX*>{scene.root()});
  EXPECT_EQ(scene.mc().PointerGetLastTippedLOPointer(), nullptr);
  EXPECT_TRUE(scene.mc().IsAlive(scene.root()));
  EXPECT_EQ(scene.mc().SearchLObyGuid("scene"), scene.root());

  CPO_QX* again = scene.PlaceNamed("a", 30012);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(scene.mc().SearchLObyGuid("a"), again);
  EXPECT_TRUE(scene.mc().AssignGuid(again, "b"));
  EXPECT_EQ(scene.mc().SearchLObyGuid("a"), nullptr);
  EXPECT_EQ(scene.mc().SearchLObyGuid("b"), again);
  CPO_QX* other = scene.Place(30016);
  EXPECT_NE(other->GetGUID(), "b");
  EXPECT_FALSE(scene.mc().AssignGuid(other, "b"));
}

// The root outlives the clearing: tipped, it stays tipped; nothing else does.
TEST_F(SceneTools, DelAllPoKeepsOnlyTheRootTipped) {
  const struct {
    const char* name;
    bool root;  // the root tipped, else a placed object
    bool keptTipped;
  } cases[] = {{"root", true, true}, {"placed object", false, false}};
  for (const auto& c : cases) {
    CPO_QX* placed = scene.Place(30012);
    scene.mc().PointerSetLastTippedLOPointer(c.root ? scene.root() : placed);
    JtTools::DelAllPo();
    EXPECT_EQ(scene.mc().PointerGetLastTippedLOPointer(), c.keptTipped ? scene.root() : nullptr) << c.name;
  }
}

// An object that, when freed, deletes its partner (kept as a pointer, else named by its string 1), as a plug-in
// object deletes a part it placed beside itself.
class DeletesPartner : public CPO_QX {
 public:
  ~DeletesPartner() override {
    ++freed;
    if (CQxMc* mc = GetQxMc())
      mc->DeleteObject(partner != nullptr ? partner : mc->SearchLObyGuid(GetStringLocal(1, "")));
  }
  CPO_QX* partner = nullptr;
  static inline int freed = 0;
};

// While the scene is cleared, a destructor's deletion of another object of the scene frees nothing twice, wherever
// that object stands, and its search for the object by GUID reads nothing freed.
TEST_F(SceneTools, DelAllPoFreesAnObjectADestructorDeletesOnce) {
  scene.mc().RegisterLibrary(
      "partners",
      [](CPO_QX** out, long, long) {
        *out = new DeletesPartner();
        return 1;
      },
      [](CPO_QX* object) { delete object; });
  const struct {
    const char* name;
    bool partnerFirst;  // the partner placed before the object that deletes it (the scene is freed last first)
    bool partnerInGroup;
    bool byGuid;  // the partner found by its GUID instead of a pointer
  } cases[] = {{"partner freed after", true, false, false},
               {"partner freed before", false, false, false},
               {"partner freed before with its group", false, true, false},
               {"partner freed after, by GUID", true, false, true},
               {"partner freed before, by GUID", false, false, true}};
  for (const auto& c : cases) {
    DeletesPartner::freed = 0;
    CPO_QX* partner = nullptr;
    const auto placePartner = [&] {
      partner = scene.PlaceNamed("partner", 1, "partners", c.partnerInGroup ? scene.Place(30012) : nullptr);
    };
    if (c.partnerFirst) placePartner();
    auto* deleter = static_cast<DeletesPartner*>(scene.PlaceNamed("deleter", 1, "partners"));
    if (!c.partnerFirst) placePartner();
    if (c.byGuid) {
      deleter->AddString(1, "partner");
    } else {
      deleter->partner = partner;
    }
    JtTools::DelAllPo();
    EXPECT_EQ(DeletesPartner::freed, 2) << c.name;
    EXPECT_EQ(scene.root()->GetChildCount(), 0) << c.name;
    EXPECT_EQ(scene.mc().SearchLObyGuid("partner"), nullptr) << c.name;
  }
}

TEST_F(SceneTools, TheSceneStartsWithAnEmptyTableOfRemovedRecommendations) {
  const CQxStringTable* removed =
      scene.root()->GetTableContainer().GetTablePointer("KESSA_REMOVED_ADDITIONALPOSITIONS");
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed->GetRowCount(), 0);
  EXPECT_EQ(scene.root()->GetNumberedTables().GetTable(150), nullptr);
}

TEST_F(SceneTools, AnAccessoryEnteredAgainFromTheSameOriginKeepsOnePosition) {
  Entered("ZB-1", "o1");
  Entered("ZB-2", "o1");
  Entered("ZB-1", "o1");
  Entered("ZB-1", "o2");
  const CWyStringDataTable* positions = scene.root()->GetNumberedTables().GetTable(150);
  ASSERT_NE(positions, nullptr);
  ASSERT_EQ(positions->size(), 3);
  const std::pair<const char*, const char*> rows[] = {{"ZB-1", "o1"}, {"ZB-2", "o1"}, {"ZB-1", "o2"}};
  for (long row = 0; row < 3; ++row) {
    EXPECT_EQ(positions->GetString(2, row, ""), rows[row].first);
    EXPECT_EQ(positions->GetString(29, row, ""), rows[row].second);
    EXPECT_EQ(positions->GetString(35, row, ""), "kessa");
  }
  const auto calls = scene.recorder().CallsNamed("ErpPellikZubehoerMoebelprogAutomatischEintragen");
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].args.size(), 24u);
  EXPECT_EQ(calls[0].args[4], "ZB-1");
  EXPECT_EQ(calls[0].args[18], "Text");
}

TEST(StringTableQuery, FindsTheRowsWhoseCellsEqualEveryFilter) {
  CQxStringTable table;
  table.AddRow({"a", "1"});
  table.AddRow({"b", "1"});
  table.AddRow({"a"});
  table.AddRow({"a", "2"});
  CWyStringDataTableQuery query;
  CQxVectorLong rows;
  query.ResetSearch(true);
  query.AddFilter(0, 0, "a");
  EXPECT_EQ(query.StartSearch(&table, rows, true), 3);
  query.AddFilter(1, 0, "");
  EXPECT_EQ(query.StartSearch(&table, rows, true), 1);
  EXPECT_EQ(rows.at(0), 2);
  EXPECT_EQ(query.StartSearch(static_cast<const CQxStringTable*>(nullptr), rows, true), 0);
  EXPECT_TRUE(rows.empty());
}

}  // namespace
