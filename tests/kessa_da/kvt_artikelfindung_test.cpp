// The article determination of the KVT wardrobes, run through the family's evaluation: model number, front design,
// mixed fronts, red boxes, markers, the host's article search and the alignment mode around it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/diag/QxFaults.h"
#include "qx/geometry/QxRoof.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Keys of the carcass, front, design, finish 503 and mixed-front kind. The -ausfuehrungen table
// pairs each finish number with one of them.
constexpr long kCarcass = 4100500;
constexpr long kFront = 4100501;
constexpr long kDesign = 4100510;
constexpr long kFinish503 = 4100503;
constexpr long kMixedKind = 4100523;

// progproperties gives each front, 503 finish and design a family in its last column. q-modellnr
// rows read model~carcass~front~family, except H77, which has only two conditions. REG's ctp row
// sets FRONT_VORH to 1.
const KessaTables kKvtTables = {
    {"-ausfuehrungen", "500~4100500\n501~4100501\n503~4100503\n510~4100510\n523~4100523\n"},
    {"-progproperties",
     "4100501~weiss~~~~~dekor\n4100501~grauspiegel~~~~~farbglas\n4100501~kristallweiss_mattglas~~~~~mattglas\n"
     "4100501~sahara_farbglas~~~~~farbglas\n4100501~seidengrau~~~~~dekor\n"
     "4100501~broncespiegel~~~~~farbglas\n4100501~weissspiegel~~~~~farbglas\n"
     "4100501~sahara_mattglas~~~~~mattglas\n4100501~schwarz_mattglas~~~~~mattglas\n"
     "4100501~fango_mattglas~~~~~mattglas\n4100501~seidengrau_mattglas~~~~~mattglas\n"
     "4100501~champagner_mattglas~~~~~mattglas\n4100501~weiss_mattglas~~~~~mattglas\n"
     "4100503~g1~~~~~XY\n4100503~g0~~~~~\n"
     "4100510~1a_teilmassiv~~~~~teilmassiv\n4100510~9a_dekor~~~~~123456789\n"},
    {"-q-modellnr",
     "M1234~weiss~weiss~dekor\nMQ~weiss~weiss~teilmassiv\nAB~weiss~grauspiegel~dekor\n"
     "MS~weiss~sahara_mattglas~dekor\nH77~weiss~weiss\n"
     "GK~grau~kristallweiss_mattglas~dekor\nGS~grau~sahara_mattglas~dekor\nGZ~grau~schwarz_mattglas~dekor\n"
     "GF~grau~fango_mattglas~dekor\nGG~grau~seidengrau_mattglas~dekor\nGC~grau~champagner_mattglas~dekor\n"
     "GX~grau~champagner_farbglas~dekor\n"},
    {"-q-zubehoermodnr", "Z1~weiss\n"},
    {"-ctp", "REG~CTP_KESSA_FRONT_VORH_L~~~1\n"},
};

// Prefixes every table suffix with the program, so P1 and HUZI get the same rows and differ only
// by their program name.
KessaTables ForProgram(const std::string& program) {
  KessaTables tables;
  for (const auto& [suffix, rows] : kKvtTables) tables[program + suffix] = rows;
  return tables;
}

// What a wardrobe of the family is given: finishes, codes, article, width.
struct Wardrobe {
  std::string program = "P1";
  std::string article = "A1";
  double width = 1000;
  std::string carcass = "weiss";
  std::string front = "weiss";
  std::string design = "1a_dekor";
  std::string finish503 = "g1";
  std::string mixedKind;
  // code5 defaults to "S"; code3 and code4 stay empty.
  std::string code3, code4, code5 = "S";
  std::string formType;
};

