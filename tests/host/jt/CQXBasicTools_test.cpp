/*
 * Tests CQXBasicTools, CQxDaTools and CQXArtikelTools against a scene and against product tables
 * in the info centre. Surcharge creation is checked for reuse by key pair, for the string and
 * count it stores, and for refusal. Property keys and article numbers are read from tables that
 * ProductData writes for program P1 and loads for a single test. The neighbour check is judged by
 * the tables it fills, and each scene's recorder logs the calls so their arguments can be checked.
 */
#include "qx/jt/CQXBasicTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "JtTestScene.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace fs = std::filesystem;

namespace {

// Product data of one program "P1" (table name to text) written to a temporary folder of its own test (tests run
// side by side) and loaded into the info centre for the test.
using Tables = std::map<std::string, std::string>;
class ProductData {
 public:
  // The folder name carries the test's name, and remove_all first clears whatever an earlier run
  // left there.
  explicit ProductData(const Tables& tables)
      : folder_(fs::path(::testing::TempDir()) /
                ("jt_product_data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "P1" / "tables");
    for (const auto& [name, text] : tables) std::ofstream(folder_ / "P1" / "tables" / (name + ".qxt")) << text;
    // The load errors are kept so that the test can assert they are empty.
    errors_ = GetQxInfoCenter()->LoadProductData(folder_.string());
  }
  // Removes the folder and then loads its path once more; the result of that load is not used.
  ~ProductData() {
    fs::remove_all(folder_);
    GetQxInfoCenter()->LoadProductData(folder_.string());
  }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  fs::path folder_;
  std::vector<std::string> errors_;
};

class BasicToolsTest : public ::testing::Test {
 protected:
  JtTestScene scene;
};

TEST_F(BasicToolsTest, SurchargeWithTheSameKeyPairIsTheSamePosition) {
  CPO_QX* wardrobe = scene.Own("w", JtTestScene::kMaster);
  CPO_QX* first = CQXBasicTools::ErzeugeAufpreis(wardrobe, "M1.A1", 12544, 245, 0.0, 1, true, "", false);
  // The same key pair (12544,245) with another string and count returns the same child and
  // overwrites its string 2000 and long 2010; 246 makes a second child.
  CPO_QX* again = CQXBasicTools::ErzeugeAufpreis(wardrobe, "M1.A2", 12544, 245, 0.0, 3, true, "", false);
  CPO_QX* other = CQXBasicTools::ErzeugeAufpreis(wardrobe, "M1.A1", 12544, 246, 0.0, 1, true, "", false);

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_EQ(first->GetParentLO(), wardrobe);
  EXPECT_EQ(first->GetTypeId(), 30010);
  EXPECT_EQ(first->GetStringLocalTemp(2000, ""), "M1.A2");
  EXPECT_EQ(first->GetLongLocalTemp(2010, 0), 3);
  EXPECT_EQ(wardrobe->GetChildCount(), 2);
  // Bools are logged as true/false and the double 0.0 as 0.
  EXPECT_EQ(scene.recorder().CallsNamed("ErzeugeAufpreis")[0].args,
            (std::vector<std::string>{"w", "M1.A1", "12544", "245", "0", "1", "true", "", "false"}));
}

TEST_F(BasicToolsTest, SurchargeIsNoneWithoutParentWhenRefusedOrWhenMadeToFail) {
  CPO_QX* wardrobe = scene.Own("w", JtTestScene::kMaster);
  EXPECT_EQ(CQXBasicTools::ErzeugeAufpreis(nullptr, "A", 1, 2, 0.0, 1, false, "", false), nullptr);
  // RefuseChild blocks the (1,2) pair only; SurchargeReturnsNone then makes both creators return
  // nullptr, so no child is left.
  scene.faults().RefuseChild(wardrobe, 1, 2);
  EXPECT_EQ(CQXBasicTools::ErzeugeAufpreis(wardrobe, "A", 1, 2, 0.0, 1, false, "", false), nullptr);
  scene.faults().SurchargeReturnsNone(true);
  EXPECT_EQ(CQXBasicTools::ErzeugeAufpreis(wardrobe, "A", 1, 3, 0.0, 1, false, "", false), nullptr);
  EXPECT_EQ(CQxDaTools::ErstelleAufpreis(wardrobe, "A", 1, 4, 1), nullptr);
  EXPECT_EQ(wardrobe->GetChildCount(), 0);
}

TEST_F(BasicToolsTest, DaToolsSurchargeIsAnOrderPositionToo) {
  CPO_QX* wardrobe = scene.Own("w", JtTestScene::kMaster);
  CPO_QX* position = CQxDaTools::ErstelleAufpreis(wardrobe, "G1.77", 20240126, 92852, 1);
  ASSERT_NE(position, nullptr);
  // Creating again with the same key pair returns the same position.
  EXPECT_EQ(position, CQxDaTools::ErstelleAufpreis(wardrobe, "G1.77", 20240126, 92852, 1));
  EXPECT_EQ(position->GetStringLocalTemp(2000, ""), "G1.77");
  EXPECT_EQ(position->GetLongLocalTemp(2010, 0), 1);
}

TEST_F(BasicToolsTest, PropertyKeysOfTheArticleBecomeKeysOfTheObject) {
  // P1-ausfuehrungen maps a number to a key, and P1-ap lists an article's numbers joined by #. A1
  // therefore gets the keys for 500 and 501, while 999, absent from the first table, adds nothing.
  ProductData data(Tables{{"P1-ausfuehrungen", "500~4100500\n501~4100501\n503~4100503\n"},
                          {"P1-ap", "A1~QX_AUSFBIT~500#501#999\nA2~QX_AUSFBIT~503\n"}});
  ASSERT_TRUE(data.errors().empty());
  CPO_QX* wardrobe = scene.Own("w", JtTestScene::kMaster);
  // String 10500 names the program whose tables are read.
  wardrobe->AddString(10500, "P1", true);

  CQXBasicTools::SetPropertyKeysViaAusfBit(wardrobe, "A1", false, false);
  EXPECT_TRUE(wardrobe->IfIsKey(4100500));
  EXPECT_TRUE(wardrobe->IfIsKey(4100501));
  EXPECT_FALSE(wardrobe->IfIsKey(4100503));
  EXPECT_FALSE(wardrobe->IfIsKey(0));

  CPO_QX* other = scene.Own("o", JtTestScene::kMaster);
  other->AddString(10500, "P1", true);
  const std::set<long> before = other->Keys();
  // An article without a row changes no keys.
  CQXBasicTools::SetPropertyKeysViaAusfBit(other, "unknown", false, false);
  EXPECT_EQ(other->Keys(), before);
  EXPECT_EQ(scene.recorder().CallsNamed("SetPropertyKeysViaAusfBit").size(), 2u);
}

TEST_F(BasicToolsTest, ArticleFromTheProgramTableBySizeClassAndSearchValues) {
  // Rows hold the article, class, search key and width range. The R rows add ranges that hold the
  // fixed 580 depth and 2200 height, then align, hinge and role, where * matches anything. The bad
  // row still leaves the load without errors.
  ProductData data(Tables{{"P1-artikelnummern",
                           "S1~4000267~DISTANZLEISTE~0~50~0~*~0~*\n"
                           "S2~4000267~DISTANZLEISTE~50.5~100~0~*~0~*\n"
                           "R1~4000270~~600~600~500~700~2000~2400~*~L~G\n"
                           "R2~4000270~~600~600~500~700~2000~2400~2~*~*\n"
                           "bad~4000270~~x~600~500~700~2000~2400\n"}});
  ASSERT_TRUE(data.errors().empty());
  auto find = [](double w, long classId, const std::string& key, long align, const std::string& hinge,
                 const std::string& role) {
    return CQXArtikelTools::GetArtikelNrFromProgTable("kessa", "P1", w, 580.0, 2200.0, classId, key, "", "", "", "",
                                                      align, hinge, nullptr, role, "", "", "", "");
  };
  EXPECT_EQ(find(50.0, 4000267, "DISTANZLEISTE", -1, "", ""), "S1");
  // 50.2 lies between S1's upper 50 and S2's lower 50.5, so no row matches; 100 matches S2, so the
  // upper bound counts.
  EXPECT_EQ(find(50.2, 4000267, "DISTANZLEISTE", -1, "", ""), "");
  EXPECT_EQ(find(100.0, 4000267, "DISTANZLEISTE", -1, "", ""), "S2");
  // An empty search key, or another class, matches neither S row.
  EXPECT_EQ(find(40.0, 4000267, "", -1, "", ""), "");
  EXPECT_EQ(find(40.0, 4000100, "DISTANZLEISTE", -1, "", ""), "");
  // R1 leaves align open and asks for hinge L and role G, while R2 asks for align 2 and leaves the
  // rest open. Align 5 with hinge R therefore fits neither.
  EXPECT_EQ(find(600.0, 4000270, "", 5, "L", "G"), "R1");
  EXPECT_EQ(find(600.0, 4000270, "", 2, "R", "A"), "R2");
  EXPECT_EQ(find(600.0, 4000270, "", 5, "R", "A"), "");

  std::string output = "old";
  // An unknown program gives an empty number and also clears the output string.
  EXPECT_EQ(CQXArtikelTools::GetArtikelNrFromProgTable("kessa", "NOPROG", 1, 1, 1, 1, "", "", "", "", "", -1, "",
                                                       &output, "", "", "", "", ""),
            "");
  EXPECT_EQ(output, "");
}

}  // namespace

namespace {

TEST_F(BasicToolsTest, NeighbourCheckFillsTheVolumeTablesFromTouchingMasters) {
  CPO_QX* left = scene.Own("left", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  CPO_QX* middle = scene.Own("middle", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {600, 0, 0});
  CQXBasicTools::TouchInfoSetFilter(middle, 10, 0);
  // middle stands at x = 600 right after left. With the filter set, the check writes left's GUID
  // as the single row of the left table and leaves the right table present but empty.
  CQXBasicTools::CheckNeighboursAndWriteToTable(middle, false, false);

  const CQxStringTable* leftTable = middle->GetTableContainer().GetTablePointer("Nachbarn_Vol_Links");
  const CQxStringTable* rightTable = middle->GetTableContainer().GetTablePointer("Nachbarn_Vol_Rechts");
  ASSERT_NE(leftTable, nullptr);
  ASSERT_NE(rightTable, nullptr);
  ASSERT_EQ(leftTable->GetRowCount(), 1);
  EXPECT_EQ(leftTable->GetString(0, 0, ""), left->GetGUID());
  EXPECT_EQ(rightTable->GetRowCount(), 0);
  EXPECT_EQ(scene.recorder().CallsNamed("CheckNeighboursAndWriteToTable").size(), 1u);
}

}  // namespace
