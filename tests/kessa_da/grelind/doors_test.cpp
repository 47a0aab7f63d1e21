// The GRELIND door components below a cabinet: the outer fascia's position by its search-type tags; the hinged door's
// model by its design and inlay keys, its hinge-side text, the marker "9" and the front type; the glass-frame door's
// shortening red box, transfer gate, model query and handle flag; the combination front's two search systems, the
// oak-front red box, its features and marker. A child the host refuses is skipped, a refused marker ends the run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Finish attribute keys mapped from the numbers 500 to 508 by each program's ausfuehrungen table.
constexpr long kCarcassKey = 4500500;
constexpr long kHandleKey = 4500503;
constexpr long kInlayKey = 4500505;
constexpr long kDesignKey = 4500506;
constexpr long kGlassFrameKey = 4500507;
constexpr long kFrontSkKey = 4500508;

// One program per pair of search-type tags (model tag, article tag), each with the same finishes and tables.
struct Tags {
  const char* program;
  const char* model;
  const char* article;
  bool transferSwitch = false;
  bool assembly = true;
};
// "X" and "" are tags the components know no rule for, so a program with them lacks a model or an
// article search.
constexpr Tags kTd{"GT1", "31TD", "31TD"};
constexpr Tags kModelTdOnly{"GT2", "31TD", "X"};
constexpr Tags kArticleTdOnly{"GT3", "X", "31TD"};
constexpr Tags kGawi{"GT4", "GAWI", "GAWI"};
constexpr Tags kGawiModelOnly{"GT5", "GAWI", ""};
constexpr Tags kKovarelin{"GT6", "KOVARELIN", ""};
constexpr Tags kTransfer{"GT7", "31TD", "31TD", true};
constexpr Tags kNoAssembly{"GT8", "31TD", "31TD", false, false};
// Every program here is loaded into the data, so tests can pick any of them by name.
constexpr Tags kAll[] = {kTd, kModelTdOnly, kArticleTdOnly, kGawi, kGawiModelOnly, kKovarelin, kTransfer, kNoAssembly};

// Gives each program the same finishes, info constants and tables, changing only the search-type
// rows and the optional transfer row. Bgap ties the assembly articles T100, G200 and SK300, and
// the handle flag, to type keys. Artikelnummern gives BL60 for 4000253.
KessaTables ProgramTables(const Tags& tags) {
  const std::string p = tags.program;
  return {
      {p + "-ctp", KessaActiveFinishRows({{"KORPUS", 500},
                                          {"SCHRANK_KORPUS", 500},
                                          {"SCHRANK_GRIFFTYP", 503},
                                          {"ABSETZUNG", 505},
                                          {"SCHRANK_FRONT_DESIGN", 506},
                                          {"GLASRAHMEN", 507},
                                          {"SCHRANK_FRONT_SK", 508}}) +
                       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~" + tags.model + "\n" +
                       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~" + tags.article + "\n" +
                       "*~CTP_KESSA_INFOKONSTANTE_S~BG_FRONT~lack~FT_LACK\n"
                       "*~CTP_KESSA_INFOKONSTANTE_S~BG_FRONT~eichenatur~FT_EICHE\n"
                       "*~CTP_KESSA_INFOKONSTANTE_S~INNENFARBE~eichenatur~weiss\n"
                       "*~CTP_KESSA_INFOKONSTANTE_S~FRONTGRUPPE~eichenatur~dekor\n"
                       "*~CTP_KESSA_INFOKONSTANTE_L~SKFRONT_DEKOR~glas~1\n" +
                       (tags.transferSwitch ? "*~CTP_KESSA_INFOKONSTANTE_L~GLASRAHMENTUER_UEBERTRAGUNG~~1\n" : "")},
      {p + "-ausfuehrungen", "500~4500500\n503~4500503\n505~4500505\n506~4500506\n507~4500507\n508~4500508\n"},
      {p + "-bgap", tags.assembly ? "4000252~FN_KESSA_BG_AP_ARTNR_S~T100\n"
                                    "4000258~FN_KESSA_BG_AP_ARTNR_S~G200\n"
                                    "4000250~FN_KESSA_BG_AP_ARTNR_S~SK300\n"
                                    "4000258~FN_KESSA_FRONT_MIT_GRIFF_L~1\n"
                                  : ""},
      {p + "-artikelnummern", "BL60~4000253~~*~*~*~*~*~*\n"},
      {p + "-q-modellnr",
       "AB1~weiss~weiss~griff_korpus\n"
       "DD1~weiss~nordic~griff_korpus~design\n"
       "DM1~weiss~nordic~griff_korpus\n"
       "GK1~klar~glasrahmentuer\n"
       "GR1~klar~griff_korpus~glasrahmentuer\n"
       "KG1~weiss~lack~griff_chrom\n"
       "KD1~glas~glas~griff_chrom\n"
       "KT1~weiss~glas~griff_chrom\n"
       "KE1~weiss~eichenatur~griff_korpus\n"
       "KE2~eichenatur~eichenatur~griff_korpus\n"},
      {p + "-q-artnr",
       "SK_LACK~KOMBISCHRANK_SK~lack\n"
       "SK_KB2~KOMBISCHRANK_SK_KB2\n"
       "SK_TD~SK300~\n"
       "SK_DEKOR~SK300~dekor\n"},
  };
}

