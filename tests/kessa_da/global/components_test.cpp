// The shared component evaluation (end side, combination front) and the front controllers below the cross-line
// masters: bodies, article lines, their positions and the gates that keep a line away. The components stand below a
// hinged-door wardrobe, whose evaluation ends with the evaluation of its children.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ComponentScene.h"

namespace {

// The line's expected X of 19 and Z of 2200 are this end side's width and height.
constexpr QxPoint kEndSide{19, 600, 2200};

TEST_F(ComponentTest, EndSideDrawsItsBodyAndPricesItUnlessItsFormTypeIs2) {
  const struct {
    // Only form type "2" leaves the side unpriced. No form type and "5_L" both expect a line.
    const char* form;
    bool priced;
  } cases[] = {{"", true}, {"5_L", true}, {"2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* side = PlaceComponent(TYPEID_JT_GLOBAL_GA_ABSCHLUSSSEITE, master, kEndSide, {981, 0, 0});
    side->AddString(ATTR_STRING_14099, "GA_Seite", true);
    if (*c.form != '\0') side->F_SS(QX_CFT, c.form);
    Pass();
    // Two passes run so that the expected child count of 2, or 1 without a line, shows the second
    // pass adding nothing.
    Pass();
    const CPO_QX* body = KessaChild(side, "1.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "GA_Seite");
    EXPECT_EQ(body->GetDim(), kEndSide);
    const CPO_QX* line = KessaChild(side, "100.1");
    ASSERT_EQ(line != nullptr, c.priced);
    EXPECT_EQ(side->GetChildCount(), c.priced ? 2 : 1) << "repeated passes keep one line";
    // For form type 2 the checks stop once it is clear that no line exists.
    if (!c.priced) {
      scene.mc().DeleteObject(master);
      continue;
    }
    EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "S19");
    EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_QUANTITY, -1), 1);
    EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 19.0);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 2200.0);
    EXPECT_EQ(line->GetPos(), (QxPoint{0, 0, 0}));
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, ResizedEndSideResizesBodyAndLineInTheNextRun) {
  CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  CPO_QX* side = PlaceComponent(TYPEID_JT_GLOBAL_GA_ABSCHLUSSSEITE, master, kEndSide);
  Pass();
  // The sizes change after the first pass, and the next pass must carry them to both the body and
  // the line, including POS_DIM_Y 580.
  side->SetDim(25, 580, 2000);
  Pass();
  EXPECT_EQ(KessaChild(side, "1.0")->GetDim(), (QxPoint{25, 580, 2000}));
  const CPO_QX* line = KessaChild(side, "100.1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetDim(), (QxPoint{25, 580, 2000}));
  EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 580.0);
}

TEST_F(ComponentTest, CombinationFrontPutsItsLineAtTheTopmostOriginWithItsCategory) {
  CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, {1000, 600, 2200}, {500, 200, 0});
  // The master stands at 500, 200, 0 and the front at 300, -20, 100 inside it. The line at -300,
  // 20, 0 in the front maps back to world 500, 200, 100: the master's plan origin at the front's
  // height.
  CPO_QX* front = PlaceComponent(TYPEID_JT_GLOBAL_GA_KOMBIFRONT, master, {400, 20, 700}, {300, -20, 100});
  Pass();
  const CPO_QX* line = KessaChild(front, "100.1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "KF7");
  EXPECT_EQ(line->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "KF7");
  EXPECT_EQ(line->GetPos(), (QxPoint{-300, 20, 0}));
  EXPECT_EQ(front->LocalToWorld(line->GetPos()), (QxPoint{500, 200, 100})) << "the master's origin in plan";
  EXPECT_EQ(CallCount("AddPickLevel"), 0u) << "fronts are not evaluated separately in this program";
}

