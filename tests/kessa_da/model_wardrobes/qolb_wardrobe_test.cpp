// The QOLB sliding-door wardrobe and its fronts: the preferred combination of both program groups, the object linked
// to a combination (also when it is gone) with the glass front that follows the carcass colour, the children and
// surcharges the host does not give, and the front's run.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "lines/qolb/QolbSchrank.h"

namespace {

constexpr long kCarcass = 5300500;
constexpr long kFront = 5300501;
constexpr long kHandle = 5300503;
constexpr long kOuterFront = 5300523;
constexpr long kSurround = 5300502;

KessaTables Program(const std::string& program, const std::string& preferredModels,
                    const std::string& preferredArticles) {
  return {
      {program + "-ausfuehrungen", "500~5300500\n501~5300501\n510~5300510\n503~5300503\n523~5300523\n502~5300502\n"},
      {program + "-progproperties", "5300501~glas~~~~~famG\n5300523~glas~~~~~famG\n"},
      {program + "-q-vorzugmodellnr", preferredModels},
      {program + "-q-vorzugartnr", preferredArticles},
      {program + "-q-korpusmodellnr", "KM~graphit~chrom\nKP~graphit~griff_korpus\n"},
      {program + "-q-frontmodellnr", "FM~glas\n"},
      {program + "-q-frontartnr", "FA~famG~aussen~*\n"},
      {program + "-aufpreise", "KORP~Korpus~0~5000~0~5000\nPPK~PP~0~5000~0~5000\n"},
      {program + "-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_L~VZ_MODNR_AUS_SCHRANK~V1~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~VZ_KORPUSFARBE_GLEICH_FRONTFARBE~V1~1\n"
       "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~PP~~50\n"}};
}

// An other program (QOLB) and the listed ones (QON2, QONG, QORG), each with one preferred combination.
const std::map<std::string, KessaTables> kData = {
    {"QOLB", Program("QOLB", "W1~chrom~graphit~glas\n", "77~famG~T2\nV1ART~glas~V1\n")},
    {"QON2", Program("QON2", "WL~chrom~graphit~glas~stripe\n", "ZL~famG~K12\n")},
    {"QONG", Program("QONG", "WL~chrom~graphit~glas~stripe\n", "ZL~famG~K12\n")},
    {"QORG", Program("QORG", "WL~chrom~graphit~glas~stripe\n", "ZL~famG~K12\n")},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

// A scene of its own with the product data loaded and the plug-in registered.
struct QolbScene {
  QolbScene() { RegisterKessaLibrary(scene.mc()); }

  // A wardrobe of the program with the carcass, front, handle and outer-front finishes set.
  CPO_QX* Wardrobe(const std::string& program, const std::string& article) {
    CPO_QX* wardrobe = scene.PlaceNamed("w", TYPEID_QOLB_SCHWEBER, "kessa", nullptr, {2000, 600, 2200});
    wardrobe->AddString(ATTR_PROGRAM_CODE, program, true);
    wardrobe->AddString(ATTR_ARTICLE_NO, article, true);
    wardrobe->AddString(kCarcass, "graphit", true);
    wardrobe->AddString(kFront, "glas", true);
    wardrobe->AddString(kHandle, "chrom", true);
    wardrobe->AddString(kOuterFront, "glas", true);
    return wardrobe;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

bool HasRedBox(const CPO_QX* object, const std::string& code) {
  const std::vector<std::string>& boxes = object->RedBoxes();
  return std::find(boxes.begin(), boxes.end(), code) != boxes.end();
}

bool HasText(const CPO_QX* object) {
  const auto& items = object->Graphics().Items();
  return std::any_of(items.begin(), items.end(), [](const auto& item) { return item.kind == "text"; });
}

TEST(QolbPreferredCodes, LineTypeAndPatchedArticleOfAnOtherProgram) {
  const struct {
    std::string code;
    std::string lineType;
  } lineTypes[] = {{"frame_2", "frame"}, {"line_1", "line"}, {"x", "x"}, {"ab", ""}, {"", ""}};
  for (const auto& c : lineTypes) EXPECT_EQ(QolbLineTypeOfCode(c.code), c.lineType) << c.code;

  const struct {
    std::string article;
    std::string code;
    std::string patched;
  } articles[] = {{"K12", "77", "K772"}, {"K1", "77", "K1"}, {"K12", "", "K12"}, {"ABCD", "9", "A9CD"}};
  for (const auto& c : articles) EXPECT_EQ(QolbPatchedArticle(c.article, c.code), c.patched) << c.article;
}

// The preferred model and article numbers of both groups; a missing combination falls back to the standard article
// with a notice (other program) or is flagged "keinArtikel" (listed program).
TEST(QolbWardrobe, PreferredCombinationOfBothProgramGroups) {
  const struct {
    std::string program;
    std::string code1;
    std::string code2;
    std::string article;
    std::string complete;
    std::string frontPicture;
    bool notice;
    bool keinArtikel;
  } cases[] = {
      {"QOLB", "line_1", "T2", "K12", "W1.K772", "Front_line", false, false},
      {"QOLB", "line_1", "none", "K12", "KM.KORP", "Front_line", true, false},
      {"QON2", "stripe", "", "K12", "WL.ZL", "Front_stripe", false, false},
      {"QONG", "stripe", "", "K12", "WL.ZL", "Front_stripe", false, false},
      {"QORG", "stripe", "", "K12", "WL.ZL", "Front_stripe", false, false},
      {"QON2", "stripe", "", "K99", "WL.", "Front_stripe", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " " + c.code2 + " " + c.article);
    QolbScene fresh;
    ASSERT_TRUE(fresh.data.errors().empty()) << fresh.data.errors().front();
    CPO_QX* wardrobe = fresh.Wardrobe(c.program, c.article);
    wardrobe->AddString(ATTR_TYPE_CODE_1, c.code1, true);
    wardrobe->AddString(ATTR_TYPE_CODE_2, c.code2, true);

    fresh.scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), c.complete);
    const CPO_QX* picture = KessaChild(wardrobe, "10.1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetStringLocal(ATTR_GRAPHIC_NAME, "-"), c.frontPicture);
    EXPECT_EQ(HasText(wardrobe), c.notice);
    EXPECT_EQ(HasRedBox(wardrobe, "keinArtikel"), c.keinArtikel);
    EXPECT_TRUE(fresh.scene.recorder().Diagnostics().empty());
  }
}

// The linked object gets the combination's article number when it is still in the scene; a GUID that names no object
// is not written, and the glass colour that follows the carcass colour is set either way.
TEST(QolbWardrobe, LinkedCombinationWritesTheObjectFoundAndSkipsAMissingOne) {
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "linked object present" : "linked object gone");
    QolbScene fresh;
    CPO_QX* wardrobe = fresh.Wardrobe("QOLB", "S200");
    wardrobe->AddString(ATTR_LINKED_GUID, "bed", true);
    wardrobe->AddString(ATTR_PREFERRED_COMBINATION_ID, "V1", true);
    CPO_QX* linked =
        present ? fresh.scene.PlaceNamed("bed", CLASS_PLAIN_VOLUME, "_global", nullptr, {}, {5000, 0, 0}) : nullptr;

    fresh.scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), "KM.S200");
    if (linked != nullptr) {
      EXPECT_EQ(linked->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), "KM.S2.V1ART");
    }
    EXPECT_TRUE(HasRedBox(wardrobe, "vzkombinationnichterhaeltlich"));
    EXPECT_EQ(wardrobe->GetStringLocal(kFront, "-"), "basalt_farbglas");
    EXPECT_NE(KessaChild(wardrobe, "160.1"), nullptr);
    EXPECT_TRUE(fresh.scene.recorder().Diagnostics().empty());
  }
}

