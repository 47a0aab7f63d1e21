// The dealer order-position hook's price switch, the real dimensions of the listed model numbers and missing tables,
// and the recommended accessories: which recommendations reach the host, and the removal bookkeeping with and
// without the scene's removal table.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "KessaHostFunctions.h"
#include "KessaRecommendedAccessories.h"
#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/CQxProductValues.h"

namespace {

// Name of the scene table that records removed recommended positions; the last test expects its
// rows as {article, "1"}.
constexpr char kRemoved[] = "KESSA_REMOVED_ADDITIONALPOSITIONS";
// Origin text in column 29 of the host's positions table that marks a position ordered from a
// recommendation.
constexpr char kOrigin[] = "kessa_init_function_call_#RECOMMENDATION";

// Each test gets its own scene and the plugin's product data from the source tree.
class DealerHook : public ::testing::Test {
 protected:
  DealerHook() { QxLoadProductData(std::string(KESSA_SOURCE_DIR) + "/data/kessa"); }

  // One block of the program with one position priced 100 and 90.
  CWyStringDataTable& Block(const std::string& program) {
    // Table 0 gets a row naming manufacturer "kessa" with the program in column 2; table 1 gets
    // one position for article Z1.1 with 100 in column 6 and 90 in column 7. The positions table
    // is returned so the test can read the prices after the hook has run.
    CTableContainer& tables = GetQxInfoCenter()->GetTableContainer();
    tables.GetOrCreateTable(0).AddRow({"kessa", "", program});
    CWyStringDataTable& positions = tables.GetOrCreateTable(1);
    positions.AddRow({"", "g1", "Z1.1", "", "", "1", "100", "90"});
    return positions;
  }

  QxTestScene scene;
};

// Only the case with price list "Tassol" and program KVT1 sets both prices to 0; another list,
// another program or an empty list name leaves 100 and 90.
TEST_F(DealerHook, PricesBecome0OnlyForThePriceListTheProgramSwitchesOff) {
  const struct {
    const char* priceList;
    const char* program;
    const char* price;
  } cases[] = {
      {"Tassol", "KVT1", "0"},    // the reference row "Tassol" / "1"
      {"Andere", "KVT1", "100"},  // only "Tassol" can be switched off
      {"Tassol", "SKR1", "100"},  // no price reference
      {"", "KVT1", "100"},
  };
  for (const auto& c : cases) {
    // Emptying the container per case keeps the previous case's block rows out of this one.
    GetQxInfoCenter()->GetTableContainer().Reset();
    GetQxInfoCenter()->SetDealerPriceListInternalName(c.priceList);
    CWyStringDataTable& positions = Block(c.program);
    EXPECT_EQ(ModificateErpPellikDealerCollectTablesFromManufacturer(0, nullptr), 0);
    EXPECT_EQ(positions.GetString(6, 0, ""), c.price) << c.priceList << " " << c.program;
    // Column 7 goes to 0 together with column 6, or keeps its 90.
    EXPECT_EQ(positions.GetString(7, 0, ""), std::string(c.price) == "0" ? "0" : "90");
  }
}

// No block row in table 0 here, only the position, so the hook finds no program and the row stays
// identical cell for cell.
TEST_F(DealerHook, WithoutTheIndexNothingChanges) {
  GetQxInfoCenter()->SetDealerPriceListInternalName("Tassol");
  CWyStringDataTable& positions = GetQxInfoCenter()->GetTableContainer().GetOrCreateTable(1);
  positions.AddRow({"", "g1", "A0022.1234", "", "", "1", "100", "90"});
  EXPECT_EQ(ModificateErpPellikDealerCollectTablesFromManufacturer(0, nullptr), 0);
  EXPECT_EQ(positions.Rows()[0], (std::vector<std::string>{"", "g1", "A0022.1234", "", "", "1", "100", "90"}));
}

// Every model number whose articles carry real dimensions, and a neighbour of theirs that does not: each article of
// the block has a row of real dimensions in the manufacturer's table.
TEST(DealerHookRealDimensions, OnlyTheListedModelNumbersGetTheirRealDimensions) {
  const struct {
    const char* model;
    bool listed;
  } cases[] = {
      {"A0022", true}, {"A0031", true}, {"A0032", true}, {"A0033", true},  {"A0039", true},
      {"A0057", true}, {"A0066", true}, {"A0078", true}, {"A0023", false}, {"0A0022", false},
  };
  // The manufacturer's table gets one row per model, "<model>.0001~1000~500~2000", so each model
  // has values whether listed or not.
  QxTempFolder folder("kessa-dealer");
  std::string dimensions;
  for (const auto& c : cases) dimensions += std::string(c.model) + ".0001~1000~500~2000\n";
  WriteBytes(folder / "_global/tables/real_article_dimensions.qxt", dimensions);
  QxTestScene scene;
  // The test stops unless loading the temporary product data returns an empty result.
  ASSERT_TRUE(QxLoadProductData(folder.path().string()).empty());
  CTableContainer& tables = GetQxInfoCenter()->GetTableContainer();
  tables.GetOrCreateTable(0).AddRow({"kessa", "", "KVT1"});
  CWyStringDataTable& positions = tables.GetOrCreateTable(1);
  for (const auto& c : cases) {
    // 28 cells per row, so columns 25 to 27, where the real dimensions land, exist.
    std::vector<std::string> row(28, "");
    row[2] = std::string(c.model) + ".0001";
    positions.AddRow(row);
  }

  EXPECT_EQ(ModificateErpPellikDealerCollectTablesFromManufacturer(0, nullptr), 0);

  for (long i = 0; i < static_cast<long>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].model);
    // Listed models end with 1000, 500 and 2000 written as "100", "50" and "200"; "A0023" and
    // "0A0022", whose name contains a listed model, keep blank cells.
    const std::vector<std::string> expected =
        cases[i].listed ? std::vector<std::string>{"100", "50", "200"} : std::vector<std::string>{"", "", ""};
    EXPECT_EQ((std::vector<std::string>{positions.GetString(25, i, ""), positions.GetString(26, i, ""),
                                        positions.GetString(27, i, "")}),
              expected);
  }
}