// One folder per program plus the global text table. The table holds the German hinge-side text
// "Anschlag links", which the hinged door attaches to its position.
std::map<std::string, KessaTables> Data() {
  std::map<std::string, KessaTables> folders;
  for (const Tags& tags : kAll) folders[tags.program] = ProgramTables(tags);
  folders["_global"] = {{"texte", "kessa-global~cpp_anschlag_links~de~Anschlag links\n"}};
  return folders;
}

class DoorsTest : public ::testing::Test {
 protected:
  DoorsTest() { RegisterKessaLibrary(scene.mc()); }

  // Stops each test at once if the tables failed to load.
  void SetUp() override { ASSERT_TRUE(data.errors().empty()) << data.errors().front(); }

  // A door component of the type below a GRELIND add-on piece of the program, the piece's finishes set.
  CPO_QX* Door(long type, const Tags& tags, QxPoint dim = {600, 20, 1800}) {
    cabinet = scene.Place(TYPEID_GRELIND_BEIMOEBEL, "kessa", nullptr, {1200, 600, 2000});
    cabinet->AddString(ATTR_PROGRAM_CODE, tags.program, true);
    cabinet->AddString(kCarcassKey, "weiss", true);
    cabinet->AddString(kHandleKey, "griff_korpus", true);
    cabinet->AddString(kInlayKey, "lack", true);
    cabinet->AddString(kDesignKey, "nordic", true);
    cabinet->AddString(kGlassFrameKey, "klar", true);
    cabinet->AddString(kFrontSkKey, "lack", true);
    return scene.Place(type, "kessa", cabinet, dim);
  }

  // An absent position reads as an empty article, so a missing child compares as "".
  static std::string Article(const CPO_QX* position) {
    return position == nullptr ? "" : position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "");
  }

  QxTestScene scene;
  KessaTestData data{Data()};
  CPO_QX* cabinet = nullptr;
};

using GrelindDoorsFascia = DoorsTest;
using GrelindDoorsHinged = DoorsTest;
using GrelindDoorsGlass = DoorsTest;
using GrelindDoorsCombination = DoorsTest;

