// The interior-fitting controller's published context, the front-picture assembly's extra evaluation, the crown
// section and passe-partout, the surcharge objects and the accessories handed over to another manufacturer's library.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ComponentScene.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// The expected context joins the master part ("4000264" or "SCHWEBER"), the optional suffix and
// the optional width class with "_", then ends with the position id "P1" from the bgap row; for
// example "4000264_S_W9_P1".
TEST_F(ComponentTest, FittingControllerPublishesPositionWidthClassAndInsertContext) {
  const struct {
    long master;
    const char* suffix;
    const char* loWidth;
    const char* context;
  } cases[] = {
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "", "", "4000264_P1"},
      {TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "", "", "SCHWEBER_P1"},
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "S", "W9", "4000264_S_W9_P1"},
  };
  // The lo-dimensions row gives class "B50" for inner widths from 0 to 500. The controller's width
  // of 480 lies inside it, so every case expects "B50".
  const KessaTestData tables(ComponentData({{"GCMP-bgap", "4000261~FN_KESSA_INNENFITTING_POS_ID_S~P1\n"},
                                            {"GCMP-lo-dimensions", "B50~DIM_INNEN_DX~0~500~0~0\n"}}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    CPO_QX* master = PlaceMaster(c.master);
    // The suffix and the width class are set on the master only when non-empty, so the first two
    // cases build the context without them.
    if (*c.suffix != '\0') master->F_SS(FN_KESSA_INSERT_CONTEXT_SUFFIX_S, c.suffix);
    if (*c.loWidth != '\0') master->F_SS(FN_KESSA_LO_DX_ID_S, c.loWidth);
    CPO_QX* controller = PlaceComponent(TYPEID_JT_INNENFITTING_CONTROLLER, master, {480, 550, 2000});
    Pass();
    EXPECT_EQ(controller->F_GS(FN_KESSA_INNENFITTING_POS_ID_S), "P1");
    EXPECT_EQ(controller->F_GS(FN_KESSA_INNENFITTING_DX_ID_S), "B50");
    EXPECT_EQ(controller->F_GS(FN_KESSA_INSERT_CONTEXT_ID_S), c.context);
    scene.mc().DeleteObject(master);
  }
}

// There is no bgap row here, and the 800-wide controller lies outside any width row. The test
// expects the position id to exist but be empty, the width class removed and the preset context
// "ALT" kept.
TEST_F(ComponentTest, FittingControllerWithoutPositionKeepsItsContextAndAWideOneLosesItsWidthClass) {
  CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  CPO_QX* controller = PlaceComponent(TYPEID_JT_INNENFITTING_CONTROLLER, master, {800, 550, 2000});
  controller->F_SS(FN_KESSA_INSERT_CONTEXT_ID_S, "ALT");
  controller->F_SS(FN_KESSA_INNENFITTING_DX_ID_S, "B50");
  Pass();
  EXPECT_TRUE(controller->FeatureExistsFeatureLocal(FN_KESSA_INNENFITTING_POS_ID_S));
  // The default "-" tells an empty value apart from a missing feature; the feature's existence is
  // checked just above.
  EXPECT_EQ(controller->F_GS(FN_KESSA_INNENFITTING_POS_ID_S, "-"), "");
  EXPECT_FALSE(controller->FeatureExistsFeatureLocal(FN_KESSA_INNENFITTING_DX_ID_S));
  EXPECT_EQ(controller->F_GS(FN_KESSA_INSERT_CONTEXT_ID_S), "ALT");
}

