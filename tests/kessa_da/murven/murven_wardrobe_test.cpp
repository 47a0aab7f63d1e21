// The MURVEN wardrobes with sliding and with hinged doors: the crown frame surround with its body, order line and
// extent, the model and article numbers by the program's search types with red box "9", the interior-lighting key by
// the topmost width, the front override, the drop beside a cabinet-system wardrobe, and what happens when the host
// gives no order line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CPO_JT.h"

namespace {

// The finish keys that the MW tables lead to. The -ausfuehrungen table maps the property numbers
// 500, 501, 503, 527 and 703 from the -ctp rows onto these keys.
constexpr long kCarcassKey = 4100500;
constexpr long kFrontKey = 4100501;
constexpr long kHandleKey = 4100503;
constexpr long kSurroundKey = 4100703;
constexpr long kOtherFrontKey = 4100527;

// Rows starting with "*" hold for every article, and rows starting with an article number replace
// them for that article. N0 sets the surround property to 0. X1 asks for search types with no
// search behind them. T1 and T2 ask by other model tags. D2 names its own crown type for PP1, and
// D3 overrides the front with property 527. The surcharge rows carry two ranges, as the global
// table kinds declare for -aufpreise.
const std::map<std::string, KessaTables> kData = {
    {"MW",
     {{"MW-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_GRIFF~~503\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_TYP~~703\n"
       "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~PP1~~30\n"
       "*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~PP1~~20\n"
       "*~CTP_KESSA_KRANZPP_VORZUG_DY_D~PP1~~10\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT\n"
       "N0~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_TYP~~0\n"
       "X1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~UNBEKANNT\n"
       "X1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KEIN\n"
       "T1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n"
       "T2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~1011\n"
       "D2~CTP_KESSA_KRANZTYPE_S~D2~PP1~KT9\n"
       "D3~CTP_KESSA_INFOKONSTANTE_L~AUSFUEHRUNG_UEBERSCHREIBUNG_FRONT~D3~527\n"},
      {"MW-ausfuehrungen", "500~4100500\n501~4100501\n503~4100503\n527~4100527\n703~4100703\n"},
      {"MW-progproperties", "4100501~eiche~~~~~dekor\n"},
      {"MW-aufpreise", "PPS~PP1_Schweber~2000~2000~2200~2200\nPPD~PP1_Dreher~1~3000~1~3000\n"},
      {"MW-q-modellnr", "MS1~weiss~eiche\n"},
      {"MW-q-artnr", "A2000~S2000~dekor\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

// Each test gets a fresh scene with the MW and global tables loaded and the plug-in registered
// with the scene's host.
class MurvenWardrobe : public ::testing::Test {
 protected:
  MurvenWardrobe() { RegisterKessaLibrary(scene.mc()); }

  // Places a top-level wardrobe of the given type with program MW, the article, and finishes
  // weiss, eiche and chrom under the carcass, front and handle keys. By default it is 2000 wide,
  // 600 deep and 2200 high at the origin.
  CPO_QX* Wardrobe(long type, const std::string& article, QxPoint dim = {2000, 600, 2200}, QxPoint pos = {}) {
    CPO_QX* wardrobe = scene.Place(type, "kessa", nullptr, dim, pos);
    wardrobe->AddString(ATTR_PROGRAM_CODE, "MW", true);
    wardrobe->AddString(ATTR_ARTICLE_NO, article, true);
    wardrobe->AddString(kCarcassKey, "weiss", true);
    wardrobe->AddString(kFrontKey, "eiche", true);
    wardrobe->AddString(kHandleKey, "chrom", true);
    return wardrobe;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// Collects the corners of the wardrobe's print polyline; the tests expect two points, the smallest
// and the largest corner.
std::vector<QxPoint> Extent(const CPO_QX* wardrobe) {
  std::vector<QxPoint> points;
  for (const QxPolylineVertex& v : dynamic_cast<const CPO_MASTERPO*>(wardrobe)->GetPrintPolyline().Vertices()) {
    points.push_back(v.point);
  }
  return points;
}

TEST_F(MurvenWardrobe, TheSurroundStandsAroundTheSlidingDoorWardrobeWithItsOrderLine) {
  // Stops at once with the first table error, since every value checked below comes from those
  // tables.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, "S2000");
  // Surround PP1 selects the -ctp rows with crown height 30, overhang 20 and advance 10.
  wardrobe->AddKey(kSurroundKey);
  wardrobe->AddString(kSurroundKey, "PP1", true);

  scene.mc().HostRun(wardrobe);

  const CPO_QX* body = KessaChild(wardrobe, "10.2");
  ASSERT_NE(body, nullptr);
  // The body grows by the overhang on both sides and by the crown height: 2000 + 2 × 20 = 2040 and
  // 2200 + 30 = 2230. It is shifted by -20 in x and by the advance of 10 in -y.
  EXPECT_EQ(body->GetDim(), (QxPoint{2040, 600, 2230}));
  EXPECT_EQ(body->GetPos(), (QxPoint{-20, -10, 0}));
  // PP1_Schweber is the graphic of surcharge row PPS, whose code becomes the order line's suffix.
  EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "PP1_Schweber");
  const CPO_QX* line = KessaChild(wardrobe, "101.1");
  ASSERT_NE(line, nullptr);
  // The order line joins the model MS1 with the surcharge code PPS, and takes the body's width and
  // height with depth 0.
  EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "MS1.PPS");
  EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 2040);
  EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), 0);
  EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 2230);
  // The extent spans the body in x and z (-20 to 2020, up to 2230) but keeps the wardrobe's own
  // depth of 0 to 600 rather than the body's -10 offset.
  EXPECT_EQ(Extent(wardrobe), (std::vector<QxPoint>{{-20, 0, 0}, {2020, 600, 2230}}));
  // MS1 comes from -q-modellnr by carcass weiss and front eiche. A2000 comes from -q-artnr by
  // article S2000 and dekor, the property that -progproperties gives the front finish eiche.
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MS1.A2000");
  EXPECT_TRUE(wardrobe->RedBoxes().empty());
  EXPECT_NE(KessaChild(wardrobe, "160.0"), nullptr);
  EXPECT_NE(KessaChild(wardrobe, "160.1"), nullptr);
}

TEST_F(MurvenWardrobe, WithoutSurroundTheExtentIsTheWardrobe) {
  // Surround type "PP_0", and a program without surround-type property for the article.
  const struct {
    const char* article;
    const char* type;
  } cases[] = {{"S2000", "PP_0"}, {"N0", "PP1"}};
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, c.article);
    wardrobe->AddString(kSurroundKey, c.type, true);

    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(KessaChild(wardrobe, "10.2"), nullptr) << c.article;
    EXPECT_EQ(KessaChild(wardrobe, "101.1"), nullptr) << c.article;
    EXPECT_EQ(Extent(wardrobe), (std::vector<QxPoint>{{0, 0, 0}, {2000, 600, 2200}})) << c.article;
  }
}