// The fascia books AB1.BL60 only under the 31TD pair. AB1 matches carcass weiss taken twice with
// handle griff_korpus, and BL60 is its article. Every other pair leaves the article empty.
TEST_F(GrelindDoorsFascia, BooksItsSizeArticleOnlyWhenBothTagsAre31TD) {
  const struct {
    Tags tags;
    std::string article;
  } cases[] = {{kTd, "AB1.BL60"}, {kModelTdOnly, ""}, {kArticleTdOnly, ""}, {kGawi, ""}};
  for (const auto& c : cases) {
    CPO_QX* fascia = Door(TYPEID_JT_GRELIND_AUSSENBLENDE, c.tags);
    // A handle flag set before the Run, which the Run must remove.
    fascia->F_SL(FN_KESSA_FRONT_MIT_GRIFF_L, 1);

    scene.mc().HostRun(fascia);

    const CPO_QX* position = KessaChild(fascia, "103.12131");
    EXPECT_EQ(Article(position), c.article) << c.tags.program;
    // A missing position is accepted. A present one leaves its kind unset.
    EXPECT_TRUE(position == nullptr || position->GetLongLocalTemp(ATTR_POS_KIND, -1) == -1) << c.tags.program;
    EXPECT_EQ(fascia->Features().count(FN_KESSA_FRONT_MIT_GRIFF_L), 0u) << c.tags.program;
    // No geometry part is made without a graphic name.
    EXPECT_EQ(KessaChild(fascia, "11.0"), nullptr) << c.tags.program;
  }
}

TEST_F(GrelindDoorsFascia, TakesItsGeometryFromItsGraphicName) {
  CPO_QX* fascia = Door(TYPEID_JT_GRELIND_AUSSENBLENDE, kTd);
  // The name stored under ATTR_STRING_14099 becomes the graphic of part 11.0, which takes the
  // fascia's own size.
  fascia->AddString(ATTR_STRING_14099, "BLENDE_60", true);

  scene.mc().HostRun(fascia);

  const CPO_QX* part = KessaChild(fascia, "11.0");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "BLENDE_60");
  EXPECT_EQ(part->GetDim(), (QxPoint{600, 20, 1800}));
}

// Design and inlay keys decide which finish columns the model search uses. Only the inlay key
// without design compares carcass twice and finds AB1. Design with inlay finds DM1, and the other
// two cases find DD1 through its design column. The design key alone decides the hinge-side text
// and kind 0.
TEST_F(GrelindDoorsHinged, ModelByDesignAndInlayKeysWithHingeTextOnlyForADesign) {
  const struct {
    const char* name;
    bool design;
    bool inlay;
    std::string article;
  } cases[] = {
      {"design and inlay", true, true, "DM1.T100"},
      {"design without inlay: the design row wins", true, false, "DD1.T100"},
      {"inlay without design: carcass twice", false, true, "AB1.T100"},
      {"neither: the design row wins", false, false, "DD1.T100"},
  };
  for (const auto& c : cases) {
    CPO_QX* door = Door(TYPEID_JT_GRELIND_DREHTUER, kTd);
    // The hinge side comes from the cabinet, and "links" selects the text cpp_anschlag_links.
    cabinet->AddString(ATTR_HINGE_SIDE, "links", true);
    if (c.design) door->AddKey(kDesignKey);
    if (c.inlay) door->AddKey(kInlayKey);

    scene.mc().HostRun(door);

    const CPO_QX* position = KessaChild(door, "103.12131");
    ASSERT_NE(position, nullptr) << c.name;
    EXPECT_EQ(Article(position), c.article) << c.name;
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1) << c.name;
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0) << c.name;
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), c.design ? 0 : -1) << c.name;
    EXPECT_EQ(position->AdditionalTexts(),
              c.design ? std::vector<std::string>{"Anschlag links"} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(KessaChild(door, "1272.125"), nullptr) << c.name;
  }
}