class KvtArticles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops at the first table error, since every case reads these tables.
    ASSERT_TRUE(data.errors().empty()) << data.errors().front();
    RegisterKessaLibrary(scene.mc());
  }

  CPO_QX* Run(const Wardrobe& w) {
    // Wardrobes sit 3000 apart along x. The width comes from the case; depth and height stay 600
    // and 2200.
    CPO_QX* wardrobe = scene.Place(TYPEID_DREHER, "kessa", nullptr, {w.width, 600, 2200}, {3000.0 * placed++, 0, 0});
    wardrobe->AddString(ATTR_PROGRAM_CODE, w.program, true);
    wardrobe->AddString(ATTR_ARTICLE_NO, w.article, true);
    wardrobe->AddString(kCarcass, w.carcass, true);
    wardrobe->AddString(kFront, w.front, true);
    wardrobe->AddString(kDesign, w.design, true);
    wardrobe->AddString(kFinish503, w.finish503, true);
    // Every attribute is written, the empty ones too.
    wardrobe->AddString(kMixedKind, w.mixedKind, true);
    wardrobe->AddString(ATTR_TYPE_CODE_3, w.code3, true);
    wardrobe->AddString(ATTR_TYPE_CODE_4, w.code4, true);
    wardrobe->AddString(ATTR_TYPE_CODE_5, w.code5, true);
    wardrobe->F_SS(QX_CFT, w.formType);
    // Clears the recorded calls, so Searched and the search checks see this run only.
    scene.recorder().Reset();
    scene.mc().HostRun(wardrobe);
    return wardrobe;
  }

  // The front family and the design the host's article search was given.
  std::pair<std::string, std::string> Searched() {
    const auto calls = scene.recorder().CallsNamed("GA_Artikelfindung");
    // Exactly one article search per run is expected. Otherwise an empty pair is returned instead
    // of indexing past the calls.
    EXPECT_EQ(calls.size(), 1u);
    if (calls.size() != 1) return {};
    // Arguments 5 and 6 carry the front family and the design.
    return {calls[0].args[5], calls[0].args[6]};
  }

  static std::vector<std::string> Markers(const CPO_QX* wardrobe) {
    std::vector<std::string> markers;
    for (const CPO_QX* child : wardrobe->Children()) {
      if (child->GetTypeId() != CLASS_MARKER) continue;
      // Every marker spans the wardrobe's width, is 680 deep and 2200 high, and is set 80 in front
      // of it.
      EXPECT_EQ(child->GetDim(), (QxPoint{wardrobe->GetDimX(), 680, 2200}));
      EXPECT_EQ(child->GetPos(), (QxPoint{0, -80, 0}));
      // Takes the GUID after its first '/' (the whole GUID if there is none, since npos + 1 is 0)
      // and appends the message, as in "1272.130=9".
      markers.push_back(child->GetGUID().substr(child->GetGUID().find('/') + 1) + "=" +
                        child->GetStringLocal(ATTR_MARKER_MESSAGE, ""));
    }
    return markers;
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", ForProgram("P1")}, {"HUZI", ForProgram("HUZI")}}};
  int placed = 0;
};

TEST_F(KvtArticles, TheModelNumberComesFromTheQueryWithTheHandleFamilyInItsSecondPlace) {
  struct Case {
    const char* name;
    Wardrobe wardrobe;
    const char* model;
  };
  // Builds a default Wardrobe and applies one change to it.
  const auto with = [](auto change) {
    Wardrobe w;
    change(w);
    return w;
  };
  // By default, carcass and front are weiss and the design family is dekor, which hits row M1234.
  // Finish g1's family XY replaces the second character: M + XY + 234 = MXY234. The ten-character
  // family teilmassiv is queried as it is and hits MQ. The nine-character one still hits the dekor
  // row.
  const Case cases[] = {
      {"a two-letter family replaces the second character", Wardrobe{}, "MXY234"},
      // Without a family the model number stays whole.
      {"no family", with([](Wardrobe& w) { w.finish503 = "g0"; }), "M1234"},
      {"a two-character answer stays", with([](Wardrobe& w) { w.front = "grauspiegel"; }), "AB"},
      {"a part-solid design family of ten characters", with([](Wardrobe& w) { w.design = "1a_teilmassiv"; }), "MQ"},
      {"a design family of nine characters", with([](Wardrobe& w) { w.design = "9a_dekor"; }), "MXY234"},
      {"HUZI asks with two parameters and replaces nothing", with([](Wardrobe& w) { w.program = "HUZI"; }), "H77"},
      {"no answer", with([](Wardrobe& w) { w.carcass = "eiche"; }), ""},
  };
  for (const Case& c : cases) {
    CPO_QX* wardrobe = Run(c.wardrobe);

    // The default "-" tells a written empty model apart from an unwritten one.
    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_MODNR_GRIFFALT_S, "-", 0, false, false), c.model) << c.name;
    // The complete article is model, dot, article; it is ".A1" when no model is found.
    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), std::string(c.model) + ".A1") << c.name;
    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_KORPUSFARBE_PO_S, "-", 0, false, false), c.wardrobe.carcass) << c.name;
    // Z1 answers only a white carcass.
    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_ZUBEH_MODNR_S, "-", 0, false, false), c.wardrobe.carcass == "weiss" ? "Z1" : "")
        << c.name;
    // Without model number and without a model search type the wardrobe is marked.
    EXPECT_EQ(Markers(wardrobe),
              std::string(c.model).empty() ? std::vector<std::string>{"1272.130=9"} : std::vector<std::string>{})
        << c.name;
  }
}