TEST_F(MurvenWardrobe, AModelTagWithoutSearchGivesRedBoxNine) {
  // X1 asks for model search UNBEKANNT and article search KEIN, so neither number is found.
  CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, "X1");

  scene.mc().HostRun(wardrobe);

  EXPECT_EQ(wardrobe->RedBoxes(), std::vector<std::string>{"9"});
  // The empty model stays in front of the dot, and the article part is X1 itself.
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), ".X1");
}

// Each model tag that asks by carcass and front, beside a tag the wardrobe does not know.
TEST_F(MurvenWardrobe, EveryCarcassAndFrontModelTagFindsTheModel) {
  const struct {
    const char* article;  // names the model tag
    const char* model;
  } cases[] = {{"S2000", "MS1"}, {"T1", "MS1"}, {"T2", "MS1"}, {"X1", ""}};
  double x = 0;
  for (const auto& c : cases) {
    // Each wardrobe stands 5000 further along x, so the four stay apart in the one scene.
    CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, c.article, {2000, 600, 2200}, {x += 5000, 0, 0});

    scene.mc().HostRun(wardrobe);

    const std::string complete = wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "");
    // Compares only the model part before the dot; for X1, whose number is ".X1", find returns 0
    // and the part is empty.
    EXPECT_EQ(complete.substr(0, complete.find('.')), c.model) << c.article;
  }
}

