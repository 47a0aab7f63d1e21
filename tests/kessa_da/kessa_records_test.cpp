// The shared child records (geometry parts, article positions, markers, red boxes) and the four forms of reading
// the program tables (active finish, search-type tag, information constants, two-range surcharges).
#include "KessaUtil/KessaRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"

namespace {

// The "tabellenarten" table of "_global" marks the suffixes -aufpreise and -lo-dimensions as
// ZWEIBEREICHE, the two-range form both surcharge lookups below read; "ausfuehrungen" maps finish
// number 501 to key 4100501.
const std::map<std::string, KessaTables> kData = {
    {"P1",
     {{"P1-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_GRIFF\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~BETT~KORPUS\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~TYP_USED\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~PRODUKTSPARTE~~SKR\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~KUERZUNGSOPTIONEN_BIT~D200~3\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~UEBERSTAND_1~~20.5\n"},
      {"P1-ausfuehrungen", "501~4100501\n"},
      {"P1-aufpreise", "EB~Betttyp~1400~2000~1900~2200\n"},
      {"P1-lo-dimensions", "M~DIM_DX~600.5~1200~0~0\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n-lo-dimensions~ZWEIBEREICHE\n"}}},
};

class KessaRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp ends the test before its body runs, so no test reads tables that failed
    // to load.
    ASSERT_TRUE(data.errors().empty());
    object = scene.PlaceNamed("o", TYPEID_SCHRANK, "_global", nullptr, {1000, 600, 2000});
    object->AddString(ATTR_PROGRAM_CODE, "P1", true);
  }

  QxTestScene scene;
  KessaTestData data{kData};
  CPO_QX* object = nullptr;
};

// Both geometry records use CHILD_BODY, so the second Make returns the first child and overwrites
// its graphic name with "Aussenobjekt_Rechts"; the sub key {10, 1} makes a second child, giving a
// count of 2.
TEST_F(KessaRecords, TheSameIdentityPairGivesTheSameChildAnotherSubKeyASecondOne) {
  const KessaBox box{{100, 20, 300}, {5, 0, 10}, {0, 0, 90}};
  CPO_QX* body = GeometryRecord{box, "Aussenobjekt_Links"}.Make(object, CHILD_BODY);
  CPO_QX* again = GeometryRecord{box, "Aussenobjekt_Rechts"}.Make(object, CHILD_BODY);
  CPO_QX* other = GeometryRecord{box, "LampenContainer"}.Make(object, {10, 1});

  ASSERT_NE(body, nullptr);
  EXPECT_EQ(again, body);
  EXPECT_NE(other, body);
  EXPECT_EQ(object->GetChildCount(), 2);
  EXPECT_EQ(body->GetTypeId(), CLASS_GEOMETRY_PART);
  EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Aussenobjekt_Rechts");
  EXPECT_EQ(body->GetDim(), box.dim);
  EXPECT_EQ(body->GetPos(), box.pos);
  EXPECT_EQ(body->GetRot(), box.rot);
}

// Only set fields are written as temp values: the bare record still gets quantity 1, but without a
// size no doubles at all.
TEST_F(KessaRecords, PositionsAndMarkersCarryTheirRecordValues) {
  CPO_QX* full = ArticlePositionRecord{.article = "M1.A1", .quantity = 3, .kind = 1, .size = QxPoint{10, 20, 30}}.Make(
      object, CHILD_POS_101_1);
  CPO_QX* bare = ArticlePositionRecord{.article = "M1.A2"}.Make(object, CHILD_POS_101_2);
  CPO_QX* marker = MarkerRecord{.code = "kuerzungfront"}.Make(object, CHILD_MARKER_1272_125);

  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->GetTypeId(), CLASS_ARTICLE_POSITION);
  EXPECT_EQ(full->TempStrings(), (std::map<long, std::string>{{ATTR_POS_ARTICLE_NO, "M1.A1"}}));
  EXPECT_EQ(full->TempLongs(), (std::map<long, long>{{ATTR_POS_QUANTITY, 3}, {ATTR_POS_KIND, 1}}));
  EXPECT_EQ(full->TempDoubles(),
            (std::map<long, double>{{ATTR_POS_DIM_X, 10}, {ATTR_POS_DIM_Y, 20}, {ATTR_POS_DIM_Z, 30}}));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->TempLongs(), (std::map<long, long>{{ATTR_POS_QUANTITY, 1}}));
  EXPECT_TRUE(bare->TempDoubles().empty());
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetTypeId(), CLASS_MARKER);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "kuerzungfront");
}