// When either search tag is not 31TD, the door books no position and places marker 1272.125 with
// message "9". The front type is still set, FT_LACK from the lack inlay.
TEST_F(GrelindDoorsHinged, MarksNineWithoutAModelOrArticle) {
  const Tags cases[] = {kModelTdOnly, kArticleTdOnly, kGawi};
  for (const Tags& tags : cases) {
    CPO_QX* door = Door(TYPEID_JT_GRELIND_DREHTUER, tags);

    scene.mc().HostRun(door);

    EXPECT_EQ(KessaChild(door, "103.12131"), nullptr) << tags.program;
    const CPO_QX* marker = KessaChild(door, "1272.125");
    ASSERT_NE(marker, nullptr) << tags.program;
    EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
    EXPECT_EQ(door->F_GS(FN_KESSA_BG_FRONTTYPE_S), "FT_LACK") << tags.program;
  }
}

TEST_F(GrelindDoorsHinged, HandleFlagFrontTypeAndTheChildrenTheHostRefuses) {
  const struct {
    const char* name;
    bool noAssembly;
    bool refuseMarker;
    bool refusePosition;
    std::string frontType;
  } cases[] = {
      {"no assembly article: neither position nor marker, front type", true, false, false, "FT_LACK"},
      {"refused marker ends the run before the front type", false, true, false, "STALE"},
      {"refused position: no text, the run goes on", false, false, true, "FT_LACK"},
  };
  for (const auto& c : cases) {
    // kNoAssembly has both tags but no assembly article. kModelTdOnly forces the marker, and kTd
    // gives a full position.
    CPO_QX* door = Door(TYPEID_JT_GRELIND_DREHTUER, c.noAssembly ? kNoAssembly : c.refuseMarker ? kModelTdOnly : kTd);
    door->AddKey(kDesignKey);
    // A stale front type shows whether the Run reached the step that sets it.
    door->F_SS(FN_KESSA_BG_FRONTTYPE_S, "STALE");
    if (c.refuseMarker) scene.faults().RefuseChild(door, 1272, 125);
    if (c.refusePosition) scene.faults().RefuseChild(door, 103, 12131);

    scene.mc().HostRun(door);

    EXPECT_EQ(KessaChild(door, "103.12131"), nullptr) << c.name;
    EXPECT_EQ(KessaChild(door, "1272.125"), nullptr) << c.name;
    EXPECT_EQ(door->F_GS(FN_KESSA_BG_FRONTTYPE_S), c.frontType) << c.name;
    EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << c.name;
  }
}

// The piece's maximum size may exceed its actual 1200 x 2000 by up to 0.001 before the door
// reports a shortening. 0.0005 and 0.0009 pass, while 0.002 raises the red box. Either way the
// door is still priced as GR1.G200 and gets its part.
TEST_F(GrelindDoorsGlass, RedBoxForAShortenedCabinetYetPriced) {
  const struct {
    const char* name;
    double maxWidth;
    double maxHeight;
    bool redBox;
  } cases[] = {
      {"at its maximum within 0.001", 1200.0005, 2000.0009, false},
      {"0.002 narrower", 1200.002, 2000, true},
      {"0.002 lower", 1200, 2000.002, true},
  };
  for (const auto& c : cases) {
    CPO_QX* door = Door(TYPEID_JT_GRELIND_GLASRAHMENTUER, kTd);
    cabinet->AddDouble(ATTR_DIM_X_MAX, c.maxWidth, true);
    cabinet->AddDouble(ATTR_DIM_Z_MAX, c.maxHeight, true);
    door->AddString(ATTR_STRING_14099, "GLASTUER", true);

    scene.mc().HostRun(door);

    // The shortening box must be the only red box.
    const bool redBox = door->RedBoxes() == std::vector<std::string>{"glasrahmentuerKuerzungUngueltig"};
    EXPECT_EQ(redBox, c.redBox) << c.name;
    EXPECT_TRUE(c.redBox || door->RedBoxes().empty()) << c.name;
    EXPECT_EQ(Article(KessaChild(door, "103.12131")), "GR1.G200") << c.name;
    EXPECT_NE(KessaChild(door, "11.0"), nullptr) << c.name;
    // Carcass, glass frame and handle keys are added whether or not the box is raised.
    EXPECT_TRUE(door->IfIsKey(kCarcassKey) && door->IfIsKey(kGlassFrameKey) && door->IfIsKey(kHandleKey)) << c.name;
  }
}