TEST_F(MurvenWardrobe, TheLightingKeyAndSwitchBelongToWardrobesWiderThan1800) {
  const struct {
    double width;
    bool key;
    bool switched;
  } cases[] = {{1799.0, false, false}, {1800.0, true, false}, {1801.0, true, true}};
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, "S2000", {c.width, 600, 2200});
    // The lighting object is a child of the wardrobe and carries its own type id as key.
    CPO_QX* lighting = scene.Place(TYPEID_EIGENSCH_INNENBELEUCHTUNG, "kessa", wardrobe, {100, 100, 10});
    lighting->AddKey(TYPEID_EIGENSCH_INNENBELEUCHTUNG);
    wardrobe->AddLong(ATTR_LONG_4001181, 1, true);

    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->IfIsKey(ATTR_LONG_4001181), c.key) << c.width;
    EXPECT_EQ(wardrobe->ExistsLongLocal(ATTR_LONG_4001181), !c.switched) << c.width;
    EXPECT_EQ(lighting->GetStringLocal(ATTR_STRING_4001005, ""), c.switched ? "innenbeleuchtung" : "") << c.width;
  }
}

TEST_F(MurvenWardrobe, DroppedBesideACabinetSystemWardrobeItMovesByTheSideAndTheHitsFormType) {
  // Side 8 puts the wardrobe right of the cabinet at 1000 + 16 = 1016, and side 4 left of it at
  // -(2000 + 16) = -2016. Side 0 keeps the drop matrix's 500, 100. The y offset is 16 for form
  // types 2 and 1 and 0 for form type 0, but 36 on the left with form type 0.
  const struct {
    long side;
    const char* formType;
    QxPoint pos;
  } cases[] = {
      {8, "2", {1016, 16, 0}},  {8, "1", {1016, 16, 0}}, {8, "0", {1016, 0, 0}},
      {4, "0", {-2016, 36, 0}}, {0, "2", {500, 100, 0}},
  };
  for (const auto& c : cases) {
    CPO_QX* cabinet = scene.Place(TYPEID_SCHRANK, "kessa", nullptr, {1000, 600, 2000}, {0, 0, 0});
    cabinet->F_SS(QX_CFT, c.formType);
    CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, "S2000", {2000, 600, 2200}, {5000, 0, 0});
    // Both the hit object and the drop side are set before SetAlignByDrop, whose result depends on
    // them as the cases show.
    QxPickState::Get().SetHit(cabinet);
    GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, c.side);
    double matrix[4][4];
    // The drop matrix translates by 500, 100; only side 0 keeps that position.
    QxMatrix::Translation({500, 100, 0}).CopyTo(matrix);

    EXPECT_TRUE(wardrobe->SetAlignByDrop(0, matrix)) << c.side << c.formType;

    EXPECT_EQ(wardrobe->GetPos(), c.pos) << c.side << c.formType;
    // Both objects are deleted, so the next case places its cabinet into a scene without them.
    scene.mc().DeleteObject(cabinet);
    scene.mc().DeleteObject(wardrobe);
  }
}