class Recommendations : public ::testing::Test {
 protected:
  Recommendations() { QxLoadProductData(std::string(KESSA_SOURCE_DIR) + "/data/kessa"); }

  // Places object 30016 that recommends the given article, with program KVT1 and manufacturer
  // "kessa".
  CPO_QX* Recommending(const std::string& article) {
    CPO_QX* object = scene.Place(30016);
    object->AddKey(KEY_RECOMMENDED_ARTICLE);
    object->AddString(KEY_RECOMMENDED_ARTICLE, article);
    object->AddString(ATTR_PROGRAM_CODE, "KVT1");
    object->SetManufacturerName("kessa");
    return object;
  }
  // Counts the host calls that order an accessory position, as captured by the scene's recorder.
  size_t Ordered() { return scene.recorder().CallsNamed("ErpPellikZubehoerMoebelprogAutomatischEintragen").size(); }
  // The scene's numbered table 150 holds the order positions; it is null until a position is
  // written.
  const CWyStringDataTable* Positions() { return scene.root()->GetNumberedTables().GetTable(150); }

  QxTestScene scene;
};

TEST_F(Recommendations, ARemovedRecommendationIsNotOrderedAgain) {
  Recommending("ZB-1");
  // Event 100 orders the recommended article once, with "Empfohlenes Zubehoer" as argument 18.
  GenericFunctionCallHandler(100, 0);
  ASSERT_EQ(Ordered(), 1u);
  EXPECT_EQ(scene.recorder().CallsNamed("ErpPellikZubehoerMoebelprogAutomatischEintragen")[0].args[18],
            "Empfohlenes Zubehoer");
  // GVAR_ERP_ROW picks position row 0 for event 510, which records it as removed; only "ZB-1" is
  // recorded, not "ZB-2".
  GetVarGlobalTemp()->SetLong(GVAR_ERP_ROW, 0);
  GenericFunctionCallHandler(510, 0);  // the user removed the position
  EXPECT_TRUE(IsRemovedAdditionalPosition("ZB-1"));
  EXPECT_FALSE(IsRemovedAdditionalPosition("ZB-2"));
  // With no row selected, neither event 100 nor event 7 orders the removed article again, so the
  // count stays at 1.
  GetVarGlobalTemp()->SetLong(GVAR_ERP_ROW, -1);
  GenericFunctionCallHandler(100, 0);
  EXPECT_EQ(Ordered(), 1u);
  GenericFunctionCallHandler(7, 0);
  EXPECT_EQ(Ordered(), 1u);
}

TEST_F(Recommendations, WithoutTheRemovalTableNothingIsRecordedOrSuppressed) {
  // Without the removal table, event 510 neither creates it nor marks the article as removed.
  scene.root()->GetTableContainer().DeleteTable(kRemoved);
  Recommending("ZB-1");
  GenericFunctionCallHandler(100, 0);
  GetVarGlobalTemp()->SetLong(GVAR_ERP_ROW, 0);
  GenericFunctionCallHandler(510, 0);
  EXPECT_EQ(scene.root()->GetTableContainer().GetTablePointer(kRemoved), nullptr);
  EXPECT_FALSE(IsRemovedAdditionalPosition("ZB-1"));
  GenericFunctionCallHandler(100, 0);
  // The second event 100 calls the host again, yet table 150 still holds one row carrying kOrigin
  // in column 29.
  EXPECT_EQ(Ordered(), 2u);  // each event passes it again; the host keeps one position
  ASSERT_NE(Positions(), nullptr);
  EXPECT_EQ(Positions()->size(), 1);
  EXPECT_EQ(Positions()->GetString(29, 0, ""), kOrigin);
}

// Row 0 has kOrigin but manufacturer "andere"; row 1 has "kessa" but origin "manuell"; row 2 has
// "kessa" and an origin ending in "#RECOMMENDATION" that differs from kOrigin. Only row 2 is
// recorded, so the origin is matched by its ending.
TEST_F(Recommendations, OnlyRecommendedPositionsOfThisManufacturerCountAsRemoved) {
  CWyStringDataTable& positions = scene.root()->GetNumberedTables().GetOrCreateTable(150);
  positions.Set(2, 0, std::string("ZB-1"));
  positions.Set(29, 0, std::string(kOrigin));
  positions.Set(35, 0, std::string("andere"));
  positions.Set(2, 1, std::string("ZB-2"));
  positions.Set(29, 1, std::string("manuell"));
  positions.Set(35, 1, std::string("kessa"));
  positions.Set(2, 2, std::string("ZB-3"));
  positions.Set(29, 2, std::string("x#RECOMMENDATION"));
  positions.Set(35, 2, std::string("kessa"));
  // Each row is selected through GVAR_ERP_ROW before its own event 510.
  for (long row : {0L, 1L, 2L}) {
    GetVarGlobalTemp()->SetLong(GVAR_ERP_ROW, row);
    GenericFunctionCallHandler(510, 0);
  }
  EXPECT_EQ(scene.root()->GetTableContainer().GetTablePointer(kRemoved)->Rows(),
            (std::vector<std::vector<std::string>>{{"ZB-3", "1"}}));
}

}  // namespace
