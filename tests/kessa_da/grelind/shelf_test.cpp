// The GRELIND shelf element's Run: the numbers by the search types (the own article number's model search type
// winning), the accessory model number taken once, the option flag, the body named by the construction type, the
// contact box, the outline up to the lighting height, the two runs of its children, and a body the host does not give.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CGraphicObject.h"
#include "qx/jt/CPO_JT.h"

namespace {

constexpr long kKorpusKey = 4100590;
constexpr long kAbsetzungKey = 4100591;
constexpr long kGriffTypKey = 4100592;

// Program GR: numbered by carcass and set-off; the articles R2, R3 and R4 ask another model search type under their
// own number, R5 another article search type. The accessory model number is Z1 for weiss, Z2 for nuss.
const std::map<std::string, KessaTables> kData = {
    {"GR",
     {{"GR-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~REGALELEMENT_KORPUS~~590\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~REGALELEMENT_ABSETZUNG~~591\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~REGALELEMENT_GRIFFTYP~~592\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~R2~KORPUS_UNI_GRIFF\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~R3~KORPUS_ABSETZUNG_GRIFF\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~R4~KORPUS\n"
       "R5~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
       "*~CTP_KESSA_ZUBEH_MODNR_S~weiss~~Z1\n"
       "*~CTP_KESSA_ZUBEH_MODNR_S~nuss~~Z2\n"},
      {"GR-ausfuehrungen", "590~4100590\n591~4100591\n592~4100592\n"},
      {"GR-q-modellnr", "SU~weiss~weiss~g1\nSA~weiss~eiche~g1\nS1~weiss~eiche\n"}}},
};

class ShelfGrelind : public ::testing::Test {
 protected:
  ShelfGrelind() { RegisterKessaLibrary(scene.mc()); }

  CPO_QX* Shelf(const std::string& article) {
    CPO_QX* shelf = scene.Place(TYPEID_GRELIND_REGALELEMENT, "kessa", nullptr, {450, 380, 1200});
    shelf->AddString(ATTR_PROGRAM_CODE, "GR", true);
    shelf->AddString(ATTR_ARTICLE_NO, article, true);
    shelf->AddString(kKorpusKey, "weiss", true);
    shelf->AddString(kAbsetzungKey, "eiche", true);
    shelf->AddString(kGriffTypKey, "g1", true);
    return shelf;
  }

  static const CPolyline& Outline(CPO_QX* shelf) { return dynamic_cast<CPO_MASTERPO*>(shelf)->GetPrintPolyline(); }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(ShelfGrelind, TheSearchTypesChooseTheModelNumberAndTheArticlePart) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* complete;
  } cases[] = {
      {"R1", "S1.R1"},  // carcass, set-off
      {"R2", "SU.R2"},  // carcass twice, handle type
      {"R3", "SA.R3"},  // carcass, set-off, handle type
      {"R4", ".R4"},    // a model search type the shelf element does not know
      {"R5", "S1."},    // another article search type
  };
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf(c.article);
    scene.mc().HostRun(shelf);
    EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.article;
  }
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(ShelfGrelind, TheAccessoryModelNumberIsTakenOnce) {
  const struct {
    const char* first;
    const char* then;
    const char* model;
  } cases[] = {{"weiss", "nuss", "Z1"}, {"nuss", "weiss", "Z2"}, {"eiche", "eiche", "-"}};
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf("R1");
    shelf->AddString(kKorpusKey, c.first, true);
    scene.mc().HostRun(shelf);
    shelf->AddString(kKorpusKey, c.then, true);
    scene.mc().HostRun(shelf);
    EXPECT_EQ(shelf->F_GS(FN_KESSA_ZUBEH_MODNR_S, "-"), c.model) << c.first << "/" << c.then;
  }
}

TEST_F(ShelfGrelind, OptionFlagBodyContactBoxAndOutline) {
  const struct {
    long option;
    double lightingHeight;
    const char* constructionType;
    long flag;
    double outlineTop;
  } cases[] = {
      {1, 450, "KT1", 0, 450},
      {2, 0, "", 7, 1200},
      {0, -5, "KT2", 7, 1200},
  };
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf("R1");
    shelf->AddLong(ATTR_LONG_4001186, c.option, true);
    shelf->AddLong(ATTR_LONG_10740, 7, true);
    shelf->AddDouble(ATTR_DOUBLE_4001155, c.lightingHeight, true);
    if (*c.constructionType) shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.constructionType);
    scene.mc().HostRun(shelf);
    EXPECT_EQ(shelf->GetLongLocal(ATTR_LONG_10740, -1), c.flag) << c.option;
    const CPO_QX* body = KessaChild(shelf, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, "-"), c.constructionType) << c.option;
    EXPECT_EQ(body->GetDim(), (QxPoint{450, 380, 1200})) << c.option;
    ASSERT_EQ(Outline(shelf).GetVertexCount(), 2) << c.option;
    EXPECT_EQ(Outline(shelf).Vertices()[0].point, (QxPoint{0, 0, 0})) << c.option;
    EXPECT_EQ(Outline(shelf).Vertices()[1].point, (QxPoint{450, 380, c.outlineTop})) << c.option;
    std::size_t contacts = 0;
    for (const QxRecordedPolygon& polygon : shelf->RecordedPolygons()) contacts += polygon.key == "4000230" ? 1 : 0;
    EXPECT_EQ(contacts, 1u) << c.option;
  }
}

TEST_F(ShelfGrelind, ChildrenRunTwiceAndAMissingBodyIsPassedOver) {
  CPO_QX* shelf = Shelf("R1");
  CPO_QX* insert = scene.Place(CLASS_GEOMETRY_PART, "_global", shelf, {400, 300, 20});
  scene.faults().RefuseChild(shelf, 10, 0);
  scene.mc().HostRun(shelf);
  EXPECT_EQ(insert->RunCounterGetCount(), 2);
  EXPECT_EQ(KessaChild(shelf, "10.0"), nullptr);
  EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "S1.R1");
  EXPECT_EQ(Outline(shelf).GetVertexCount(), 2);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

}  // namespace
