// Lookups of the info centre over the bundled product data.
#include "qx/tables/CQxInfoCenter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaData.h"
#include "QxTestScene.h"
#include "qx/tables/CQxProductValues.h"

namespace {

class InfoCenterTest : public ::testing::Test {
 protected:
  // Each test starts with the bundled data loaded into the shared info centre; a non-empty error
  // list fails the test in SetUp.
  void SetUp() override { ASSERT_EQ(QxLoadProductData(KessaDataFolder()), std::vector<std::string>{}); }

  CPO_QX* Object(long typeId, const std::string& program, const std::string& article = "", CPO_QX* parent = nullptr) {
    // With a parent given, the placement sits under it, and an empty program is then read through
    // that parent.
    return AsProductObject(scene.Place(30000, "_global", parent), typeId, program, article);
  }

  QxTestScene scene;
  // info refers to the shared object, so a test that changes its language or dealer name must set
  // it back for the tests that follow.
  CQxInfoCenter& info = *GetQxInfoCenter();
};

TEST_F(InfoCenterTest, InformationConstantsOfTheObjectsProgramOrTheCallersDefault) {
  CPO_QX* wardrobe = Object(4000141, "KVT1");
  CPO_QX* cabinet = Object(4000100, "SKR1");
  CPO_QX* door = Object(4000101, "", "", cabinet);  // program through the cabinet
  CPO_QX* stranger = Object(4000141, "XXX9");

  EXPECT_EQ(info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_S", "", "PRODUKTSPARTE", "", true), "KVT");
  EXPECT_EQ(info.CtpTableGetInfoValue(cabinet, "CTP_KESSA_INFOKONSTANTE_S", "", "PRODUKTSPARTE", "", true), "SKR");
  // The door has no program of its own and still answers SKR, taken through its cabinet parent.
  EXPECT_EQ(info.CtpTableGetInfoValue(door, "CTP_KESSA_INFOKONSTANTE_S", "", "PRODUKTSPARTE", "", true), "SKR");
  // An unknown program and a null object both get the caller's default "-".
  EXPECT_EQ(info.CtpTableGetInfoValue(stranger, "CTP_KESSA_INFOKONSTANTE_S", "-", "PRODUKTSPARTE", "", true), "-");
  EXPECT_EQ(info.CtpTableGetInfoValue(nullptr, "CTP_KESSA_INFOKONSTANTE_S", "-", "PRODUKTSPARTE", "", true), "-");

  // A constant the program lacks, a sub key it lacks, and numeric reads of a missing or a text value.
  EXPECT_EQ(info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_S", "def", "KRANZVARIANTE", "", true), "def");
  // Sub key 4000140 has no row, so the default "" comes back, while sub key 4000141 further down
  // finds REC1.
  EXPECT_EQ(
      info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_S", "", "AUFPREIS_EMPFOHLEN_ARTNR", "4000140", true),
      "");
  // The long constant ANBAU_VERHINDERN is missing for this program, so the default -1 is returned.
  EXPECT_EQ(info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_L", -1, "ANBAU_VERHINDERN", "", true), -1);
  // PRODUKTSPARTE holds the text KVT, and read with a long default it yields that default, 7,
  // instead of a number.
  EXPECT_EQ(info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_S", 7L, "PRODUKTSPARTE", "", true), 7);

  EXPECT_EQ(
      info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_S", "", "AUFPREIS_EMPFOHLEN_ARTNR", "4000141", true),
      "REC1");
  // Sub key D200 picks the row whose value is 3; with no sub key, the default 0 would stand.
  EXPECT_EQ(info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_L", 0, "KUERZUNGSOPTIONEN_BIT", "D200", true),
            3);
  EXPECT_DOUBLE_EQ(info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_INFOKONSTANTE_D", 0.0, "GA_AUSSENSEITE_DX", "", true),
                   19.0);
  EXPECT_EQ(info.CtpTableGetInfoValue(wardrobe, "CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L", 0, "SCHRANK_FRONT", "", true),
            501);
  EXPECT_EQ(info.CtpTableGetInfoValue(cabinet, "CTP_KESSA_MODNR_SUCHTYP_S", "", "SYSTEM", "BETT", true), "KORPUS");
}

TEST_F(InfoCenterTest, CtpRowsOfTheArticleBeforeTheTypeBeforeTheProgram) {
  CPO_QX* sliding = Object(4000140, "KVT1");
  CPO_QX* hinged = Object(4000141, "KVT1", "D200");
  CPO_QX* hinged3 = Object(4000141, "KVT1", "D300");
  CPO_QX* shelf = Object(4000142, "KVT1");

  // The two types give different placement types: S for 4000140 and D for 4000141 with article
  // D200.
  EXPECT_EQ(info.CtpTableGetInfoValue(sliding, "CTP_KESSA_PLATZIERUNGSTYP_S", "", "", "", false), "S");
  EXPECT_EQ(info.CtpTableGetInfoValue(hinged, "CTP_KESSA_PLATZIERUNGSTYP_S", "", "", "", false), "D");
  // Door counts differ by article on the same type: D200 gives 2 and D300 gives 3. The sliding
  // type answers 1, which is also the default.
  EXPECT_EQ(info.CtpTableGetInfoValue(hinged, "CTP_KESSA_SCHRANK_TUERENANZAHL_L", 1, "", "", true), 2);
  EXPECT_EQ(info.CtpTableGetInfoValue(hinged3, "CTP_KESSA_SCHRANK_TUERENANZAHL_L", 1, "", "", true), 3);
  EXPECT_EQ(info.CtpTableGetInfoValue(sliding, "CTP_KESSA_SCHRANK_TUERENANZAHL_L", 1, "", "", true), 1);
  EXPECT_EQ(info.CtpTableGetInfoValue(hinged, "CTP_KESSA_KRANZTYPE_S", "", "", "", false), "rect");
  // Kranz types split by type id: 4000141 gives rect and 4000142 gives rega.
  EXPECT_EQ(info.CtpTableGetInfoValue(shelf, "CTP_KESSA_KRANZTYPE_S", "", "", "", false), "rega");
}

TEST_F(InfoCenterTest, TwoRangeSurchargesIncludeTheirBounds) {
  CPO_QX* wardrobe = Object(4000140, "KVT1");
  struct Case {
    const char* row;
    double first;
    double second;
    const char* expected;
  };
  // AP-SD-300 covers 2000 to 2800 in the first value and 0 to 3000 in the second, both ends
  // included. 2800.25 falls in the gap, and the next row starts at 2800.5.
  const Case cases[] = {
      {"SCHWEBETUERFRONT", 2000.0, 1500.0, "AP-SD-300"},  // on the lower bound of the first range
      {"SCHWEBETUERFRONT", 2800.0, 3000.0, "AP-SD-300"},  // on both upper bounds
      {"SCHWEBETUERFRONT", 2000.0, 0.0, "AP-SD-300"},     // on the lower bound of the second range
      {"SCHWEBETUERFRONT", 1999.999, 1500.0, ""},         // just below the first range
      {"SCHWEBETUERFRONT", 2400.0, 3000.001, ""},         // just above the second range
      {"SCHWEBETUERFRONT", 2800.25, 1500.0, ""},          // in the gap between two rows
      {"SCHWEBETUERFRONT", 2800.5, 1500.0, "AP-SD-400"},
      {"Distanzleiste", 50.0, 2600.0, "AP-DL-01"},
      {"TUERANZAHL", 3.0, 0.0, "AP-TA-3"},
      {"Unbekannt", 2400.0, 1500.0, ""},
  };
  for (const Case& c : cases) {
    // On a failure the case's row and both values are printed with it.
    EXPECT_EQ(info.ZweiBereicheTableGetInfoValue(wardrobe, "-aufpreise", c.row, c.first, c.second), c.expected)
        << c.row << " " << c.first << " " << c.second;
  }
  EXPECT_EQ(info.ZweiBereicheTableGetInfoValue(wardrobe, "-lo-dimensions", "DIM_DX", 1000.0, 0.0), "M");
  // A different type and program read the same table name, and get their own program's row.
  EXPECT_EQ(info.ZweiBereicheTableGetInfoValue(Object(4000126, "SKR1"), "-aufpreise", "Betttyp", 1400.0, 2000.0), "EB");
  // A table that is not declared as a range table answers no range lookup.
  EXPECT_EQ(info.ZweiBereicheTableGetInfoValue(wardrobe, "-q-artnr", "D1", 0.0, 0.0), "");
}

TEST_F(InfoCenterTest, OneRangeTablesIncludeTheirBounds) {
  CPO_QX* wardrobe = Object(4000141, "KVT1");
  // S covers 0 to 600 with both ends included, and 600.25 falls in the gap before M starts at
  // 600.5. 4000.01 lies past the last row, as does 100 in -kranzblenden.
  EXPECT_EQ(info.BereichTableGetInfoValue(wardrobe, "-dx_merkmal", 0.0, "", "", 0), "S");
  EXPECT_EQ(info.BereichTableGetInfoValue(wardrobe, "-dx_merkmal", 600.0, "", "", 0), "S");
  EXPECT_EQ(info.BereichTableGetInfoValue(wardrobe, "-dx_merkmal", 600.25, "", "", 0), "");
  EXPECT_EQ(info.BereichTableGetInfoValue(wardrobe, "-dx_merkmal", 600.5, "", "", 0), "M");
  EXPECT_EQ(info.BereichTableGetInfoValue(wardrobe, "-dx_merkmal", 4000.01, "", "", 0), "");
  EXPECT_EQ(info.BereichTableGetInfoValue(wardrobe, "-dz_merkmal_genau", 2360.0, "", "", 0), "2360");
  EXPECT_EQ(info.BereichTableGetInfoValue(wardrobe, "-kranzblenden", 100.0, "", "", 0), "");
}

TEST_F(InfoCenterTest, QueriesMatchKeyCellsByPositionWithWildcards) {
  CPO_QX* wardrobe = Object(4000141, "KVT1");
  struct Case {
    std::vector<std::string> params;
    const char* expected;
  };
  const Case cases[] = {
      {{"KV", "weiss", "spiegel"}, "KV11"},
      {{"KV", "weiss", "weiss"}, "KV10"},
      {{"KV", "eiche", "grauglas"}, "KV12"},  // "*" in the row matches any front
      {{"KV", "eiche"}, "KV12"},              // ... and a parameter the call leaves out
      {{"KV", "weiss", "grauglas"}, ""},
      {{"KV", "weiss"}, ""},       // the missing front is "" and matches no front cell
      {{"KV", "*", "weiss"}, ""},  // "*" is a wildcard in rows only
      {{"SONDERANFERTIGUNG"}, "NM"},
      {{"SONDERANFERTIGUNG", "X"}, "NM"},  // key columns beyond the row's cells are not checked
      {{}, ""},
  };
  for (const Case& c : cases) {
    // Parameters are padded to three with empty strings, so a left-out front becomes "". An empty
    // front matches a "*" cell but no named front.
    std::vector<std::string> p = c.params;
    p.resize(3);
    EXPECT_EQ(info.QueryTableGetInfoValue(wardrobe, "-q-modellnr", false, true, 0, p[0], p[1], p[2]), c.expected)
        << p[0] << "/" << p[1] << "/" << p[2];
  }
  EXPECT_EQ(info.QueryTableGetInfoValue(wardrobe, "-q-artnr", false, true, 0, "D2"), "D200");
  EXPECT_EQ(info.QueryTableGetInfoValue(wardrobe, "-q-unbekannt", false, true, 0, "D2"), "");
  // This call passes 31 key parameters. The empty ones beyond the row's cells are not checked, as
  // in the SONDERANFERTIGUNG cases.
  EXPECT_EQ(info.QueryTableGetInfoValue(Object(4000100, "SKR1"), "-q-modellnr", false, true, 0, "SK", "weiss", "weiss",
                                        "g1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                        "", "", "", "", "", "", "", ""),
            "SK10");
}

TEST_F(InfoCenterTest, ArticleAssemblyAndProgramData) {
  // The attribute can be named by text or by numeric id, and the default's type decides the type
  // of the answer.
  EXPECT_DOUBLE_EQ(info.ApTableGetInfoValue("kessa", "KVT1", "D100", "", "QX_CFT_CL", 0.0, 5, 0, nullptr, "", -1),
                   19.0);
  EXPECT_EQ(
      info.ApTableGetInfoValue("kessa", "KVT1", "D200", "", "FN_KESSA_SOANF_GLOBAL_TYP_S", "", 5, 0, nullptr, "", -1),
      "DREHTUER");
  EXPECT_EQ(info.ApTableGetInfoValue("kessa", "SKR1", "B140", "", 4001159L, "", 5, 0, nullptr, -1, -1), "140");
  // Id 4001162 has no value for B140, so the caller's "none" comes back.
  EXPECT_EQ(info.ApTableGetInfoValue("kessa", "SKR1", "B140", "", 4001162L, "none", 5, 0, nullptr, -1, -1), "none");
  // A text attribute read with a double default yields the default, 4.5.
  EXPECT_DOUBLE_EQ(info.ApTableGetInfoValue("kessa", "KVT1", "D200", "", "FN_KESSA_SOANF_GLOBAL_TYP_S", 4.5), 4.5);

  CQxVectorDouble widths;
  EXPECT_EQ(info.ApTableGetInfoList("kessa", "KVT1", "D200", "", 10810L, widths, 0, nullptr), 2);
  EXPECT_EQ(widths.items(), (std::vector<double>{500.0, 1000.0}));
  EXPECT_EQ(info.ApTableGetInfoList("kessa", "KVT1", "D200", "", "FN_KESSA_SOANF_GLOBAL_TYP_S", widths, 0), 0);
  EXPECT_TRUE(widths.empty());

  CPO_QX* front = Object(4000143, "KVT1");
  EXPECT_EQ(info.BgApDataTableGetInfoValue(front, "FN_KESSA_GRIFF_OPTIONAL_L", 0, 0), 1);
  EXPECT_EQ(info.BgApDataTableGetInfoValue(front, "FN_KESSA_FRONTSUFFIX_S", "", 0), "_F");
  EXPECT_EQ(info.BgApDataTableGetInfoValue(front, 4001168L, "-", 0), "-");
  EXPECT_EQ(info.BgApDataTableGetInfoValue(Object(4000141, "KVT1"), "FN_KESSA_GRIFF_OPTIONAL_L", 0, 0), 0);

  // Tests can make the lookup raise, so that a rule's steps after it can be seen not to run.
  scene.faults().RaiseIn("BgApDataTableGetInfoValue");
  // With the fault set, the lookup throws QxHostError instead of answering. The Reset after it
  // must run, or later lookups in this test would throw too.
  EXPECT_THROW(info.BgApDataTableGetInfoValue(front, "FN_KESSA_FRONTSUFFIX_S", "", 0), QxHostError);
  scene.faults().Reset();

  EXPECT_EQ(info.ProgInfoGetInfoValue("kessa", "KVT1", "PROPERTY_USE_LO_FILTER_LOGIC_L", 0, 1), 1);
  EXPECT_DOUBLE_EQ(info.ProgInfoGetInfoValue("kessa", "KVT1", "KESSA_GRIFFDZ", 0.0, 1), 320.0);
  EXPECT_EQ(info.ProgInfoGetInfoValue("kessa", "KVT1", "FN_KESSA_ZUBEH_MODNR_S", "", 1), "ZM");
  // The same key answers 0 for KVT1 and 1 for SKR1. A true last argument is accepted where the
  // lines above pass 1.
  EXPECT_EQ(info.ProgInfoGetInfoValue("kessa", "KVT1", "SOCKEL_KUERZUNG_MOEGLICH_L", 0, true), 0);
  EXPECT_EQ(info.ProgInfoGetInfoValue("kessa", "SKR1", "SOCKEL_KUERZUNG_MOEGLICH_L", 0, true), 1);

  CQxVectorLong keys;
  // ProgInfoGetPropertyKeys answers the count and fills keys in the order checked below.
  EXPECT_EQ(info.ProgInfoGetPropertyKeys("kessa", "KVT1", keys, 0, 0), 2);
  EXPECT_EQ(keys.items(), (std::vector<long>{4100500, 4100501}));
}

TEST_F(InfoCenterTest, CurrentArticleAnswersPriceTextAndBaseTable) {
  // A successful SetArtikel makes KV11.D200 the current article for the price, long text and
  // base-table reads that follow.
  ASSERT_TRUE(info.SetArtikel("kessa", "KVT1", "KV11.D200", "", "", nullptr));
  EXPECT_DOUBLE_EQ(info.ArtikelInfoGetPrice(1, "", "", "", nullptr, ""), 1049.0);
  EXPECT_EQ(info.GetArtikelLongText("", "", nullptr, nullptr, nullptr), "Drehtuerenschrank 2-tuerig, Spiegelfront");
  // Base-table columns 32 and 33 hold values, and column 34 answers the caller's default.
  EXPECT_EQ(info.ArtikelInfoBaseTabelGetString(32, ""), "KV");
  EXPECT_EQ(info.ArtikelInfoBaseTabelGetString(33, ""), "KVS");
  EXPECT_EQ(info.ArtikelInfoBaseTabelGetString(34, "-"), "-");

  // A failed SetArtikel clears the current article, so the price is 0, the text is empty and the
  // base table gives defaults.
  EXPECT_FALSE(info.SetArtikel("kessa", "KVT1", "KV99.D200", "", "", nullptr));
  EXPECT_DOUBLE_EQ(info.ArtikelInfoGetPrice(1, "", "", "", nullptr, ""), 0.0);
  EXPECT_EQ(info.GetArtikelLongText("", "", nullptr, nullptr, nullptr), "");
  EXPECT_EQ(info.ArtikelInfoBaseTabelGetString(32, "-"), "-");
}

TEST_F(InfoCenterTest, TextsLanguageAndDealer) {
  EXPECT_EQ(info.GetCurrentLanguage(), "DE");
  // An empty language argument uses the current language. The lowercase "de" with an unknown key
  // gives "".
  EXPECT_EQ(info.GetTextFromManufacturerDirectory("", "cpp_bodenkuerzung", "kessa-global", "kessa"),
            "Fachboeden werden gekuerzt");
  EXPECT_EQ(info.GetTextFromManufacturerDirectory("EN", "9", "redbox", "kessa"), "No article found");
  EXPECT_EQ(info.GetTextFromManufacturerDirectory("de", "unbekannt", "kessa-global", "kessa"), "");
  // After EN is set, an empty language reads the EN text. DE is then restored because the object
  // is shared.
  info.SetCurrentLanguage("EN");
  EXPECT_EQ(info.GetTextFromManufacturerDirectory("", "9", "redbox", "kessa"), "No article found");
  info.SetCurrentLanguage("DE");

  // The dealer price-list name is empty until set and answers exactly what was set; it is cleared
  // again afterwards.
  EXPECT_EQ(info.DravDealerInfoGetPriceListInternalName("kessa", "", "", 0, ""), "");
  info.SetDealerPriceListInternalName("QRD");
  EXPECT_EQ(info.DravDealerInfoGetPriceListInternalName("kessa", "", "", 0, ""), "QRD");
  info.SetDealerPriceListInternalName("");
}

TEST_F(InfoCenterTest, RawTablesAndFilterSearch) {
  CQXTable* models = info.ProgTableGet("KVT1", "kessa", "-q-modellnr", "Test", 1, false, "");
  ASSERT_NE(models, nullptr);
  // FindRow searches the given column and answers the row index, or -1 when no row matches.
  EXPECT_EQ(models->FindRow(0, "KV11"), 3);
  EXPECT_EQ(models->FindRow(0, "KV99"), -1);
  EXPECT_EQ(models->GetRow(3).GetAt(3), "spiegel");
  // A row index past the end gives an empty row rather than failing.
  EXPECT_EQ(models->GetRow(99).size(), 0);
  // Row 3 has four cells, and a null table counts as zero.
  EXPECT_EQ(info.TableToolsAnzSpaltenEinerZeile(models, 3), 4);
  EXPECT_EQ(info.TableToolsAnzSpaltenEinerZeile(nullptr, 0), 0);
  // SKR1 has no -dz_blenden table, so nullptr is returned.
  EXPECT_EQ(info.ProgTableGet("SKR1", "kessa", "-dz_blenden", "Test", 1), nullptr);

  // The blacklist table is asked for by number (3) rather than by name.
  CQXTable* blacklist = info.ProgTableGet("KESSA-Blacklist-Zubehoer", "kessa", 3, "Test", 1, false, "");
  ASSERT_NE(blacklist, nullptr);
  CWyStringDataTableQuery query;
  CQxVectorLong rows;
  query.ResetSearch(true);
  query.AddFilter(1, 0, "KTX_SK40");
  // Filters add up. Column 1 alone matches two rows, and adding a column 2 filter leaves only row
  // 1.
  EXPECT_EQ(query.StartSearch(blacklist, rows, true), 2);
  query.AddFilter(2, 0, "EINS02");
  EXPECT_EQ(query.StartSearch(blacklist, rows, true), 1);
  EXPECT_EQ(rows.items(), (std::vector<long>{1}));
  // ResetSearch drops the earlier filters, so EINS03 alone is searched; it matches nothing and
  // empties rows.
  query.ResetSearch(true);
  query.AddFilter(2, 0, "EINS03");
  EXPECT_EQ(query.StartSearch(blacklist, rows, true), 0);
  EXPECT_TRUE(rows.empty());
  // A null table answers 0 matches.
  EXPECT_EQ(query.StartSearch(static_cast<const CQXTable*>(nullptr), rows, true), 0);
}

TEST_F(InfoCenterTest, ArticleItemsNamingAttributesGoToTheObjectTypedByTheirValue) {
  // The article table holds four A1 rows and one A10 row.
  const TempDataFolder data("ap_variables", {{"P1/tables/P1-ap.qxt",
                                              "A1~100~7\nA1~101~2.5\nA1~102~500#1000\n"
                                              "A1~QX_CFT_CL~19\nA10~103~1\n"}});
  ASSERT_EQ(QxLoadProductData(data.path()), std::vector<std::string>{});
  CPO_QX* group = AsProductObject(scene.Place(30012), 30012, "P1", "A1");
  CPO_QX* unit = scene.PlaceNamed("u", 30000, "_global", group);
  CPO_QX* other = AsProductObject(scene.Place(30000), 30000, "P1", "A2");

  // Three calls are made: the unit under the A1 group, an A2 object and a null object.
  info.ApTable_WriteInfoValuesToVariableIndex(unit, 5, 2, 1);
  info.ApTable_WriteInfoValuesToVariableIndex(other, 5, 2, 1);
  info.ApTable_WriteInfoValuesToVariableIndex(nullptr, 5, 2, 1);

  // The article comes from the parent (global read); the values become the unit's own.
  EXPECT_EQ(unit->Longs(), (std::map<long, long>{{100, 7}}));
  // Values are stored by their form: 7 as a long, 2.5 as a double and 500#1000 as a string. The
  // QX_CFT_CL row, named rather than numbered, is not written, and neither is A10's row.
  EXPECT_EQ(unit->Doubles(), (std::map<long, double>{{101, 2.5}}));
  EXPECT_EQ(unit->Strings(), (std::map<long, std::string>{{102, "500#1000"}}));
  // Article A2 has no rows, so nothing is written to it.
  EXPECT_TRUE(other->Longs().empty());
  // All three calls are recorded, the null one included. The first records the unit's name u and
  // its three numbers as text.
  const auto calls = scene.recorder().CallsNamed("ApTable_WriteInfoValuesToVariableIndex");
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"u", "5", "2", "1"}));
}

}  // namespace