TEST_F(ComponentTest, FrontPictureBodyIsEvaluatedAtOnceOncePerNameChange) {
  CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  CPO_QX* picture = PlaceComponent(TYPEID_JT_GLOBAL_FRONTBILD_BAUGRUPPE, master, {1000, 20, 2000});
  const struct {
    const char* name;
    std::size_t calls;
  } steps[] = {{"FB_1", 1}, {"FB_1", 1}, {"FB_2", 2}, {"", 2}, {"FB_2", 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    picture->AddString(ATTR_STRING_14099, step.name, true);
    Pass();
    EXPECT_EQ(CallCount("CPO_QX::CallRun"), step.calls);
    EXPECT_EQ(picture->F_GS(BKP_BG_CHILD, "-"), step.name);
    if (*step.name != '\0') {
      EXPECT_EQ(BodyName(picture, "1.0"), step.name);
    }
  }
}

TEST_F(ComponentTest, CrownSectionTakesItsOwnersFinishAndDoesNothingWithoutAnOwner) {
  CPO_QX* owner = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  owner->AddString(kComponentFinishBase + 707, "eiche", true);
  // The section is placed without a parent. Its owner GUID "gone" matches no object, so the first
  // pass must neither run it nor create a profile.
  CPO_QX* section = scene.Place(TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT, "kessa", nullptr, {500, 20, 60});
  section->AddString(ATTR_PROGRAM_CODE, "GCMP", true);
  section->AddString(ATTR_GENLINE_M6029, "KRANZ_P1", true);
  section->AddString(ATTR_GENLINE_OWNER_GUID, "gone", true);
  Pass();
  EXPECT_EQ(CallCount("CPO_JT::Run"), 0u);
  EXPECT_EQ(CallCount("CreateGenlineProfile"), 0u);

  // Once the GUID names the real owner, the next pass copies the owner's finish 707 and creates
  // exactly one profile.
  section->AddString(ATTR_GENLINE_OWNER_GUID, owner->GetGUID(), true);
  Pass();
  EXPECT_EQ(section->GetStringLocal(kComponentFinishBase + 707, ""), "eiche");
  const auto profiles = scene.recorder().CallsNamed("CreateGenlineProfile");
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].args, (std::vector<std::string>{section->GetGUID(), "", "KRANZ_P1", "KRANZ_P1", "1"}));
}

