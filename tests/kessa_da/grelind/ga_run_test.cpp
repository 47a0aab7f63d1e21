// The GRELIND base-and-attachment hinged-door cabinet's evaluation: its finishes and accessory model number, the roof
// slope marker, the body and the host's offsets, the row model and article numbers by the search tags (with the
// "31TD" procedure and the grip-colour lock), and the children the host may refuse, which end the evaluation before
// the children run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KessaDaLibrary.h"
#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/geometry/QxRoof.h"

namespace {

// Loads one table set for program GG (and a bare NZ), then each test places a fresh cabinet per
// case through Cabinet(), overrides some of its values, calls HostRun on the scene's controller
// and checks what the evaluation wrote: local features, keys, children found by their "main.sub"
// numbers, the complete article number, red boxes and additional texts. Overrides must come after
// Cabinet() and before HostRun, because Cabinet() writes the defaults they replace. The key
// constants below equal the values the "GG-ausfuehrungen" rows give for the finish numbers 500 to
// 505 and 574, which the "GG-ctp" rows activate by property name.
constexpr long kCarcassKey = 4100500;
constexpr long kSteppedKey = 4100501;
constexpr long kDesignKey = 4100502;
constexpr long kSideCarcassKey = 4100503;
constexpr long kGripTypeKey = 4100504;
constexpr long kGripKey = 4100505;
constexpr long kPassepartoutTypeKey = 4100574;

// The first field of each "GG-ctp" row scopes it to one article number, or to every article with
// "*"; tests pick a row by the article they place. "NZ" has a search type only, with no accessory
// model, no "ausfuehrungen" table and no passe-partout property.
const std::map<std::string, KessaTables> kData = {
    {"GG",
     {{"GG-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~ABSETZUNG~~501\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT_DESIGN~~502\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT_SK~~503\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_GRIFFTYP~~504\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_GRIFF~~505\n"
       "P0~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_TYP~~0\n"
       "*~CTP_KESSA_ZUBEH_MODNR_S~weiss~~ZW1\n"
       "*~CTP_KESSA_ZUBEH_MODNR_S~grau~~\n"
       "R1~CTP_KESSA_MASSKONSTANTE_D~ABSCHR_RUECKS_RESTMASS~~100\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~U1~KORPUS_UNI_GRIFF\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~X1~ANDERS\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~UMLEITUNG_KORPUSFARBE_GRIFF~~chrom\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~GRT~MODNR_ALTERNATIV_ID~GRT\n"
       "L0~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE_GESPERRT~4000232~0\n"
       "L1~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE_GESPERRT~4000232~1\n"
       "L2~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE_GESPERRT~4000232~2\n"
       "T1~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE_GESPERRT~4000232~1\n"
       "T1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~31TD\n"
       "TO~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~31TD\n"
       "TO~CTP_KESSA_INFOKONSTANTE_S~~~OFFEN\n"
       "TT~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~31TD\n"
       "TT~CTP_KESSA_INFOKONSTANTE_S~~~TUER\n"
       "G1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~GAWI\n"
       "F1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~31TD\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~FRONTGRUPPE~eiche~FGE\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~FRONTGRUPPE~dsg~FGD\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~FRONTGRUPPE~skf~FGS\n"},
      {"GG-ausfuehrungen",
       "500~4100500\n501~4100501\n502~4100502\n503~4100503\n504~4100504\n505~4100505\n574~4100574\n"},
      {"GG-proginfo", "FN_KESSA_ZUBEH_MODNR_S~ZP1\n"},
      {"GG-q-modellnr",
       // The more specific rows first: a row matches every query that agrees on its own columns.
       "TDD~weiss~weiss~griff_korpus~design\n"
       "TDK~weiss~weiss~griff_korpus~\n"
       "TGK~grau~grau~griff_korpus~\n"
       "TDA~weiss~eiche~griff_korpus\n"
       "TDC~weiss~eiche~chrom\n"
       "TDS~weiss~skf~griff_korpus\n"
       "KU~weiss~weiss~stange\n"
       "KA~weiss~eiche\n"
       "TDT~TT\n"},
      {"GG-q-artnr", "GA1~G1~eiche\nFAE~F1~FGE\nFAS~F1~FGS\n"}}},
    {"NZ", {{"NZ-ctp", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~ANDERS\n"}}},
    {"_global", {{"texte", "kessa-global~31lm_griffkorpus~de~Griff in Korpusfarbe\n"}}},
};

// Fixture owning the scene and the test data; gtest builds a new one for each TEST_F, so "placed"
// starts again at 0 in every test.
class GaRunCabinet : public ::testing::Test {
 protected:
  // The body runs after scene and data are built, so every test can call HostRun without
  // registering anything itself.
  GaRunCabinet() { RegisterKessaLibrary(scene.mc()); }

  // A lone 1000 x 600 x 2000 cabinet of program GG with carcass "weiss", stepped front "eiche", design "dsg",
  // side-carcass front "skf" and grip type "stange"; it carries none of the finish keys.
  CPO_QX* Cabinet(const std::string& article, const std::string& construction = "DT") {
    // Incrementing before use puts the first cabinet at x = 5000, the second at 10000 and so on,
    // so the cases of one test never share a position.
    CPO_QX* cabinet =
        scene.Place(TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr, {1000, 600, 2000}, {5000.0 * ++placed, 0, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "GG", true);
    cabinet->AddString(ATTR_ARTICLE_NO, article, true);
    cabinet->AddString(ATTR_GA_ROLE, "G", true);
    // The construction type is written as a feature; an empty string is passed on as it is, which
    // the body test relies on.
    cabinet->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, construction);
    cabinet->AddString(kCarcassKey, "weiss", true);
    cabinet->AddString(kSteppedKey, "eiche", true);
    cabinet->AddString(kDesignKey, "dsg", true);
    cabinet->AddString(kSideCarcassKey, "skf", true);
    // Only values are set here; none of these becomes a key until a test calls AddKey.
    cabinet->AddString(kGripTypeKey, "stange", true);
    return cabinet;
  }

  QxTestScene scene;
  KessaTestData data{kData};
  // Count of cabinets placed in this test, read only by Cabinet() to space them out.
  int placed = 0;
};

// Carcass weiss finds its own row ZW1; eiche has no row and grau an empty one, so both fall back
// to the "GG-proginfo" value ZP1; NZ has neither and stores an empty value.
TEST_F(GaRunCabinet, FinishesGiveTheAccessoryModelAndThePassepartoutTypeKey) {
  // The message, and with it front(), is evaluated only when the assertion fails, so front() never
  // runs on an empty list.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* program;
    const char* article;
    const char* carcass;
    const char* accessory;
    bool passepartoutKey;
  } cases[] = {
      // The carcass's own accessory model wins; a missing or empty one gives the program's; a program without one
      // stores it empty.
      {"GG", "A1", "weiss", "ZW1", true},
      {"GG", "A1", "eiche", "ZP1", true},
      {"GG", "A1", "grau", "ZP1", true},
      {"NZ", "A1", "weiss", "", false},
      // A passe-partout type read under the finish property 0 names no key.
      {"GG", "P0", "weiss", "ZW1", false},
  };
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.article);
    // Written again after Cabinet() set "GG", so this value replaces the default program.
    cabinet->AddString(ATTR_PROGRAM_CODE, c.program, true);
    cabinet->AddString(kCarcassKey, c.carcass, true);

    scene.mc().HostRun(cabinet);

    // Checked apart from the value because an empty result must still be stored: the "?" default
    // below would show a missing feature, not an empty one.
    EXPECT_TRUE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_ZUBEH_MODNR_S)) << c.program << c.carcass;
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_ZUBEH_MODNR_S, "?"), c.accessory) << c.program << c.carcass;
    // A1 in GG expects key 4100574; the P0 row sets that property's number to 0 and NZ has no
    // "ausfuehrungen" table, and neither expects the key.
    EXPECT_EQ(cabinet->IfIsKey(kPassepartoutTypeKey), c.passepartoutKey) << c.program << c.article;
  }
}