TEST_F(MurvenWardrobe, TheHingedDoorSurroundArticleOfTheArticleWinsAndAMissingModelLeavesADot) {
  // D1 takes PPD from the hinged-door surcharge row, while D2 takes its own crown type KT9. With
  // carcass kiefer, -q-modellnr has no model, so the line starts with the dot.
  const struct {
    const char* article;
    const char* carcass;
    const char* line;
  } cases[] = {
      {"D1", "weiss", "MS1.PPD"},
      {"D2", "weiss", "MS1.KT9"},
      {"D1", "kiefer", ".PPD"},
  };
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_DREHER, c.article);
    wardrobe->AddString(kCarcassKey, c.carcass, true);
    wardrobe->AddString(kSurroundKey, "PP1", true);

    scene.mc().HostRun(wardrobe);

    const CPO_QX* line = KessaChild(wardrobe, "101.1");
    ASSERT_NE(line, nullptr) << c.article << c.carcass;
    EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.line) << c.article << c.carcass;
    // The position category carries the same text as the order line's article number.
    EXPECT_EQ(line->GetStringLocal(ATTR_POSITION_CATEGORY, ""), c.line) << c.article << c.carcass;
    ASSERT_NE(KessaChild(wardrobe, "10.2"), nullptr);
    // PP1_Dreher is the graphic of surcharge row PPD.
    EXPECT_EQ(KessaChild(wardrobe, "10.2")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "PP1_Dreher");
  }
}

TEST_F(MurvenWardrobe, AHingedDoorWardrobeWithoutArticleGetsRedBoxNineDespiteItsModel) {
  // With an empty article the model MS1 is still found from weiss and eiche, but the article
  // search fails, giving red box 9 and nothing after the dot.
  CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_DREHER, "");

  scene.mc().HostRun(wardrobe);

  EXPECT_EQ(wardrobe->RedBoxes(), std::vector<std::string>{"9"});
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MS1.");
}

TEST_F(MurvenWardrobe, TheFrontOverrideWritesTheOtherFinishWhileTheSearchKeepsTheFrontReadBefore) {
  CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_DREHER, "D3");
  // Key 4100527 is the key that property 527 of the D3 row leads to; its value is what the
  // override writes into the front key.
  wardrobe->AddString(kOtherFrontKey, "nussbaum", true);

  scene.mc().HostRun(wardrobe);

  EXPECT_EQ(wardrobe->GetStringLocal(kFrontKey, ""), "nussbaum");
  // The model search still used front eiche, since MS1 is found only for weiss and eiche.
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MS1.D3");
}

TEST_F(MurvenWardrobe, AnOrderLineTheHostRefusesIsLeftOutAndTheEvaluationGoesOn) {
  for (const long type : {TYPEID_MURVEN_SCHWEBER, TYPEID_MURVEN_DREHER}) {
    CPO_QX* wardrobe = Wardrobe(type, type == TYPEID_MURVEN_SCHWEBER ? "S2000" : "D1");
    wardrobe->AddKey(kSurroundKey);
    wardrobe->AddString(kSurroundKey, "PP1", true);
    // The host refuses to create child 101.1 of each wardrobe.
    scene.faults().RefuseChild(wardrobe, 101, 1);

    scene.mc().HostRun(wardrobe);

    // Only the order line is missing: the body, child 160.1 and the complete article number are
    // still made, and nothing is reported.
    EXPECT_EQ(KessaChild(wardrobe, "101.1"), nullptr) << type;
    EXPECT_NE(KessaChild(wardrobe, "10.2"), nullptr) << type;
    EXPECT_NE(KessaChild(wardrobe, "160.1"), nullptr) << type;
    EXPECT_FALSE(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "").empty()) << type;
    EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << type;
  }
}

TEST_F(MurvenWardrobe, AMissingBodyEndsTheEvaluation) {
  for (const long type : {TYPEID_MURVEN_SCHWEBER, TYPEID_MURVEN_DREHER}) {
    CPO_QX* wardrobe = Wardrobe(type, "S2000");
    // The construction type KORPUS_S is set before child 10.0 is refused.
    wardrobe->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "KORPUS_S");
    scene.faults().RefuseChild(wardrobe, 10, 0);

    scene.mc().HostRun(wardrobe);

    // Without child 10.0 the run stops before child 160.0 and the complete article number are
    // written.
    EXPECT_EQ(KessaChild(wardrobe, "160.0"), nullptr) << type;
    EXPECT_FALSE(wardrobe->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO)) << type;
  }
}

}  // namespace
