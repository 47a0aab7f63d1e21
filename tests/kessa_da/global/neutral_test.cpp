// The line-neutral fitting insert (accessory article, blacklist of its insert context, obsolete clothes rails,
// shortening surcharges) and the line-neutral target position.
#include <gtest/gtest.h>

#include <string>

#include "ComponentScene.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// The size given to every insert; its depth of 500 comes back as the accessory line's Y dimension.
constexpr QxPoint kShelf{480, 500, 20};

class NeutralTest : public ComponentTest {
 protected:
  // Host answers are process-wide, so they are reset after each test to keep answers set with
  // SetFor from carrying over into the next test.
  void TearDown() override { QxHostAnswers::Get().Reset(); }

  // An insert with its graphic names, below the parent.
  CPO_QX* PlaceInsert(CPO_QX* parent, const std::string& insertName, const std::string& shelf = "") {
    CPO_QX* insert = PlaceComponent(TYPEID_NEUTRAL_FITTING_INSERT, parent, kShelf);
    // The insert name goes into graphic name 1001; the shelf name is written only when one is
    // given.
    insert->AddString(ATTR_GRAPHIC_NAME_1001, insertName, true);
    if (!shelf.empty()) insert->AddString(ATTR_GRAPHIC_NAME, shelf, true);
    return insert;
  }
  void LinkFitting(CPO_QX* part, const CPO_QX* fitting) {
    // The host answers GetFittingPointer for this part with the fitting's GUID, which is the only
    // link the tested code sees between a rail and its fitting.
    QxHostAnswers::Get().SetFor(part, "GetFittingPointer", fitting->GetGUID());
  }
};

TEST_F(NeutralTest, InsertOrdersItsAccessoryByNameHingeAndSizeAndChecksItsContext) {
  const struct {
    const char* name;
    long hingeRelevant;
    const char* hinge;
    const char* article;
    bool blacklisted;
  } cases[] = {
      {"N", 1, "R", "Z10.F100", true},   // no row N_R: the second lookup uses N_R_R
      {"N", 0, "L", "Z10.F200", false},  // no row N: the second lookup uses N_L
      {"N9", 0, "", "NP4", false},       // no accessory: the program table's article
      {"X", 0, "", "Z10.", false},       // nothing known: the model number alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* controller = PlaceComponent(TYPEID_JT_INNENFITTING_CONTROLLER, master, {500, 550, 2000});
    // The context id is the same for every case; only the first case, name N with a relevant hinge
    // R, is flagged for it.
    controller->F_SS(FN_KESSA_INSERT_CONTEXT_ID_S, "4000264_P1");
    CPO_QX* insert = PlaceInsert(controller, c.name);
    insert->F_SL(FN_KESSA_BGAP_ANSCHLAGRELEVANT_ARTNR_L, c.hingeRelevant);
    // An empty hinge leaves the saved hinge side absent instead of setting it to empty.
    if (*c.hinge != '\0') insert->AddString(ATTR_HINGE_SIDE_SAVED, c.hinge, true);
    Pass();
    EXPECT_EQ(BodyName(insert, "10.0"), c.name);
    const CPO_QX* line = KessaChild(insert, "100.0");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.article);
    // Kind 1 holds in every case, even when only the model number is found.
    EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_KIND, -1), 1);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), kShelf.y);
    // The case counts as flagged only when the first red box is the context error.
    const bool flagged = !insert->RedBoxes().empty() && insert->RedBoxes().front() == "insertKontextFehler";
    EXPECT_EQ(flagged, c.blacklisted);
    scene.mc().DeleteObject(master);
  }
}

TEST_F(NeutralTest, InsertTakesItsOrientationFromTheMasterInsert) {
  for (const double x : {0.0, 1.0}) {
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* masterInsert = scene.Place(30012, "_global", master, {10, 10, 10}, {x, 0, 0});
    CPO_QX* insert = PlaceInsert(master, "N");
    QxHostAnswers::Get().SetFor(insert, "GetFittingMasterInsertPointer", masterInsert->GetGUID());
    Pass();
    // A master insert at x 1 gives R and one at x 0 gives L, so only a strictly positive x counts
    // as right.
    EXPECT_EQ(insert->F_GS(FN_KESSA_FITTING_AUSRICHTUNG_S), x > 0.0 ? "R" : "L");
    scene.mc().DeleteObject(master);
  }
}

TEST_F(NeutralTest, RedividedFittingMarksTheHoldersOfItsOwnRailsButNeverTheInsertsHolder) {
  const struct {
    double deleteHeight;
    long insertMode;
    bool withFitting;
    bool removes;
  } cases[] = {{50.0, 0, true, true}, {0.0, 0, true, false}, {50.0, 1, true, false}, {50.0, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.deleteHeight) + " " + std::to_string(c.insertMode) + " " +
                 std::to_string(c.withFitting));
    // Reset inside the loop as well, because the fitting links of the previous case would
    // otherwise still answer.
    QxHostAnswers::Get().Reset();
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* fitting = scene.Place(30012, "_global", master);
    CPO_QX* other = scene.Place(30012, "_global", master);
    CPO_QX* holders[3];
    // Holders 0 and 1 carry rails on the insert's fitting, and holder 2 carries a rail on another
    // fitting.
    const CPO_QX* railFittings[3] = {fitting, fitting, other};
    for (int i = 0; i < 3; ++i) {
      holders[i] = scene.Place(30012, "_global", master);
      CPO_QX* rail = scene.Place(30012, "_global", holders[i]);
      rail->AddKey(KEY_4002020);
      LinkFitting(rail, railFittings[i]);
    }
    // The insert sits below its own holder, which must survive even though the insert is itself a
    // rail of the same fitting.
    CPO_QX* ownHolder = scene.Place(30012, "_global", master);
    CPO_QX* insert = PlaceInsert(ownHolder, "N");
    insert->F_SL(FN_KESSA_IST_KLEIDERSTANGE_L, 1);
    insert->F_SD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D, c.deleteHeight);
    QxHostAnswers::Get().SetFor(insert, "GetFittingMasterInsertmode", c.insertMode);
    if (c.withFitting) LinkFitting(insert, fitting);
    // HostRun on the insert alone, not a full pass, so only the insert's own run can mark holders.
    scene.mc().HostRun(insert);
    // The insert marked as a clothes rail receives the rail key in every case.
    EXPECT_TRUE(insert->IfIsKey(KEY_4002020));
    EXPECT_EQ(holders[0]->IsMarkedForDeletion(), c.removes);
    EXPECT_EQ(holders[1]->IsMarkedForDeletion(), c.removes);
    EXPECT_FALSE(holders[2]->IsMarkedForDeletion()) << "a rail on another fitting stays";
    EXPECT_FALSE(ownHolder->IsMarkedForDeletion()) << "the insert keeps its own holder";
    scene.mc().DeleteObject(master);
  }
}