// Only R1 has a rest depth (100); the cabinet is 600 deep. With kinds 2 and 4, l1 = 501 leaves 99
// and marks, while 500 leaves exactly 100 and does not; kinds 1 and 4 mark at any l1.
TEST_F(GaRunCabinet, ARoofSlopeLeavingTooLittleDepthIsMarked) {
  const struct {
    const char* article;  // R1: the program's rest depth is 100
    long roofKind;
    long slopeKind;
    double l1;
    bool marked;
  } cases[] = {
      {"A1", 1, 4, 0.0, false},                                // no rest depth
      {"R1", 1, 4, 0.0, true},                                 // at the back: any depth
      {"R1", 2, 4, 501.0, true},  {"R1", 2, 4, 500.0, false},  // exactly the rest depth left
      {"R1", 2, 8, 590.0, false}, {"R1", 1, 2, 0.0, false},
  };
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.article);
    cabinet->AddLong(ATTR_ROOF_31000, c.roofKind, true);
    cabinet->AddLong(ATTR_ROOF_31001, c.slopeKind, true);
    // Pins the roof answer for this cabinet to the case's kinds and l1, with the last field left
    // empty.
    QxFixRoofAnswer(scene.mc(), cabinet, {true, c.roofKind, c.slopeKind, c.l1, std::nullopt});

    scene.mc().HostRun(cabinet);

    const CPO_QX* marker = KessaChild(cabinet, "1272.345");
    // The assertion stops the test on a mismatch, so no later case runs against a marker that
    // should not exist.
    ASSERT_EQ(marker != nullptr, c.marked) << c.article << c.roofKind << c.slopeKind << c.l1;
    if (marker == nullptr) continue;
    EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "52");
    // 20 deeper than the 600 cabinet and moved to y = -20, so the marker spans y from -20 to 600.
    EXPECT_EQ(marker->GetDim(), (QxPoint{1000, 620, 2000}));
    EXPECT_EQ(marker->GetPos(), (QxPoint{0, -20, 0}));
  }
}