TEST_F(GrelindDoorsGlass, TheTransferSwitchEvaluatesOnlyMarkedDoors) {
  const struct {
    long transferSwitch;
    long mark;
    bool evaluated;
  } cases[] = {{1, 1, true}, {1, 0, false}, {0, 0, true}, {0, 1, true}};
  for (const auto& c : cases) {
    CPO_QX* door = Door(TYPEID_JT_GRELIND_GLASRAHMENTUER, c.transferSwitch != 0 ? kTransfer : kTd);
    // A maximum width of 1300 over the 1200 width makes every evaluated door raise the shortening
    // box. An empty red box list therefore means the door was not evaluated.
    cabinet->AddDouble(ATTR_DIM_X_MAX, 1300, true);
    door->AddString(ATTR_STRING_14099, "GLASTUER", true);
    door->AddLong(ATTR_GLASS_DOOR_TRANSFER_MARK, c.mark, true);

    scene.mc().HostRun(door);

    const std::string label = std::to_string(c.transferSwitch) + "/" + std::to_string(c.mark);
    EXPECT_EQ(KessaChild(door, "103.12131") != nullptr, c.evaluated) << label;
    EXPECT_EQ(KessaChild(door, "11.0") != nullptr, c.evaluated) << label;
    EXPECT_EQ(door->RedBoxes().empty(), !c.evaluated) << label;
    // The glass frame key is added even for a door that is not evaluated.
    EXPECT_TRUE(door->IfIsKey(kGlassFrameKey)) << label;
  }
}

TEST_F(GrelindDoorsGlass, KovarelinLeavesTheHandleOutAndTheHandleFlagFollowsTheAssembly) {
  CPO_QX* door = Door(TYPEID_JT_GRELIND_GLASRAHMENTUER, kKovarelin);

  scene.mc().HostRun(door);

  // KOVARELIN searches without the handle column: klar and glasrahmentuer find GK1. The G200
  // article is still found although the article tag is empty.
  EXPECT_EQ(Article(KessaChild(door, "103.12131")), "GK1.G200");
  // The handle flag comes from the assembly row 4000258, not from the handle finish.
  EXPECT_EQ(door->F_GL(FN_KESSA_FRONT_MIT_GRIFF_L, 0), 1);
}

TEST_F(GrelindDoorsCombination, ModelAndArticleByTheTwoSearchSystems) {
  const struct {
    const char* name;
    Tags tags;
    const char* front;
    const char* cabinetArticle;
    // GAWI searches the article by the cabinet's own number when a row exists (KB2 gives SK_KB2).
    // Otherwise it searches by the front finish (lack gives SK_LACK). The model compares carcass,
    // front and handle, so weiss, lack and griff_chrom give KG1.
    std::string article;
  } cases[] = {
      {"GAWI model, other article tag", kGawiModelOnly, "lack", "", "KG1.KOMBISCHRANK_SK"},
      {"GAWI article of the inlay", kGawi, "lack", "KB1", "KG1.SK_LACK"},
      {"GAWI article of the cabinet wins", kGawi, "lack", "KB2", "KG1.SK_KB2"},
      {"31TD decor front searches by the front twice", kTd, "glas", "", "KD1.SK_TD"},
  };
  for (const auto& c : cases) {
    CPO_QX* front = Door(TYPEID_JT_GRELIND_KOMBISCHRANK_SK, c.tags);
    // Set after Door so the chrome handle overrides griff_korpus.
    cabinet->AddString(kHandleKey, "griff_chrom", true);
    cabinet->AddString(kFrontSkKey, c.front, true);
    cabinet->AddString(ATTR_ARTICLE_NO, c.cabinetArticle, true);

    scene.mc().HostRun(front);

    const CPO_QX* position = KessaChild(front, "103.12131");
    ASSERT_NE(position, nullptr) << c.name;
    EXPECT_EQ(Article(position), c.article) << c.name;
    // The position category is the article after the model, for example "SK_KB2" from
    // "KG1.SK_KB2".
    const std::string article = c.article.substr(c.article.find('.') + 1);
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0) << c.name;
    EXPECT_EQ(position->GetLongLocal(ATTR_LONG_10519, 0), 1) << c.name;
    EXPECT_EQ(position->GetStringLocal(ATTR_POSITION_CATEGORY, ""), article) << c.name;
    EXPECT_TRUE(front->RedBoxes().empty()) << c.name;
  }
}