TEST_F(KvtArticles, TheFrontDesignIsNormalisedForTheArticleSearch) {
  struct Case {
    const char* design;
    double width;
    const char* code5;
    const char* formType;
    const char* article;
    const char* searched;
    const char* kept;  // FN_KESSA_DEK_MAS_S
  };
  // The searched design is normalised. 2a up to 1200 wide is searched as 1a, while 1200.5 stays
  // 2a. 2b at 800 becomes 1b. 5a becomes 4a as a double door or at 1000 wide, but not single at
  // 1500. 7a on an R_LI corner door becomes 6a.
  const Case cases[] = {
      {"1a_teilmassiv", 1000, "S", "", "A1", "1a_dekor", "1a_teilmassiv"},
      {"2a_dekor", 1200, "S", "", "A1", "1a_dekor", "2a_dekor"},
      {"2a_dekor", 1200.5, "S", "", "A1", "2a_dekor", "2a_dekor"},
      {"2b_dekor", 800, "S", "", "A1", "1b_dekor", "2b_dekor"},
      {"5a_dekor", 2000, "D", "", "A1", "4a_dekor", "5a_dekor"},
      {"5a_dekor", 1000, "S", "", "A1", "4a_dekor", "5a_dekor"},
      {"5a_dekor", 1500, "S", "", "A1", "5a_dekor", "5a_dekor"},
      {"7a_dekor", 1500, "R_LI", "", "A1", "6a_dekor", "7a_dekor"},
      {"3b_dekor", 1500, "D", "", "A1", "3_dekor", "3_dekor"},
      {"3b_dekor", 1500, "S", "1", "A1", "3_dekor", "3b_dekor"},
      {"3b_dekor", 1500, "S", "", "A1", "3b_dekor", "3b_dekor"},
      {"1a_dekor", 1500, "S", "", "REG", "regal", "1a_dekor"},
  };
  // 3b as a double door becomes 3_dekor in the kept design too. Form type 1 changes only the
  // searched design. Article REG, whose FRONT_VORH is 1, is searched as "regal".
  for (const Case& c : cases) {
    Wardrobe w;
    w.design = c.design;
    w.width = c.width;
    w.code5 = c.code5;
    w.formType = c.formType;
    w.article = c.article;
    CPO_QX* wardrobe = Run(w);

    // The kept design in FN_KESSA_DEK_MAS_S is checked separately from the searched one, because
    // they differ in most cases.
    EXPECT_EQ(Searched().second, c.searched) << c.design << " " << c.width << " " << c.code5;
    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_DEK_MAS_S, "-", 0, false, false), c.kept) << c.design;
  }
}