TEST_F(NeutralTest, ShortenedShelfCarriesTheSurchargeOfEachActiveShorteningFlag) {
  // One accessory row orders EBODEN_1 as F300, and one surcharge row per shortening direction, KX
  // and KY, applies to product line D1.
  const KessaTestData tables(ComponentData({{"GCMP-ArtNr-Zubehoer", "F300~EBODEN_1~0~5000~0~5000\n"},
                                            {"GCMP-q-modellnr", "Z10~ZUBEHOER\nSA1~SONDERANFERTIGUNG\n"},
                                            {"GCMP-ctp",
                                             "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_FACHBODEN_DX~D1~KX\n*~CTP_KESSA_"
                                             "INFOKONSTANTE_S~KUERZUNG_FACHBODEN_DY~D1~KY\n"}}));
  const struct {
    const char* shelf;
    long shortX, shortY;
    const char* first;
    const char* second;
  } cases[] = {
      {"EBODEN_1", 1, 0, "SA1.KX", ""},
      {"EBODEN_1", 1, 1, "SA1.KX", "SA1.KY"},
      {"EBODEN_1", 0, 0, "", ""},
      {"KLEIDER_1", 1, 1, "", ""},
  };
  // Shelf name KLEIDER_1 gets no surcharge even with both flags set.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shelf) + std::to_string(c.shortX) + std::to_string(c.shortY));
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    // D1 matches the product line of the surcharge rows.
    master->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, "D1");
    master->F_SL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L, c.shortX);
    master->F_SL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L, c.shortY);
    CPO_QX* insert = PlaceInsert(master, "EBODEN_1", c.shelf);
    // The master's own evaluation decides its shortening flags; here they are given.
    scene.mc().HostRun(insert);
    // The accessory stays Z10.F300 in every case; only the surcharge lines at 1000.1 and 1000.2
    // change.
    EXPECT_EQ(PositionArticle(insert, "100.0"), "Z10.F300");
    EXPECT_EQ(PositionArticle(insert, "1000.1"), c.first);
    EXPECT_EQ(PositionArticle(insert, "1000.2"), c.second);
    scene.mc().DeleteObject(master);
  }
}

TEST_F(NeutralTest, TargetPositionOrdersTheAssemblyDataElseTheAccessoryTable) {
  const struct {
    const char* article;
    const char* models;
    const char* expected;
    long quantity;
    QxPoint size;
  } cases[] = {
      {"A7", "Z10~ZUBEHOER\n", ".A7", 3, {400, 300, 20}},
      {"SZ", "Z10~ZUBEHOER\n", "Z10.Z55", 1, {250, 300, 20}},
      {"SZ", "Z10~ZUBEHOER\nZ11~ZUBEHOER\n", ".Z55", 1, {250, 300, 20}},
      {"NONE", "Z10~ZUBEHOER\nZ11~ZUBEHOER\n", ".", 1, {400, 300, 20}},
  };
  // With one ZUBEHOER model the prefix is Z10; with two it stays empty and gives .Z55; NONE finds
  // nothing and keeps the component's width of 400.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // bgap gives A7 its own article with quantity 3, and gives SZ search type ST and width 250,
    // which match accessory Z55.
    const KessaTestData models(
        ComponentData({{"GCMP-bgap",
                        "A7~FN_KESSA_SOLLPOSITION_ARTNR_S~A7\nA7~FN_KESSA_SOLLPOSITION_ANZAHL_L~3\n"
                        "SZ~FN_KESSA_SOLLPOSITION_SUCHTYPE_S~ST\nSZ~FN_KESSA_SOLLPOSITION_DX_D~250\n"},
                       {"GCMP-ArtNr-Zubehoer", "Z55~ST~0~5000~0~5000\n"},
                       {"GCMP-q-modellnr", c.models}}));
    CPO_QX* master = PlaceMaster(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    CPO_QX* target = PlaceComponent(TYPEID_NEUTRAL_SOLLPOSITION, master, {400, 300, 20});
    target->AddString(ATTR_ARTICLE_NO, c.article, true);
    Pass();
    const CPO_QX* line = KessaChild(target, "100.0");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.expected);
    EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), c.quantity);
    // Kind 10 holds for every target line.
    EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_KIND, 0), 10);
    // A DX from bgap replaces the width: SZ gives 250 x 300 x 20, and the other cases keep 400.
    EXPECT_EQ(line->GetDim(), c.size);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), c.size.x);
    scene.mc().DeleteObject(master);
  }
}

}  // namespace