// The body "100.600" is expected only for a non-empty construction type, while both offsets are
// written in either case.
TEST_F(GaRunCabinet, TheBodyNeedsAConstructionTypeTheOffsetsDoNot) {
  for (const char* construction : {"DT", ""}) {
    CPO_QX* cabinet = Cabinet("A1", construction);

    scene.mc().HostRun(cabinet);

    const CPO_QX* body = KessaChild(cabinet, "100.600");
    // The body is expected exactly when the construction string is not empty.
    ASSERT_EQ(body != nullptr, *construction != '\0') << construction;
    if (body != nullptr) {
      EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "DT_G");
      EXPECT_EQ(body->GetDim(), (QxPoint{1000, 600, 2000}));
    }
    EXPECT_EQ(cabinet->GetDoubleLocal(ATTR_OFFSET_10756, 0), -15.0) << construction;
    EXPECT_EQ(cabinet->GetDoubleLocal(ATTR_OFFSET_10757, 0), -65.0) << construction;
  }
}

TEST_F(GaRunCabinet, AChildTheHostRefusesEndsTheRunBeforeTheChildrenRun) {
  const struct {
    const char* article;
    long main;
    long sub;
  } cases[] = {{"R1", 1272, 345}, {"A1", 100, 600}, {"X1", 1272, 125}, {"A1", 0, 0}};
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.article);
    cabinet->AddLong(ATTR_ROOF_31000, 1, true);
    // Roof kinds 1 and 4 make R1 request the roof marker "1272.345", as in the roof-slope test.
    cabinet->AddLong(ATTR_ROOF_31001, 4, true);
    // A child of the cabinet whose run count shows whether the evaluation reached the children.
    CPO_QX* door = scene.Place(CLASS_PLAIN_VOLUME, "_global", cabinet, {500, 20, 2000});
    // Main number 0 marks the case that refuses nothing.
    if (c.main != 0) scene.faults().RefuseChild(cabinet, c.main, c.sub);

    scene.mc().HostRun(cabinet);

    const bool refused = c.main != 0;
    EXPECT_EQ(door->RunCounterGetCount() > 0, !refused) << c.main << "." << c.sub;
    // Every child asked for comes before the complete article number.
    EXPECT_EQ(cabinet->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO), !refused) << c.main << "." << c.sub;
  }
}

// Keys a case lets the cabinet carry.
enum Carried : unsigned { kNone = 0, kStepped = 1, kDesign = 2, kSideCarcass = 4, kGrip = 8 };