TEST_F(KvtArticles, MixedFrontsAreAdmittedOnlyInTheirFinishes) {
  struct Case {
    const char* name;
    const char* kind;
    const char* front;
    const char* family;  // searched front family
    long weight;         // -1: not written
    std::vector<std::string> markers;
    const char* model;
  };
  // The weight is 1 for mirror and 2 for glass; mix_uni writes none and searches the front's own
  // family. Fronts outside each kind's list get 1272.132=30 or 1272.131=29. Models come from
  // q-modellnr: grauspiegel gives AB, sahara_mattglas gives MS, and a white front gives MXY234
  // through the dekor row.
  const Case cases[] = {
      {"mirror in grey mirror", "mix_spiegel", "grauspiegel", "mischspiegel", 1, {}, "AB"},
      {"mirror in bronze mirror", "mix_spiegel", "broncespiegel", "mischspiegel", 1, {}, ""},
      {"mirror in white", "mix_spiegel", "weiss", "mischspiegel", 1, {"1272.132=30"}, "MXY234"},
      {"mirror in an unlisted mirror", "mix_spiegel", "weissspiegel", "mischspiegel", 1, {"1272.132=30"}, ""},
      {"glass in matt glass", "mix_glas", "kristallweiss_mattglas", "mischglas", 2, {}, ""},
      {"glass in sahara matt glass", "mix_glas", "sahara_mattglas", "mischglas", 2, {}, "MS"},
      {"glass in black matt glass", "mix_glas", "schwarz_mattglas", "mischglas", 2, {}, ""},
      {"glass in fango matt glass", "mix_glas", "fango_mattglas", "mischglas", 2, {}, ""},
      {"glass in silk grey matt glass", "mix_glas", "seidengrau_mattglas", "mischglas", 2, {}, ""},
      {"glass in champagne matt glass", "mix_glas", "champagner_mattglas", "mischglas", 2, {}, ""},
      {"glass in white", "mix_glas", "weiss", "mischglas", 2, {"1272.131=29"}, "MXY234"},
      {"glass in an unlisted matt glass", "mix_glas", "weiss_mattglas", "mischglas", 2, {"1272.131=29"}, ""},
      // A coloured glass is queried as its matt counterpart.
      {"glass in coloured glass", "mix_glas", "sahara_farbglas", "mischglas", 2, {"1272.131=29"}, "MS"},
      {"plain mixed front", "mix_uni", "grauspiegel", "farbglas", -1, {}, "AB"},
  };
  for (const Case& c : cases) {
    Wardrobe w;
    // Design 3 is a mixed design, so the kinds take effect.
    w.design = "3_dekor";
    w.mixedKind = c.kind;
    w.front = c.front;
    CPO_QX* wardrobe = Run(w);

    EXPECT_EQ(Searched().first, c.family) << c.name;
    EXPECT_EQ(wardrobe->F_GL(FN_KESSA_MISCHFRONT_GEW_L, -1, 0, false, false), c.weight) << c.name;
    std::vector<std::string> markers = Markers(wardrobe);
    // Removes the no-model marker, which the model number test covers.
    std::erase(markers, "1272.130=9");
    EXPECT_EQ(markers, c.markers) << c.name;
    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_MODNR_GRIFFALT_S, "-", 0, false, false), c.model) << c.name;
  }
  Wardrobe other;
  other.mixedKind = "mix_spiegel";
  // The default design 1a_dekor is not a mixed design, so the weight is written as 0.
  EXPECT_EQ(Run(other)->F_GL(FN_KESSA_MISCHFRONT_GEW_L, -1, 0, false, false), 0);
}

TEST_F(KvtArticles, CombinationsThatCannotBeDeliveredAreFlagged) {
  struct Case {
    const char* name;
    Wardrobe wardrobe;
    std::vector<std::string> redBoxes;
    std::vector<std::string> markers;
  };
  const auto with = [](auto change) {
    Wardrobe w;
    change(w);
    return w;
  };
  // Design 3 on a double door with type code 3 of "1" is flagged, unless the mixed front is plain.
  // seidengrau is flagged outside design 2a, which is given at width 1500. With no seidengrau row
  // in q-modellnr, the no-model marker stays in both seidengrau cases.
  const Case cases[] = {
      {"design 3 in a double-door wardrobe with type code 3",
       with([](Wardrobe& w) {
         w.design = "3_dekor";
         w.code5 = "D";
         w.code3 = "1";
       }),
       {"frontbild3nuruni"},
       {}},
      {"the same as a plain mixed front",
       with([](Wardrobe& w) {
         w.design = "3_dekor";
         w.code5 = "D";
         w.code3 = "1";
         w.mixedKind = "mix_uni";
       }),
       {},
       {}},
      {"silk grey only in design 2a",
       with([](Wardrobe& w) { w.front = "seidengrau"; }),
       {"seidengrau_eichesanremo_dekor2a"},
       {"1272.130=9"}},
      {"silk grey in design 2a",
       with([](Wardrobe& w) {
         w.front = "seidengrau";
         w.design = "2a_dekor";
         w.width = 1500;
       }),
       {},
       {"1272.130=9"}},
      {"design 4b of 380",
       with([](Wardrobe& w) {
         w.design = "4b_dekor";
         w.code4 = "380";
       }),
       {},
       {"1272.129=25"}},
  };
  for (const Case& c : cases) {
    CPO_QX* wardrobe = Run(c.wardrobe);

    EXPECT_EQ(wardrobe->RedBoxes(), c.redBoxes) << c.name;
    EXPECT_EQ(Markers(wardrobe), c.markers) << c.name;
  }
}