TEST_F(ComponentTest, PassePartoutIsOneBodyOrStilesAtFreeEndsAndPricesEachEntry) {
  // With placement 0 one "PP_BODY" body is drawn. With placement 1 a stile is drawn at each side
  // that has an empty neighbour table. In every case pricing is expected exactly when something is
  // drawn at "1.0", the left slot.
  const struct {
    long placement;
    bool leftTable, leftRow, rightRow;
    const char* left;
    const char* right;
    bool priced;
  } cases[] = {
      {0, true, false, false, "PP_BODY", "", true},
      {1, true, false, false, "SEITENSTOLLEN_L_2", "SEITENSTOLLEN_R_2", true},
      {1, true, true, false, "", "SEITENSTOLLEN_R_2", false},
      {1, true, false, true, "SEITENSTOLLEN_L_2", "", true},
      {1, false, false, false, "", "SEITENSTOLLEN_R_2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.placement) + c.left + "|" + c.right);
    // The tables are rebuilt for each case because the placement value in the ctp row changes.
    // That row is keyed by finish "pp" on property 703, which the piece sets below.
    const KessaTestData tables(
        ComponentData({{"GCMP-ausfuehrungen", "703~4300703\n"},
                       {"GCMP-artikelnummern", "PP1~4000267~PP100~*~*~*~*~*~*\nPP2~4000267~PP200~*~*~*~*~*~*\n"},
                       {"GCMP-bgap", "4000267~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~PP100#PP999#PP200\n"},
                       {"GCMP-ctp", "*~CTP_KESSA_INFOKONSTANTE_L~KRANZ_PASSEPARTOUT_PLATZIERUNG_SEITLICH_AUSSEN~pp~" +
                                        std::to_string(c.placement) + "\n"}}));
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* piece = PlaceComponent(TYPEID_JT_GLOBAL_KRANZ_PASSEPARTOUT, master, {1000, 30, 50}, {0, 0, 2200});
    piece->AddString(ATTR_STRING_14099, "PP_BODY", true);
    // The search value "PP100#PP999#PP200" has three entries. PP999 has no article row, so "100.2"
    // stays empty, while "100.1" and "100.3" price PP1 and PP2.
    piece->F_SS(QX_CFT, "2");
    piece->AddString(kComponentFinishBase + 703, "pp", true);
    // The tables stand for the host's volume neighbours; a missing table counts as a neighbour.
    auto& own = master->GetTableContainer();
    if (c.leftTable) {
      own.GetOrCreateTable("Nachbarn_Vol_Links").Reset();
      if (c.leftRow) own.GetOrCreateTable("Nachbarn_Vol_Links").AddRow({"n1"});
    } else {
      own.DeleteTable("Nachbarn_Vol_Links");
    }
    own.GetOrCreateTable("Nachbarn_Vol_Rechts").Reset();
    if (c.rightRow) own.GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({"n2"});
    // The piece is run directly by the host after its neighbour tables have been set up.
    scene.mc().HostRun(piece);
    EXPECT_EQ(BodyName(piece, "1.0"), c.left);
    EXPECT_EQ(BodyName(piece, "2.0"), c.right);
    EXPECT_EQ(PositionArticle(piece, "100.1"), c.priced ? "PP1" : "");
    EXPECT_EQ(PositionArticle(piece, "100.2"), "") << "an entry without article writes no line";
    EXPECT_EQ(PositionArticle(piece, "100.3"), c.priced ? "PP2" : "");
    // Each priced case expects exactly one red box with this name; unpriced cases expect none.
    const auto unfit = std::count(piece->RedBoxes().begin(), piece->RedBoxes().end(), "passepartoutlaengeunpassend");
    EXPECT_EQ(unfit, c.priced ? 1 : 0);
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, SurchargeObjectsWriteOneLineWithTheirOwnArticleAndSize) {
  CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  CPO_QX* lighting = PlaceComponent(TYPEID_JT_HELPER_INNENBELEUCHTUNG_AUFPREIS, master, {0, 0, 0});
  lighting->AddString(ATTR_ARTICLE_NO, "LB1", true);
  // Two passes must still leave exactly one child. That is the "101.794" line with the object's
  // own article, quantity 1 and width 0, since the object was placed with all sizes zero.
  Pass();
  Pass();
  ASSERT_EQ(lighting->GetChildCount(), 1);
  const CPO_QX* line = KessaChild(lighting, "101.794");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "LB1");
  EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
}

TEST_F(ComponentTest, PassePartoutSurchargeTagsItsLineWithTheCrownFinishAndCategory) {
  const struct {
    const char* finish;
    const char* category;
  } cases[] = {{"weiss", "KRZ1"}, {nullptr, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    const KessaTestData tables(ComponentData(
        {{"GCMP-ausfuehrungen", "500~4300500\n"},
         {"GCMP-ctp", *c.category != '\0'
                          ? std::string("*~CTP_KESSA_INFOKONSTANTE_S~KRANZ_AUSF_SUCHARTIKEL~~") + c.category + "\n"
                          : std::string()}}));
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    if (c.finish != nullptr) master->AddString(kComponentFinishBase + 500, c.finish, true);
    CPO_QX* surcharge = scene.mc().CreatePlacedObject(master, TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS, "kessa");
    surcharge->AddString(ATTR_ARTICLE_NO, "PPA", true);
    Pass();
    const CPO_QX* line = KessaChild(surcharge, "101.794");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "PPA");
    EXPECT_TRUE(line->IfIsKey(kComponentFinishBase + 500));
    EXPECT_TRUE(line->ExistsStringLocal(kComponentFinishBase + 500));
    EXPECT_EQ(line->GetStringLocal(kComponentFinishBase + 500, "-"), c.finish != nullptr ? c.finish : "");
    EXPECT_EQ(line->GetStringLocal(ATTR_POSITION_CATEGORY, ""), c.category);
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, PassePartoutSurchargeOfAProgramWithoutCrownFinishWritesNothingUnderKey0) {
  // The tables here have no finish row, so no property key exists; the line must write nothing
  // under key 0 and must not be keyed on it.
  const KessaTestData tables(ComponentData({{"GCMP-ctp", ""}}));
  CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  CPO_QX* surcharge = scene.mc().CreatePlacedObject(master, TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS, "kessa");
  Pass();
  const CPO_QX* line = KessaChild(surcharge, "101.794");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->ExistsStringLocal(0));
  EXPECT_FALSE(line->IfIsKey(0));
}

TEST_F(ComponentTest, FittingAccessoryHandsItsNamesOverAndTakesItsOrientationFromTheMasterInsert) {
  const struct {
    double insertX;
    bool withInsert;
    const char* orientation;
  } cases[] = {{1.0, true, "R"}, {0.0, true, "L"}, {0.0, false, "unchanged"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    // The host answers are reset so that the previous case's insert pointer is gone for the case
    // without an insert.
    QxHostAnswers::Get().Reset();
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* insert = scene.Place(30012, "_global", master, {10, 10, 10}, {c.insertX, 0, 0});
    CPO_QX* accessory = PlaceComponent(TYPEID_CROSSZUB_FITTING, master, {400, 300, 20});
    accessory->AddString(ATTR_GRAPHIC_NAME, "EBODEN_1", true);
    accessory->AddString(ATTR_GRAPHIC_NAME_1001, "N", true);
    accessory->F_SS(FN_KESSA_FITTING_AUSRICHTUNG_S, "unchanged");
    if (c.withInsert) QxHostAnswers::Get().SetFor(accessory, "GetFittingMasterInsertPointer", insert->GetGUID());
    Pass();
    // The handed-over child must be the foreign accessory class under program "ZUBE", carry both
    // graphic names and copy the accessory's sizes.
    CPO_QX* child = KessaChild(accessory, "20260526.1024");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetTypeId(), CLASS_FOREIGN_ACCESSORY_2);
    EXPECT_EQ(child->GetStringLocal(ATTR_PROGRAM_CODE, ""), "ZUBE");
    EXPECT_EQ(child->GetStringLocal(ATTR_CROSSZUB_88883, ""), "EBODEN_1");
    EXPECT_EQ(child->GetStringLocal(ATTR_CROSSZUB_88884, ""), "N");
    EXPECT_EQ(child->GetDim(), (QxPoint{400, 300, 20}));
    EXPECT_EQ(accessory->F_GS(FN_KESSA_FITTING_AUSRICHTUNG_S), c.orientation);
    // A second pass must return the same child pointer; the child is reused, not created again.
    Pass();
    EXPECT_EQ(KessaChild(accessory, "20260526.1024"), child) << "the same object on every run";
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, LightingAccessoryHandsOverOnlyWithASideOrientation) {
  // The side orientation comes from the bgap row. With an empty value no child is expected; with
  // "links" one child carries "LED" and "links".
  for (const char* side : {"", "links"}) {
    SCOPED_TRACE(side);
    const KessaTestData tables(
        ComponentData({{"GCMP-bgap", std::string("4000285~FN_CROSSZUB_BGAP_SEITENORIENTIERUNG_S~") + side + "\n"}}));
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* accessory = PlaceComponent(TYPEID_CROSSZUB_EIGENSCH_BEL, master, {400, 300, 20});
    accessory->AddString(ATTR_STRING_4001005, "LED", true);
    Pass();
    // The pick polygons must be recorded whether or not the accessory hands anything over.
    EXPECT_FALSE(accessory->RecordedPolygons().empty()) << "the pick cuboid in any case";
    const CPO_QX* child = KessaChild(accessory, "20260522.1051");
    ASSERT_EQ(child != nullptr, *side != '\0');
    if (child != nullptr) {
      EXPECT_EQ(child->GetTypeId(), CLASS_FOREIGN_ACCESSORY_1);
      EXPECT_EQ(child->GetStringLocal(ATTR_CROSSZUB_88881, ""), "LED");
      EXPECT_EQ(child->GetStringLocal(ATTR_CROSSZUB_88882, ""), "links");
    }
    scene.mc().DeleteObject(master);
  }
}

}  // namespace