// A1 takes the program tag, whose query matches KA on weiss and eiche; U1 takes its own tag and
// matches KU on stange; X1's tag has no query, so the model stays empty. Under 31TD, T1 with a
// grip key reads the redirect to chrom and matches TDC, design "dsg" with carcass grau falls back
// to TGK, and TT with construction GRT reads the alternative id and matches TDK instead of TDT.
TEST_F(GaRunCabinet, TheModelNumberFollowsTheSearchTagAndTheGripInCarcassColourMayBeLocked) {
  const struct {
    const char* what;
    const char* article;
    const char* construction;
    unsigned carried;
    const char* grip;
    const char* model;
    const char* carcass;
    std::vector<std::string> redBoxes;
    std::vector<std::string> texts;
  } cases[] = {
      {"program tag", "A1", "DT", kNone, "", "KA", "weiss", {}, {}},
      {"the article's own tag", "U1", "DT", kNone, "", "KU", "weiss", {}, {}},
      {"a tag without query", "X1", "DT", kNone, "", "", "weiss", {}, {}},
      {"lock 0", "L0", "DT", kGrip, "griff_korpus", "KA", "weiss", {}, {}},
      {"lock 1, also outside 31TD", "L1", "DT", kGrip, "griff_korpus", "KA", "weiss", {"griffoptionkorpusfarbe"}, {}},
      {"lock 2", "L2", "DT", kGrip, "griff_korpus", "KA", "weiss", {}, {}},
      {"lock 1 on another grip", "L1", "DT", kGrip, "chrom", "KA", "weiss", {}, {}},
      // Redirected, but without a grip of its own the cabinet keeps the carcass-colour grip and writes no text.
      {"31TD no grip key", "T1", "DT", kNone, "griff_korpus", "TDA", "weiss", {"griffoptionkorpusfarbe"}, {}},
      {"31TD redirected grip", "T1", "DT", kGrip, "griff_korpus", "TDC", "weiss", {}, {"### Griff in Korpusfarbe ###"}},
      {"31TD design found", "T1", "DT", kDesign, "", "TDD", "weiss", {"griffoptionkorpusfarbe"}, {}},
      {"31TD design not found", "T1", "DT", kDesign, "", "TGK", "grau", {"griffoptionkorpusfarbe"}, {}},
      {"31TD open", "TO", "DT", kNone, "", "TDK", "weiss", {}, {}},
      {"31TD open side carcass", "TO", "DT", kSideCarcass, "", "TDS", "weiss", {}, {}},
      {"31TD open side carcass and stepped", "TO", "DT", kSideCarcass | kStepped, "", "TDK", "weiss", {}, {}},
      {"31TD door", "TT", "DT", kNone, "", "TDT", "weiss", {}, {}},
      {"31TD door and alternative", "TT", "GRT", kNone, "", "TDK", "weiss", {}, {}},
  };
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.article, c.construction);
    cabinet->AddString(kCarcassKey, c.carcass, true);
    cabinet->AddString(kGripKey, c.grip, true);
    // Pairs each Carried bit with the key it turns on; bits a case leaves out stay values without
    // keys.
    const std::pair<unsigned, long> keys[] = {
        {kStepped, kSteppedKey}, {kDesign, kDesignKey}, {kSideCarcass, kSideCarcassKey}, {kGrip, kGripKey}};
    for (const auto& [flag, key] : keys) {
      if ((c.carried & flag) != 0) cabinet->AddKey(key);
    }

    scene.mc().HostRun(cabinet);

    EXPECT_EQ(cabinet->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "?"), c.model) << c.what;
    // The complete number is the model, a dot and the article, so an empty model gives ".X1".
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), std::string(c.model) + "." + c.article) << c.what;
    const CPO_QX* missingModel = KessaChild(cabinet, "1272.125");
    // The missing-model marker, with message "9", is expected exactly when the model is empty.
    EXPECT_EQ(missingModel != nullptr, *c.model == '\0') << c.what;
    if (missingModel != nullptr) {
      EXPECT_EQ(missingModel->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9") << c.what;
    }
    // Other red boxes can appear as well, so only the grip-colour box is kept for comparison.
    std::vector<std::string> own;
    for (const std::string& box : cabinet->RedBoxes()) {
      if (box == "griffoptionkorpusfarbe") own.push_back(box);
    }
    EXPECT_EQ(own, c.redBoxes) << c.what;
    // The redirected-grip case expects the global "texte" row framed as "### ... ###".
    EXPECT_EQ(cabinet->AdditionalTexts(), c.texts) << c.what;
  }
}

// G1's tag matches GA1 by stepped eiche; with buche neither GA1 nor the model row KA matches,
// which gives ".G1". F1 maps the front group: eiche to FGE for FAE; a side-carcass key gives skf,
// FGS and FAS; a design key gives dsg and FGD, which has no row, so F1 stands as it is.
TEST_F(GaRunCabinet, TheArticleNumberFollowsTheArticleTag) {
  const struct {
    const char* what;
    const char* article;
    unsigned carried;
    const char* stepped;
    const char* complete;
    bool frontMissing;
  } cases[] = {
      {"GAWI found", "G1", kNone, "eiche", "KA.GA1", false},
      {"GAWI not found", "G1", kNone, "buche", ".G1", false},
      {"31TD stepped front group", "F1", kNone, "eiche", "KA.FAE", false},
      {"31TD lone side-carcass front group", "F1", kSideCarcass, "eiche", "KA.FAS", false},
      {"31TD design front group not found", "F1", kDesign, "eiche", "KA.F1", false},
      {"31TD not found with stepped key", "F1", kDesign | kStepped, "eiche", "KA.F1", true},
  };
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.article);
    cabinet->AddString(kSteppedKey, c.stepped, true);
    const std::pair<unsigned, long> keys[] = {
        {kStepped, kSteppedKey}, {kDesign, kDesignKey}, {kSideCarcass, kSideCarcassKey}};
    for (const auto& [flag, key] : keys) {
      if ((c.carried & flag) != 0) cabinet->AddKey(key);
    }

    scene.mc().HostRun(cabinet);

    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.what;
    const std::vector<std::string>& boxes = cabinet->RedBoxes();
    // Counted rather than compared, because only this box matters here; it is expected once, when
    // the stepped key joins the design key.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "frontbildnichtmoeglich"), c.frontMissing ? 1 : 0) << c.what;
  }
}

}  // namespace