TEST_F(KvtArticles, AWardrobeMeetingTheRoofIsFlagged) {
  // The roof setup must return an empty string, or the test stops. Under that roof the default
  // 2200 high wardrobe gets the single red box "35".
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), {2, 8, 1200.0, 2600.0, 1400.0, 0.0}), "");
  EXPECT_EQ(Run(Wardrobe{})->RedBoxes(), std::vector<std::string>{"35"});
}

// Each part-solid design is searched as its decor twin.
TEST_F(KvtArticles, EveryPartSolidDesignIsSearchedAsItsDecorTwin) {
  // Every design except 8a drops its part-solid form. The width 1500 on a single door triggers
  // neither 2a's 1200 limit nor 5a's 1000 rule.
  const struct {
    const char* design;
    const char* searched;
  } cases[] = {
      {"1a_teilmassiv", "1a_dekor"}, {"1b_teilmassiv", "1b_dekor"},      {"4a_teilmassiv", "4a_dekor"},
      {"5a_teilmassiv", "5a_dekor"}, {"5b_teilmassiv", "5b_dekor"},      {"6a_teilmassiv", "6a_dekor"},
      {"7a_teilmassiv", "7a_dekor"}, {"8a_teilmassiv", "8a_teilmassiv"},
  };
  for (const auto& c : cases) {
    Wardrobe w;
    w.design = c.design;
    w.width = 1500;
    Run(w);

    EXPECT_EQ(Searched().second, c.searched) << c.design;
  }
}

// A glass mixed front of one design queries each listed coloured glass as its matt counterpart; another coloured
// glass is queried as it is.
TEST_F(KvtArticles, EveryColouredGlassOfAGlassMixedFrontIsQueriedAsItsMattCounterpart) {
  // With a grey carcass, each listed coloured glass hits its matt row (GK, GS, GZ, GF, GG).
  // champagner_farbglas hits GX, its own farbglas row, rather than GC.
  const struct {
    const char* front;
    const char* model;
  } cases[] = {
      {"kristallweiss_farbglas", "GK"}, {"sahara_farbglas", "GS"},     {"schwarz_farbglas", "GZ"},
      {"fango_farbglas", "GF"},         {"seidengrau_farbglas", "GG"}, {"champagner_farbglas", "GX"},
  };
  for (const auto& c : cases) {
    Wardrobe w;
    w.carcass = "grau";
    w.design = "3_dekor";
    w.mixedKind = "mix_glas";
    w.front = c.front;
    CPO_QX* wardrobe = Run(w);

    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_MODNR_GRIFFALT_S, "-", 0, false, false), c.model) << c.front;
  }
}

