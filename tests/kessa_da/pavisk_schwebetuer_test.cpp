// Sliding-door fronts of PAVISK rows: side extensions of every element, and on the first element of a run the run's
// width and carcass sequence, the front body, the handle-strip surcharge, the markers and the front-kind choice.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "KessaNeighbourRows.h"
#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Drives KessaUtil::SetPaviskSchwebetuerFront over PAVISK sliding-door elements linked into a row,
// once per element in row order. Every element gets its side extensions, the run's carcass
// sequence and its own sequence bit. Only the first element of a run gets the front body child,
// the handle-strip surcharge, the markers and the prop-transfer call. The front-kind key goes to
// the second element of a "300" front and to the first element of a "200" one. Widths, thicknesses
// and the forced sequence come from the PV tables.
constexpr long kCarcassKey = 4100500;
constexpr long kHandleKey = 4100503;
// An element offers the front-kind choice under this key, and IfIsKey tells which element has it.
constexpr long kFrontKindKey = 4001220;

// The aufpreise table is read with two ranges (ZWEIBEREICHE) and gives the front size by run
// width: up to 1999 gives 200, 2000 to 2999 gives 300, and 3000 to 4000 gives 400. The strip
// articles exist only for 200 and 300, so a 400 front has no strip.
const std::map<std::string, KessaTables> kData = {
    {"PV",
     {{"PV-ctp",
       "*~CTP_KESSA_SONDERMASS_D~SCHWEBER_SEITE_LINKS_VERLAENGERUNG~~11\n"
       "*~CTP_KESSA_SONDERMASS_D~SCHWEBER_SEITE_RECHTS_VERLAENGERUNG~~22\n"
       "*~CTP_QX_AUSSENSEITE_DICKE_D~~~19\n"
       "*~CTP_QX_MITTELSEITE_DICKE_D~~~16\n"
       "*~CTP_KESSA_PAVISK_SCHWEBETUERSCHRANK_MASS_D~DX_MIN~~1000\n"
       "*~CTP_KESSA_PAVISK_SCHWEBETUERSCHRANK_MASS_D~DX_MAX~~3000\n"
       "*~CTP_KESSA_PAVISK_KORPUSSEQUENZ_ERZWUNGEN_S~300~~K1#K2#K2#\n"},
      {"PV-aufpreise",
       "200~SCHWEBETUERFRONT~0~1999~0~1000\n300~SCHWEBETUERFRONT~2000~2999~0~1000\n"
       "400~SCHWEBETUERFRONT~3000~4000~0~1000\n"},
      {"PV-q-artnr",
       "GL200~GRIFFLEISTE_200_T1~STANDARD\nGL300~GRIFFLEISTE_300_T1~*\nGL300T2~GRIFFLEISTE_300_T2~STANDARD\n"
       "GLA300~GRIFFLEISTE_ANBAU_300_T2~STANDARD\n"},
      {"PV-q-modellnr", "MG~Griffleiste~chrom~weiss\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

class PaviskSlidingFront : public ::testing::Test {
 protected:
  PaviskSlidingFront() { RegisterKessaLibrary(scene.mc()); }

  // Places a PV element with type codes SCHWEBETUER, carcassCode and doorType, carcass colour
  // weiss and handle chrom. Neighbouring elements form a run only after LinkGaRow.
  CPO_QX* Element(const std::string& id, double x, double width, const std::string& carcassCode,
                  const std::string& doorType = "T1") {
    CPO_QX* element =
        scene.PlaceNamed(id, TYPEID_PAVISK_GA_ANBAUSCHRANK, "kessa", nullptr, {width, 600, 2200}, {x, 0, 0});
    element->AddString(ATTR_PROGRAM_CODE, "PV", true);
    element->AddString(ATTR_TYPE_CODE_1, "SCHWEBETUER", true);
    element->AddString(ATTR_TYPE_CODE_2, carcassCode, true);
    element->AddString(ATTR_TYPE_CODE_3, doorType, true);
    element->AddString(kCarcassKey, "weiss", true);
    element->AddString(kHandleKey, "chrom", true);
    return element;
  }

  // Evaluates the elements in vector order with the same carcass and handle keys.
  static void Evaluate(const std::vector<CPO_QX*>& run) {
    for (CPO_QX* element : run) GetKessaUtil()->SetPaviskSchwebetuerFront(element, kCarcassKey, kHandleKey);
  }

  static std::set<std::string> Markers(const CPO_QX* element) {
    std::set<std::string> markers;
    for (const CPO_QX* child : element->Children()) {
      if (child->GetTypeId() == CLASS_MARKER) markers.insert(child->GetStringLocal(ATTR_MARKER_MESSAGE, ""));
    }
    return markers;
  }

  // Returns the second argument of each recorded ErzeugeAufpreis call, in call order. The recorder
  // keeps calls across evaluations unless it is reset.
  std::vector<std::string> Surcharges() {
    std::vector<std::string> articles;
    for (const auto& call : scene.recorder().CallsNamed("ErzeugeAufpreis")) articles.push_back(call.args.at(1));
    return articles;
  }

  // Returns -1 for an absent feature, so a missing extension can be told from one set to 0.
  static double Extension(const CPO_QX* element, const char* side) {
    return element->FeatureExistsFeatureLocal(side) ? element->F_GD(side) : -1.0;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(PaviskSlidingFront, TheFirstElementBuildsTheFrontOfTheWholeRun) {
  const std::vector<CPO_QX*> run = {Element("a", 0, 1000, "K1"), Element("b", 1000, 800, "K2"),
                                    Element("c", 1800, 800, "K2")};
  LinkGaRow(run);
  Evaluate(run);

  // 1000 + 2 x 19, then 800 + 16 twice: 2670, a "300" front.
  const CPO_QX* body = KessaChild(run[0], "1025.25");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetDim(), (QxPoint{2670, 600, 2200}));
  // The body starts at -19, reaching over the first element's outer side of thickness 19.
  EXPECT_EQ(body->GetPos(), (QxPoint{-19, 0, 0}));
  EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Schwebetuerfront_300");
  EXPECT_EQ(Surcharges(), std::vector<std::string>{"MG.GL300"});
  EXPECT_TRUE(Markers(run[0]).empty());
  EXPECT_EQ(scene.recorder().CallsNamed("SetElementRelevantToPropTransfer").size(), 1u);

  // The sequence bit doubles along the run: 1, 2 and 4 for the first, second and third element.
  const long bits[] = {1, 2, 4};
  for (std::size_t i = 0; i < run.size(); ++i) {
    SCOPED_TRACE(run[i]->GetGUID());
    EXPECT_EQ(run[i]->F_GS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S), "K1#K2#K2#");
    EXPECT_EQ(run[i]->F_GL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L), bits[i]);
    // A "300" front: the second element offers the front kind.
    EXPECT_EQ(run[i]->IfIsKey(kFrontKindKey), i == 1);
  }
  EXPECT_EQ(Extension(run[0], FN_KESSA_SCHWEBETUERSEITE_LINKS_ZUSATZ_DY_D), 11);
  EXPECT_EQ(Extension(run[0], FN_KESSA_SCHWEBETUERSEITE_RECHTS_ZUSATZ_DY_D), 0);
  EXPECT_EQ(Extension(run[1], FN_KESSA_SCHWEBETUERSEITE_LINKS_ZUSATZ_DY_D), 0);
  EXPECT_EQ(Extension(run[1], FN_KESSA_SCHWEBETUERSEITE_RECHTS_ZUSATZ_DY_D), 0);
  // The last element's right side takes the left extension with a "300" front.
  EXPECT_EQ(Extension(run[2], FN_KESSA_SCHWEBETUERSEITE_RECHTS_ZUSATZ_DY_D), 11);
  EXPECT_FALSE(run[0]->ExistsLongLocal(ATTR_SLIDING_DOOR_SWAP));
  // Only the first element holds children, namely the body and any markers.
  for (const CPO_QX* later : {run[1], run[2]}) EXPECT_TRUE(later->Children().empty());
}

// A lone element 1000 wide spans 1000 + 2 x 19 = 1038, a "200" front, so it is both first and
// last. Its left extension is 11 unless a front kind is set, and its right extension is 22. The
// second pass uses its own id and x 5000, so it does not join the first.
TEST_F(PaviskSlidingFront, ALoneElementIsFirstAndLastOfItsRun) {
  for (bool frontKind : {false, true}) {
    SCOPED_TRACE(frontKind ? "with a front kind" : "without a front kind");
    CPO_QX* element = Element(frontKind ? "k" : "s", frontKind ? 5000 : 0, 1000, "K1");
    if (frontKind) element->AddString(ATTR_FRONT_KIND, "spiegel", true);
    Evaluate({element});

    EXPECT_EQ(Extension(element, FN_KESSA_SCHWEBETUERSEITE_LINKS_ZUSATZ_DY_D), frontKind ? 0 : 11);
    EXPECT_EQ(Extension(element, FN_KESSA_SCHWEBETUERSEITE_RECHTS_ZUSATZ_DY_D), 22);
    EXPECT_EQ(element->F_GS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S), "K1#");
    EXPECT_EQ(element->F_GL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L), 1);
    // A "200" front offers the front kind on the first element; a chosen kind there swaps the doors.
    EXPECT_TRUE(element->IfIsKey(kFrontKindKey));
    EXPECT_EQ(element->GetLongLocal(ATTR_SLIDING_DOOR_SWAP, 0), frontKind ? 1 : 0);
  }
}

// Each case evaluates one lone element. 2100 gives 2138, a "300" front, whose forced sequence
// K1#K2#K2# differs from K1#, hence marker 59. 500 gives 538, under the minimum of 1000, and 3100
// gives 3138, over the maximum of 3000, so both get marker 58. A handle without a model row gives
// marker 61 and no surcharge. With T2, the attachment strip GLA300 is chosen over GL300T2.
TEST_F(PaviskSlidingFront, MarkersAndHandleStripByRunAndData) {
  const struct {
    const char* name;
    double width;
    const char* doorType;
    const char* handle;
    std::vector<std::string> surcharges;
    std::set<std::string> markers;
  } cases[] = {
      {"the attachment strip wins", 2100, "T2", "chrom", {"MG.GLA300"}, {"59"}},
      {"sequence differs from the forced one", 2100, "T1", "chrom", {"MG.GL300"}, {"59"}},
      {"no model number for the handle", 1500, "T1", "gold", {}, {"61"}},
      {"narrower than the minimum", 500, "T1", "chrom", {"MG.GL200"}, {"58"}},
      {"wider than the maximum, no strip", 3100, "T1", "chrom", {}, {"58", "61"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset so that Surcharges sees only this case's calls. The element is deleted at the end so
    // the next case stands alone at x 0.
    scene.recorder().Reset();
    CPO_QX* element = Element(c.name, 0, c.width, "K1", c.doorType);
    element->AddString(kHandleKey, c.handle, true);
    Evaluate({element});
    EXPECT_EQ(Surcharges(), c.surcharges);
    EXPECT_EQ(Markers(element), c.markers);
    scene.mc().DeleteObject(element);
  }
}

// Width 1500 with a gold handle would get marker 61. Refusing that marker child (1025, 28) stops
// the evaluation there, so neither the prop-transfer call nor the front-kind key follows.
TEST_F(PaviskSlidingFront, AMarkerTheHostRefusesEndsTheEvaluation) {
  CPO_QX* element = Element("a", 0, 1500, "K1");
  element->AddString(kHandleKey, "gold", true);
  scene.faults().RefuseChild(element, 1025, 28);
  Evaluate({element});
  EXPECT_TRUE(Markers(element).empty());
  EXPECT_TRUE(scene.recorder().CallsNamed("SetElementRelevantToPropTransfer").empty());
  EXPECT_FALSE(element->IfIsKey(kFrontKindKey));
}

}  // namespace
