// The MURVEN add-on shelf element's line configurator pass: the new objects' defaults, the option flag, the finishes
// by property row (handle and back panel defaulting to the front's key), the model and article numbers by the search
// tags with their search values in order, the back panel's surface family, the complete article number, the body
// and the outline.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "KessaDaLibrary.h"
#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CPO_JT.h"

namespace {

constexpr long kBodyKey = 4100500;
constexpr long kFrontKey = 4100501;
constexpr long kHandleKey = 4100503;
constexpr long kBackKey = 4100520;
// The finish the front's key names when a program gives no handle or back-panel row and the key serves as index.
constexpr long kFrontKeyAsIndexKey = 4100777;

// Article D1 asks model tag DUVA, K1 and K2 the model and article tag K3W2, N1 no tag; K2 has no handle and back
// panel rows of its own.
const std::map<std::string, KessaTables> kData = {
    {"MS",
     {{"MS-ctp",
       "D1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n"
       "K1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "K1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "K2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "K2~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FRONT~~501\n"
       "D1~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFF~~503\n"
       "K1~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFF~~503\n"
       "K1~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_REGAL_RUECKWAND~~520\n"},
      {"MS-ausfuehrungen", "500~4100500\n501~4100501\n503~4100503\n520~4100520\n4100501~4100777\n"},
      {"MS-progproperties", "4100520~glas~Glas~~~~farbglas~~~~~GLAS\n4100520~eiche~Eiche~~~~holz\n"},
      {"MS-q-modellnr", "MDU~weiss~weiss\nMK3~weiss~glas~chrom\nMK4~weiss~rueck~rueck\n"},
      {"MS-q-artnr", "AGL~K1~GLAS\nAHO~K1~holz\n"}}},
};

class MurvenRegalelement : public ::testing::Test {
 protected:
  MurvenRegalelement() { RegisterKessaLibrary(scene.mc()); }

  CPO_QX* Shelf(const std::string& article, const std::string& back = "glas") {
    CPO_QX* shelf = scene.Place(TYPEID_BEIMOEBEL_MURVEN_REGALELEMENT, "kessa", nullptr, {600, 400, 1800});
    shelf->AddString(ATTR_PROGRAM_CODE, "MS", true);
    shelf->AddString(ATTR_ARTICLE_NO, article, true);
    shelf->AddString(kBodyKey, "weiss", true);
    shelf->AddString(kFrontKey, "front", true);
    shelf->AddString(kHandleKey, "chrom", true);
    shelf->AddString(kBackKey, back, true);
    shelf->AddString(kFrontKeyAsIndexKey, "rueck", true);
    return shelf;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST(MurvenConstructors, NewShelfAndBedCarryTheirDefaults) {
  const KessaDaObject shelf = MakeKessaObject(TYPEID_BEIMOEBEL_MURVEN_REGALELEMENT);
  ASSERT_NE(shelf, nullptr);
  EXPECT_TRUE(shelf->ExistsDoubleLocal(ATTR_DOUBLE_10701));
  EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10701, -1), 0.0);
  EXPECT_FALSE(shelf->IfIsKey(TYPEID_BEIMOEBEL_MURVEN_REGALELEMENT));

  const KessaDaObject bed = MakeKessaObject(TYPEID_MURVEN_BETT);
  ASSERT_NE(bed, nullptr);
  EXPECT_TRUE(bed->IfIsKey(TYPEID_MURVEN_BETT));
  EXPECT_TRUE(bed->ExistsDoubleLocal(ATTR_DOUBLE_10701));
  EXPECT_EQ(bed->GetDoubleLocal(ATTR_DOUBLE_10701, -1), 0.0);
  EXPECT_EQ(bed->GetTypeText(), "C_KESSA_MURVEN_BETT");
}

TEST_F(MurvenRegalelement, OnlyAnOptionOfOneResetsTheOptionFlag) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    std::optional<long> option;
    long expected;
  } cases[] = {{1, 0}, {0, 7}, {2, 7}, {std::nullopt, 7}};
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf("N1");
    shelf->AddLong(ATTR_LONG_10740, 7, true);
    if (c.option) shelf->AddLong(ATTR_LONG_4001186, *c.option, true);
    scene.mc().HostRun(shelf);
    EXPECT_EQ(shelf->GetLongLocal(ATTR_LONG_10740, -1), c.expected) << c.option.value_or(-1);
  }
}

TEST_F(MurvenRegalelement, SearchTagsChooseTheQueriesAndTheirValues) {
  const struct {
    const char* article;
    const char* back;
    const char* complete;
    const char* surface;  // null: the feature is not written
  } cases[] = {
      // Body finish twice.
      {"D1", "glas", "MDU.D1", nullptr},
      // Body, back panel, handle; the article query with the back panel's surface family.
      {"K1", "glas", "MK3.AGL", "GLAS"},
      // No surface family: the material family serves for the feature and the query.
      {"K1", "eiche", ".AHO", "holz"},
      // Without handle and back-panel rows the front's key is their index.
      {"K2", "glas", "MK4.", ""},
      // No tag known: the own article number.
      {"N1", "glas", ".N1", nullptr},
  };
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf(c.article, c.back);
    scene.mc().HostRun(shelf);
    const std::string id = std::string(c.article) + "/" + c.back;
    EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), c.complete) << id;
    const std::string complete = c.complete;
    EXPECT_EQ(shelf->F_GS(FN_KESSA_MODNR_GRUNDELEMENT_S, "-"), complete.substr(0, complete.find('.'))) << id;
    EXPECT_EQ(shelf->FeatureExistsFeatureLocal(FN_KESSA_FRONTOBERFLAECHE_S), c.surface != nullptr) << id;
    if (c.surface != nullptr) {
      EXPECT_EQ(shelf->F_GS(FN_KESSA_FRONTOBERFLAECHE_S, "-"), c.surface) << id;
    }
    EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << id;
  }
}

TEST_F(MurvenRegalelement, HandleBodyAndOutlineFollowTheShelf) {
  const struct {
    std::optional<double> outlineHeight;
    const char* construction;
    double farZ;
    const char* bodyName;
  } cases[] = {{450.0, "", 450, "D1"}, {0.0, "RT", 1800, "RT"}, {-5.0, "", 1800, "D1"}, {std::nullopt, "", 1800, "D1"}};
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf("D1");
    if (c.outlineHeight) shelf->AddDouble(ATTR_DOUBLE_4001155, *c.outlineHeight, true);
    if (*c.construction != '\0') shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.construction);
    scene.mc().HostRun(shelf);
    scene.mc().HostRun(shelf);

    const auto& outline = static_cast<CPO_MASTERPO*>(shelf)->GetPrintPolyline().Vertices();
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_EQ(outline[0].point, (QxPoint{0, 0, 0}));
    EXPECT_EQ(outline[1].point, (QxPoint{600, 400, c.farZ}));
    const CPO_QX* body = KessaChild(shelf, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetDim(), (QxPoint{600, 400, 1800}));
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.bodyName);
    EXPECT_EQ(shelf->F_GS(FN_KESSA_GRIFFMATERIAL_S, "-"), "chrom");
  }
}

}  // namespace