// The designs of a mixed front that make its family, the designs and type codes that flag a mixed front of a
// double-door wardrobe, the fronts that must have design 2a, and the wide sliding-door sizes that design 4b marks:
// every listed value and one beside each list.
TEST_F(KvtArticles, EveryListedDesignFrontAndSizeDecidesItsFamilyOrFlag) {
  struct Case {
    const char* name;
    std::string design = "1a_dekor";
    std::string kind{};
    std::string front = "weiss";
    std::string code3{};
    std::string code4{};
    std::string code5 = "S";
    const char* family = "dekor";
    std::vector<std::string> redBoxes{};
    std::vector<std::string> markers{};
  };
  // Designs 3, 3b and 3z make a mixed family, while 3a stays dekor. Double doors flag designs 3
  // and 3a with type code 3 of "1" or "2", but not "3", and not design 4a. seidengrau and
  // eichesanremohell need 2a except on R_LI corner doors. eichesanremohell has no progproperties
  // row, hence the empty family. Design 4b marks code 4 sizes 360, 380 and 400, but not 420.
  const Case cases[] = {
      {.name = "glass mix of design 3", .design = "3_dekor", .kind = "mix_glas", .code5 = "D", .family = "mischglas"},
      {.name = "glass mix of design 3b", .design = "3b_dekor", .kind = "mix_glas", .family = "mischglas"},
      {.name = "glass mix of design 3z", .design = "3z_dekor", .kind = "mix_glas", .code5 = "D", .family = "mischglas"},
      {.name = "mirror mix of design 3z",
       .design = "3z_dekor",
       .kind = "mix_spiegel",
       .code5 = "D",
       .family = "mischspiegel"},
      {.name = "glass mix of design 3a", .design = "3a_dekor", .kind = "mix_glas", .code5 = "D", .family = "dekor"},
      {.name = "double door, design 3, code 1",
       .design = "3_dekor",
       .kind = "mix_glas",
       .code3 = "1",
       .code5 = "D",
       .family = "mischglas",
       .redBoxes = {"frontbild3nuruni"}},
      {.name = "double door, design 3a, code 2",
       .design = "3a_dekor",
       .kind = "mix_glas",
       .code3 = "2",
       .code5 = "D",
       .redBoxes = {"frontbild3nuruni"}},
      {.name = "double door, design 3a, code 3", .design = "3a_dekor", .kind = "mix_glas", .code3 = "3", .code5 = "D"},
      {.name = "double door, design 4a, code 1", .design = "4a_dekor", .kind = "mix_glas", .code3 = "1", .code5 = "D"},
      {.name = "silk grey, sliding", .front = "seidengrau", .redBoxes = {"seidengrau_eichesanremo_dekor2a"}},
      {.name = "silk grey, double door",
       .front = "seidengrau",
       .code5 = "D",
       .redBoxes = {"seidengrau_eichesanremo_dekor2a"}},
      {.name = "light oak, sliding",
       .front = "eichesanremohell",
       .family = "",
       .redBoxes = {"seidengrau_eichesanremo_dekor2a"}},
      {.name = "silk grey, corner door", .front = "seidengrau", .code5 = "R_LI"},
      {.name = "design 4b of 360", .design = "4b_dekor", .code4 = "360", .markers = {"1272.129=25"}},
      {.name = "design 4b of 380", .design = "4b_dekor", .code4 = "380", .markers = {"1272.129=25"}},
      {.name = "design 4b of 400", .design = "4b_dekor", .code4 = "400", .markers = {"1272.129=25"}},
      {.name = "design 4b of 420", .design = "4b_dekor", .code4 = "420"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wardrobe w;
    w.design = c.design;
    w.mixedKind = c.kind;
    w.front = c.front;
    w.code3 = c.code3;
    w.code4 = c.code4;
    w.code5 = c.code5;
    CPO_QX* wardrobe = Run(w);

    EXPECT_EQ(Searched().first, c.family);
    EXPECT_EQ(wardrobe->RedBoxes(), c.redBoxes);
    std::vector<std::string> markers = Markers(wardrobe);
    // Drops the no-model and glass-mix markers, which other tests cover.
    std::erase(markers, "1272.130=9");
    std::erase(markers, "1272.131=29");
    EXPECT_EQ(markers, c.markers);
  }
}

TEST_F(KvtArticles, TheAlignmentModeComesBackAsTheWardrobesOwnValue) {
  // Search calls recorded since the last Run.
  const auto search = [this] { return scene.recorder().CallsNamed("GA_Artikelfindung"); };
  // The search runs without the alignment mode; the parent's value comes back as the wardrobe's own.
  QxHostAnswers::Get().SetHook("GA_Artikelfindung",
                               [](CPO_QX* wardrobe) { EXPECT_FALSE(wardrobe->ExistsLongLocal(ATTR_ALIGN_MODE)); });
  // The root's mode 3 is the value the wardrobe must hold afterwards.
  scene.root()->AddLong(ATTR_ALIGN_MODE, 3, true);
  CPO_QX* normal = Run(Wardrobe{});
  EXPECT_EQ(normal->GetLongLocal(ATTR_ALIGN_MODE, -1), 3);
  EXPECT_EQ(search().size(), 1u);

  // Also when the search raises, or a marker cannot be made and the determination ends early.
  QxHostAnswers::Get().SetHook("GA_Artikelfindung", [](CPO_QX*) { throw QxHostError("injected"); });
  CPO_QX* raised = Run(Wardrobe{});
  EXPECT_EQ(raised->GetLongLocal(ATTR_ALIGN_MODE, -1), 3);
  EXPECT_EQ(scene.recorder().Diagnostics().size(), 1u);

  Wardrobe mirror;
  mirror.design = "3_dekor";
  mirror.mixedKind = "mix_spiegel";
  // With markers refused, the mirror mix of design 3 in a white front, which earlier gave marker
  // 1272.132=30, ends before the search, so no search call is recorded.
  scene.faults().RefuseClass(CLASS_MARKER);
  CPO_QX* refused = Run(mirror);
  EXPECT_EQ(refused->GetLongLocal(ATTR_ALIGN_MODE, -1), 3);
  EXPECT_TRUE(search().empty());
}

}  // namespace