TEST_F(ComponentTest, CombinationFrontSteersItsFrontOnlyWhenFrontsAreEvaluatedSeparately) {
  // FRONTAUSWERTUNG_SEPARAT is 1 here. A front without its own article expects one pick level.
  // With "KF_LOCAL", flagged in bgap as not local, it expects none. The line exists in both cases.
  const KessaTestData separate(ComponentData({{"GCMP-artikelnummern", "KF7~4000273~KF~*~*~*~*~*~*\n"},
                                              {"GCMP-ctp", "*~CTP_KESSA_INFOKONSTANTE_L~FRONTAUSWERTUNG_SEPARAT~~1\n"},
                                              {"GCMP-bgap",
                                               "4000273~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~KF\n"
                                               "KF_LOCAL~FN_KESSA_BGAP_NICHT_LOKALE_AUSFUEHRUNGEN_L~1\n"}}));
  for (const bool local : {true, false}) {
    SCOPED_TRACE(local);
    // The recorder is reset so that CallCount covers only this iteration.
    scene.recorder().Reset();
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* front = PlaceComponent(TYPEID_JT_GLOBAL_GA_KOMBIFRONT, master, {400, 20, 700});
    if (!local) front->AddString(ATTR_ARTICLE_NO, "KF_LOCAL", true);
    Pass();
    EXPECT_EQ(CallCount("AddPickLevel"), local ? 1u : 0u);
    EXPECT_NE(KessaChild(front, "100.1"), nullptr);
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, FrontControllerSavesTheHingeSideOfTheChoice) {
  const struct {
    std::optional<long> code;
    bool parentKey;
    const char* side;
  } cases[] = {{2, false, "R"}, {std::nullopt, false, "L"}, {1, false, "L"}, {3, false, ""}, {2, true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.value_or(-1));
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    if (c.parentKey) master->AddKey(KEY_4002037);
    CPO_QX* controller = PlaceComponent(TYPEID_JT_DREHTUER_FRONT_CONTROLLER, master, {500, 20, 2000});
    // The preset "X" makes every case prove that the value was overwritten, or removed when the
    // expected side is empty.
    controller->AddString(ATTR_HINGE_SIDE_SAVED, "X", true);
    if (c.code) controller->AddLong(ATTR_HINGE_CODE, *c.code, true);
    Pass();
    EXPECT_EQ(controller->GetStringLocal(ATTR_HINGE_SIDE_SAVED, ""), c.side);
    EXPECT_EQ(controller->ExistsStringLocal(ATTR_HINGE_SIDE_SAVED), *c.side != '\0');
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, DoorMirrorIsKeyedWhenFoundAndDrawnAndPricedOnlyWhenChosen) {
  for (const long chosen : {0L, 1L}) {
    SCOPED_TRACE(chosen);
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    master->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, "D1");
    CPO_QX* controller = PlaceComponent(TYPEID_JT_DREHTUER_FRONT_CONTROLLER, master, {500, 20, 2000});
    // KEY_DOOR_MIRROR must be keyed in both cases. Only the chosen mirror draws "SP_D1" from
    // division "D1" and prices "Z10.M40" with position kind 1.
    controller->AddLong(KEY_DOOR_MIRROR, chosen, true);
    Pass();
    EXPECT_TRUE(controller->IfIsKey(KEY_DOOR_MIRROR));
    EXPECT_EQ(BodyName(controller, "2.0"), chosen == 1 ? "SP_D1" : "");
    EXPECT_EQ(PositionArticle(controller, "100.0"), chosen == 1 ? "Z10.M40" : "");
    if (chosen == 1) {
      EXPECT_EQ(KessaChild(controller, "100.0")->GetLongLocalTemp(ATTR_POS_KIND, -1), 1);
    }
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, HandleNameTakesTheFrontHingeOnlyWhenEveryFrontGetsAHandle) {
  const struct {
    const char* name;
    const char* hinge;
    long allFronts;
    bool partialAbove;
    const char* drawn;
  } cases[] = {
      {"GRIFF_A_", "R", 1, false, "GRIFF_A_R"}, {"GRIFF_A_", "R", 0, false, "GRIFF_A_"},
      {"GRIFF_A_", "", 1, false, "GRIFF_A_"},   {"GRIFF_B", "L", 0, true, ""},
      {"GRIFF_B", "R", 0, true, "GRIFF_B"},     {"GRIFF_B", "L", 1, true, "GRIFF_B"},
      {"GRIFF_B", "L", 0, false, "GRIFF_B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + c.hinge + std::to_string(c.allFronts) + std::to_string(c.partialAbove));
    const KessaTestData tables(ComponentData(
        {{"GCMP-artikelnummern", "GR5~4000276~GRIFF~*~*~*~*~*~*\n"},
         {"GCMP-bgap", std::string("4000276~FN_KESSA_BG_AP_FRONT_ANSCHLAG_S~") + c.hinge +
                           "\n4000276~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~GRIFF\n"},
         {"GCMP-ctp", "*~CTP_KESSA_INFOKONSTANTE_L~SYSTEM~GRIFF_ALLE_FRONTEN~" + std::to_string(c.allFronts) + "\n"}}));
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    if (c.partialAbove) master->AddKey(KEY_4002037);
    CPO_QX* handle = PlaceComponent(TYPEID_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER, master, {20, 30, 300});
    handle->AddString(ATTR_STRING_14099, c.name, true);
    Pass();
    EXPECT_EQ(BodyName(handle, "1.0"), c.drawn);
    EXPECT_EQ(PositionArticle(handle, "1609.25032025"), "GR5") << "a handle left out is still priced";
    scene.mc().DeleteObject(master);
  }
}

TEST_F(ComponentTest, HandleLineStandsAtTheTopmostOriginWithoutSizesAndPushToOpenUnderARoofIsNotDrawn) {
  const KessaTestData tables(ComponentData({{"GCMP-artikelnummern", "GR5~4000276~GRIFF~*~*~*~*~*~*\n"},
                                            {"GCMP-bgap", "4000276~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~GRIFF\n"}}));
  CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {1000, 600, 2200}, {2000, 0, 0});
  master->F_SL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 1);
  // The master stands at x 2000 and the handle at 450, -30, 900. The line at -450, 30, 0 in the
  // handle therefore sits at the master's plan origin and carries no POS_DIM_X.
  CPO_QX* handle = PlaceComponent(TYPEID_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER, master, {20, 30, 300}, {450, -30, 900});
  handle->AddString(ATTR_STRING_14099, "GRIFF_B", true);
  // The base-and-attachment master runs its components itself; here the host runs the handle directly.
  scene.mc().HostRun(handle);
  EXPECT_EQ(KessaChild(handle, "1.0"), nullptr);
  const CPO_QX* line = KessaChild(handle, "1609.25032025");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetPos(), (QxPoint{-450, 30, 0}));
  EXPECT_EQ(line->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "GR5");
  EXPECT_FALSE(line->TempDoubles().count(ATTR_POS_DIM_X));

  // With the flag cleared, the next run draws the "GRIFF_B" body that the flag had kept away.
  master->F_SL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 0);
  scene.mc().HostRun(handle);
  EXPECT_EQ(BodyName(handle, "1.0"), "GRIFF_B");
}