// Under a combination whose glass front follows the carcass, each carcass colour of the colour table gives its glass
// front; any other carcass colour leaves the front as chosen.
TEST(QolbWardrobe, TheGlassFrontFollowsEachCarcassColourOfTheTable) {
  const struct {
    const char* carcass;
    const char* front;
  } cases[] = {{"alpinweiss", "kristallweiss_farbglas"},
               {"seidengrau", "seidengrau_farbglas"},
               {"graphit", "basalt_farbglas"},
               {"seidengrau_matt", "glas"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carcass);
    QolbScene fresh;
    CPO_QX* wardrobe = fresh.Wardrobe("QOLB", "S200");
    wardrobe->AddString(kCarcass, c.carcass, true);
    wardrobe->AddString(ATTR_LINKED_GUID, "bed", true);
    wardrobe->AddString(ATTR_PREFERRED_COMBINATION_ID, "V1", true);

    fresh.scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->GetStringLocal(kFront, "-"), c.front);
  }
}

// A child or surcharge the host does not give loses only its own values; the run goes on to its outer objects.
TEST(QolbWardrobe, AMissingHelperPositionOrSurchargeIsSkipped) {
  const struct {
    std::string name;
    KessaChildId refused;
    bool surchargesFail;
  } cases[] = {
      {"surround helper", CHILD_PASSEPARTOUT_SURCHARGE, false},
      {"stripe front position", CHILD_POS_101_1, false},
      {"accessory set", {0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QolbScene fresh;
    CPO_QX* wardrobe = fresh.Wardrobe("QOLB", "S200");
    wardrobe->AddString(5300510, "stripe", true);
    wardrobe->AddString(kSurround, "PP", true);
    wardrobe->AddString(ATTR_STRING_10581, "A0066.9DM1", true);
    fresh.scene.faults().RefuseChild(wardrobe, c.refused.main, c.refused.sub);
    fresh.scene.faults().SurchargeReturnsNone(c.surchargesFail);

    fresh.scene.mc().HostRun(wardrobe);

    const std::string refused = std::to_string(c.refused.main) + "." + std::to_string(c.refused.sub);
    EXPECT_EQ(KessaChild(wardrobe, refused), nullptr);
    EXPECT_NE(KessaChild(wardrobe, "10.2"), nullptr);
    EXPECT_EQ(KessaChild(wardrobe, "456451.45") != nullptr, c.refused.main != CHILD_PASSEPARTOUT_SURCHARGE.main);
    EXPECT_EQ(KessaChild(wardrobe, "101.1") != nullptr, c.refused.main != CHILD_POS_101_1.main);
    EXPECT_EQ(KessaChild(wardrobe, "74334.34566") != nullptr, !c.surchargesFail);
    EXPECT_NE(KessaChild(wardrobe, "160.1"), nullptr);
    EXPECT_TRUE(fresh.scene.recorder().Diagnostics().empty());
  }
}

// The front takes over its position code, stores the suffix of its finish and makes its part; an error in the
// assembly-data read is reported with the line reached after the base evaluation and ends the run there.
TEST(QolbWardrobe, FrontRunAndItsErrorFrame) {
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "assembly data raises" : "normal run");
    QxTestScene fresh;
    KessaTestData freshData({{"QOLB",
                              {{"QOLB-ausfuehrungen", "501~5300501\n"},
                               {"QOLB-bgap", "4000166~4001176~F4\n"},
                               {"QOLB-ctp", "*~CTP_KESSA_FRONT_SUFFIX_S~glas~~_g\n"}}}});
    RegisterKessaLibrary(fresh.mc());
    CPO_QX* front = fresh.PlaceNamed("f", TYPEID_QOLB_SCHWEBERFRONT, "kessa", nullptr, {500, 20, 2100});
    front->AddString(ATTR_PROGRAM_CODE, "QOLB", true);
    front->AddString(kFront, "glas", true);
    if (failing) fresh.faults().RaiseIn("BgApDataTableGetInfoValue");

    fresh.mc().HostRun(front);

    const auto& diagnostics = fresh.recorder().Diagnostics();
    if (failing) {
      ASSERT_EQ(diagnostics.size(), 1u);
      EXPECT_EQ(diagnostics[0].line, 24);
      EXPECT_EQ(diagnostics[0].handler, 79);
      EXPECT_EQ(diagnostics[0].method, "C_KESSA_QOLB_SCHWEBERFRONT::Run");
      EXPECT_EQ(KessaChild(front, "15.0"), nullptr);
      continue;
    }
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_EQ(front->GetStringLocal(ATTR_STRING_4001176, "-"), "F4");
    EXPECT_EQ(front->F_GS(CTP_KESSA_FRONT_SUFFIX_S), "_g");
    EXPECT_TRUE(front->IfIsKey(kFront));
    const CPO_QX* part = KessaChild(front, "15.0");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, "-"), "");
    EXPECT_EQ(part->GetDim(), front->GetDim());
  }
}

}  // namespace