TEST_F(KessaRecords, AChildTheHostRefusesIsNotWritten) {
  // When the host refuses the child identity, Make returns null and leaves the object without
  // children.
  scene.faults().RefuseChild(object, CHILD_BODY.main, CHILD_BODY.sub);
  EXPECT_EQ(GeometryRecord{.graphicName = "BeleuchtungsContainer"}.Make(object, CHILD_BODY), nullptr);
  EXPECT_EQ(object->GetChildCount(), 0);
}

TEST_F(KessaRecords, ARedBoxCodeFlagsTheObject) {
  // Red boxes keep the order they were added in.
  RedBoxCode{"keinArtikel"}.AddTo(object);
  RedBoxCode{"9"}.AddTo(object);
  EXPECT_EQ(object->RedBoxes(), (std::vector<std::string>{"keinArtikel", "9"}));
}

TEST_F(KessaRecords, TheActiveFinishOfAProperty) {
  // The front's active finish number 501 maps to key 4100501, whose value on the object is the
  // finish.
  object->AddString(4100501, "weiss", true);
  const ActiveFinish front = ActiveFinishLookup(object, "SCHRANK_FRONT");
  EXPECT_EQ(front.index, 501);
  EXPECT_EQ(front.key, 4100501);
  EXPECT_EQ(front.value, "weiss");

  // The program has a finish number for the carcass but no finish key, and nothing for the handle.
  for (const char* property : {"SCHRANK_KORPUS", "SCHRANK_GRIFF"}) {
    SCOPED_TRACE(property);
    const ActiveFinish none = ActiveFinishLookup(object, property);
    EXPECT_EQ(none.key, 0);
    EXPECT_EQ(none.value, "");
  }
  // A property without a row gives index 0 unless a default index is passed, as 574 shows.
  EXPECT_EQ(ActiveFinishLookup(object, "SCHRANK_GRIFF").index, 0);
  EXPECT_EQ(ActiveFinishLookup(object, "SCHRANK_GRIFF", 574).index, 574);
}

TEST_F(KessaRecords, TableLookupsGiveTheProgramsValueOrTheDefault) {
  // The row with an empty third column answers when no row is named; "BETT" picks its own row, and
  // the article kind has no "BETT" row, so it gives "".
  EXPECT_EQ(SearchTypeTag(object, KessaQueryKind::kModelNumber), "KORPUS_FRONT_GRIFF");
  EXPECT_EQ(SearchTypeTag(object, KessaQueryKind::kModelNumber, "BETT"), "KORPUS");
  EXPECT_EQ(SearchTypeTag(object, KessaQueryKind::kArticleNumber), "TYP_USED");
  EXPECT_EQ(SearchTypeTag(object, KessaQueryKind::kArticleNumber, "BETT"), "");

  EXPECT_EQ(InfoConstantS(object, "PRODUKTSPARTE"), "SKR");
  // A constant without a row yields the passed default; "KUERZUNGSOPTIONEN_BIT" exists only for
  // "D200", so without that row name it yields 0.
  EXPECT_EQ(InfoConstantS(object, "FRONTGRUPPE", "", "none"), "none");
  EXPECT_EQ(InfoConstantL(object, "KUERZUNGSOPTIONEN_BIT", "D200"), 3);
  EXPECT_EQ(InfoConstantL(object, "KUERZUNGSOPTIONEN_BIT"), 0);
  EXPECT_EQ(InfoConstantL(object, "ANBAU_VERHINDERN", "", -1), -1);
  EXPECT_EQ(InfoConstantD(object, "UEBERSTAND_1"), 20.5);
  EXPECT_EQ(InfoConstantD(object, "UEBERSTAND_2"), 0.0);

  // The EB row hits for 1600 and misses for 1200, which lies below its 1400; without a fifth
  // argument the -aufpreise table is read, and the fifth argument names the other table.
  EXPECT_EQ(SurchargeRangeLookup(object, "Betttyp", 1600, 2000), "EB");
  EXPECT_EQ(SurchargeRangeLookup(object, "Betttyp", 1200, 2000), "");
  EXPECT_EQ(SurchargeRangeLookup(object, "DIM_DX", 1000, 0, "-lo-dimensions"), "M");
}

}  // namespace