TEST_F(ComponentTest, SlidingFrontIsPricedOnlyWhenFrontsAreEvaluatedSeparately) {
  // The body and the single pick level are expected in both cases. The "2024123.930" line and the
  // keying calls are expected only when FRONTAUSWERTUNG_SEPARAT is 1.
  for (const long separate : {0L, 1L}) {
    SCOPED_TRACE(separate);
    const KessaTestData tables(ComponentData(
        {{"GCMP-artikelnummern", "SF3~4000281~SF~*~*~*~*~*~*\n"},
         {"GCMP-bgap", "4000281~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~SF\n"},
         {"GCMP-ctp", "*~CTP_KESSA_INFOKONSTANTE_L~FRONTAUSWERTUNG_SEPARAT~~" + std::to_string(separate) + "\n"}}));
    scene.recorder().Reset();
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, {2000, 650, 2200}, {100, 0, 0});
    CPO_QX* front = PlaceComponent(TYPEID_JT_SCHWEBETUER_FRONT_CONTROLLER, master, {1000, 20, 2100}, {1000, 0, 50});
    front->AddString(ATTR_STRING_14099, "SCHWEBER", true);
    Pass();
    EXPECT_EQ(BodyName(front, "1.0"), "SCHWEBER");
    EXPECT_EQ(CallCount("AddPickLevel"), 1u);
    const CPO_QX* line = KessaChild(front, "2024123.930");
    ASSERT_EQ(line != nullptr, separate == 1);
    std::size_t keyed = 0;
    for (const auto& call : scene.recorder().CallsNamed("SetPropertyKeysViaAusfBit")) {
      // A prefix match counts every call whose first argument begins with the front's GUID, not
      // only calls whose argument equals it.
      if (call.args.at(0).starts_with(front->GetGUID())) ++keyed;
    }
    EXPECT_EQ(keyed, separate == 1 ? 3u : 0u) << "twice on the front, once on its line";
    if (line != nullptr) {
      EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "SF3");
      EXPECT_EQ(line->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "SF3");
      // The line at -1000, 0, 0 in the front, which stands at x 1000 in the master, lies at the
      // master's origin in x.
      EXPECT_EQ(line->GetPos(), (QxPoint{-1000, 0, 0}));
    }
    scene.mc().DeleteObject(master);
  }
}

}  // namespace