// A carcass other than the oak front's own raises "bruvagriffkorpusskmix", yet the front is still
// priced. Weiss gives KE1 and eichenatur gives KE2. Eichenatur maps to front group dekor, giving
// SK_DEKOR, to inner colour weiss and to front type FT_EICHE.
TEST_F(GrelindDoorsCombination, AnOakDecorFrontWithBodyHandleOnAnotherCarcassIsRefused) {
  const struct {
    const char* carcass;
    bool redBox;
    std::string article;
  } cases[] = {{"weiss", true, "KE1.SK_DEKOR"}, {"eichenatur", false, "KE2.SK_DEKOR"}};
  for (const auto& c : cases) {
    CPO_QX* front = Door(TYPEID_JT_GRELIND_KOMBISCHRANK_SK, kTd);
    cabinet->AddString(kCarcassKey, c.carcass, true);
    cabinet->AddString(kFrontSkKey, "eichenatur", true);

    scene.mc().HostRun(front);

    EXPECT_EQ(front->RedBoxes(),
              c.redBox ? std::vector<std::string>{"bruvagriffkorpusskmix"} : std::vector<std::string>{})
        << c.carcass;
    EXPECT_EQ(Article(KessaChild(front, "103.12131")), c.article) << c.carcass;
    EXPECT_EQ(front->F_GS(FN_KESSA_INNENFARBE_S), "weiss") << c.carcass;
    EXPECT_EQ(front->F_GS(FN_KESSA_BG_FRONTTYPE_S), "FT_EICHE") << c.carcass;
  }
}

TEST_F(GrelindDoorsCombination, MarkerNineClearsStaleFeaturesOrEndsTheRunWhenRefused) {
  const struct {
    const char* name;
    bool refuseMarker;
    std::string frontType;
  } cases[] = {{"marker, features cleared", false, ""}, {"refused marker ends the run", true, "STALE"}};
  for (const auto& c : cases) {
    CPO_QX* front = Door(TYPEID_JT_GRELIND_KOMBISCHRANK_SK, kTd);
    // An empty front finish leaves no model, so no position is booked.
    cabinet->AddString(kFrontSkKey, "", true);
    front->F_SS(FN_KESSA_INNENFARBE_S, "STALE");
    front->F_SS(FN_KESSA_BG_FRONTTYPE_S, "STALE");
    if (c.refuseMarker) scene.faults().RefuseChild(front, 1272, 125);

    scene.mc().HostRun(front);

    EXPECT_EQ(KessaChild(front, "103.12131"), nullptr) << c.name;
    EXPECT_EQ(KessaChild(front, "1272.125") != nullptr, !c.refuseMarker) << c.name;
    // The inner colour is removed even when the refused marker ends the run, so it is cleared
    // before the marker is placed. The front type is cleared only after a placed marker.
    EXPECT_EQ(front->Features().count(FN_KESSA_INNENFARBE_S), 0u) << c.name;
    EXPECT_EQ(front->F_GS(FN_KESSA_BG_FRONTTYPE_S), c.frontType) << c.name;
  }
}

}  // namespace
