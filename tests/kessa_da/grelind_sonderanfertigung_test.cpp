// Custom-make surcharges of KVT wardrobes and GRELIND cabinets: which surcharge positions a shortened or bevelled
// cabinet orders (asserted on the host's recorded surcharge calls), the front-shortening marker and the shelf text.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/geometry/QxRoof.h"

namespace {

// Matches the "501~4100501" row and the SCHRANK_FRONT finish row, so a string under this key is
// the cabinet's front finish.
constexpr long kFrontKey = 4100501;

// Model rows are keyed by cabinet kind or article and by the shortened size or bevel; the "glas"
// rows mark a glass front that cannot be shortened in width or by a side bevel, V1 makes the width
// variable, and the sliding-door height row uses H2, the code of the only surcharge-table row.
const std::map<std::string, KessaTables> kData = {
    {"GR",
     {{"GR-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~DX_2~SOA-DX2\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~DY~SOA-DY\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~DZ~SOA-DZ\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DZ~DT_SPECIAL~SOA-DZ-C\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~PASSEPARTOUT_DZ~SOA-PP\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~ABSCHRAEGUNG_HINTEN~SOA-AH\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~ABSCHRAEGUNG_SEITLICH~SOA-AS\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~ECKSCHRANK~ABSCHRAEGUNG_SEITLICH~SOA-ES\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SCHWEBETUER~DY~SOS-DY\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SCHWEBETUER~H2~SOS-DZ\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SCHWEBETUER~PASSEPARTOUT_DZ~SOS-PP\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~BM1~DX~SOB-DX\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~BM1~DZ~SOB-DZ\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~GD1~DZ~SOG-DZ\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~V1~MASSVARIABEL_DX~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~FEHLER_KUERZUNG_DX~glas~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~FEHLER_KUERZUNG_ABSCHRAEGUNG_SEITLICH~glas~1\n"},
      {"GR-ausfuehrungen", "501~4100501\n"},
      {"GR-aufpreise", "H2~SCHWEBETUER_DZ~0~3000~0~3000\n"},
      {"GR-bgap", "4000105~FN_KESSA_IST_FACHFITTING_L~1\n"}}},
    {"_global",
     {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}, {"texte", "kessa-global~cpp_bodenkuerzung~de~Boeden kuerzen\n"}}},
};

// Passed to QxFixRoofAnswer; in the cases type 2 with low point 4 orders a back bevel, with 2 or 8
// a side bevel, type 1 with 8 a corner cabinet's side bevel, and type 3 nothing.
struct Roof {
  long type;
  long lowPoint;
};

// A cabinet case: class, which sizes fall short of the maxima 1200 x 600 x 2200, and its situation.
struct Situation {
  // Defaults: a hinged door with article D1, door code 2, full sizes, no roof and no front finish;
  // each case overrides only what differs by designated initializers.
  long type = TYPEID_DREHER;
  bool width = false;
  bool depth = false;
  bool height = false;
  const char* article = "D1";
  const char* doorCode = "2";
  const char* formType = "";
  const char* construction = "";
  std::optional<Roof> roof{};
  const char* frontFinish = nullptr;  // carried under the front finish key
};

class GrelindCustomMake : public ::testing::Test {
 protected:
  GrelindCustomMake() { RegisterKessaLibrary(scene.mc()); }

  // Each case gets a GUID of its own, so that a roof answer fixed for an earlier case's object does not apply.
  CPO_QX* Cabinet(const Situation& s) {
    // The flags shorten width to 1000, depth to 500 and height to 2000.
    CPO_QX* cabinet =
        scene.PlaceNamed("x" + std::to_string(++made_), s.type, "kessa", nullptr,
                         {s.width ? 1000.0 : 1200.0, s.depth ? 500.0 : 600.0, s.height ? 2000.0 : 2200.0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "GR", true);
    // The maxima stay fixed, so each flagged size falls short of them.
    cabinet->AddDouble(ATTR_DIM_X_MAX, 1200, true);
    cabinet->AddDouble(ATTR_DIM_Y_MAX, 600, true);
    cabinet->AddDouble(ATTR_DIM_Z_MAX, 2200, true);
    cabinet->AddString(ATTR_ARTICLE_NO, s.article, true);
    cabinet->AddString(ATTR_TYPE_CODE_3, s.doorCode, true);
    // The form type is set only when given, the construction type always, even when empty.
    if (*s.formType != '\0') cabinet->F_SS(QX_CFT, s.formType);
    cabinet->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, s.construction);
    if (s.roof) QxFixRoofAnswer(scene.mc(), cabinet, {true, s.roof->type, s.roof->lowPoint, 0.0, std::nullopt});
    if (s.frontFinish != nullptr) {
      // Both key and string are set; the last marker case sets the string alone and expects no
      // marker.
      cabinet->AddKey(kFrontKey);
      cabinet->AddString(kFrontKey, s.frontFinish, true);
    }
    return cabinet;
  }

  // Catalogue parts below the cabinet: shelf fittings (compartments, relevant to the shelf count) and frame surrounds.
  void AddShelves(CPO_QX* cabinet, int count) {
    for (int i = 0; i < count; ++i) {
      CPO_QX* shelf = scene.Place(TYPEID_SCH_FITTING_INSERT, "kessa", cabinet);
      shelf->AddKey(TYPEID_SCH_FITTING_INSERT);
      shelf->AddKey(KEY_100030);
      // The relevance flag lets each shelf count in the target comparison of the shelf-text test.
      shelf->F_SL(FN_KESSA_FI_SOLL_IST_VERGLEICH_RELEVANT_FACHBOEDEN_L, 1);
    }
  }
  void AddSurround(CPO_QX* cabinet, const std::string& text) {
    CPO_QX* surround = scene.Place(TYPEID_EIGENSCH_PASSEPARTOUT, "kessa", cabinet);
    surround->AddKey(TYPEID_EIGENSCH_PASSEPARTOUT);
    // Three surrounds, two with "pp", are expected to give two passe-partout lines, so the one
    // without text orders nothing.
    if (!text.empty()) surround->AddString(ATTR_STRING_4001005, text, true);
  }

  // The recorded surcharges as "article main.sub xquantity".
  std::vector<std::string> Surcharges() {
    std::vector<std::string> lines;
    // Arguments 1, 2, 3 and 5 are article, main and sub position and quantity, as in "SOA-DZ
    // 23465.243534 x2"; at() throws if a call has fewer.
    for (const auto& call : scene.recorder().CallsNamed("ErzeugeAufpreis")) {
      lines.push_back(call.args.at(1) + " " + call.args.at(2) + "." + call.args.at(3) + " x" + call.args.at(5));
    }
    return lines;
  }

  QxTestScene scene;
  KessaTestData data{kData};
  int made_ = 0;
};

TEST_F(GrelindCustomMake, SurchargesBySituation) {
  const struct {
    const char* name;
    Situation situation;
    // Compared in order; the height quantity follows the door code, x2 for the default "2" and x1
    // for "0".
    std::vector<std::string> expected;
  } cases[] = {
      {"hinged door, all sizes short, back slope",
       {.width = true, .depth = true, .height = true, .roof = Roof{2, 4}},
       {"SOA-DX2 23465.4323 x1", "SOA-DY 23465.2456 x2", "SOA-DZ 23465.243534 x2", "SOA-PP 23465.213476 x1",
        "SOA-PP 23465.213476 x1", "SOA-AH 23453.34536 x1"}},
      {"width variable by article", {.width = true, .article = "V1"}, {}},
      {"door code 0 orders the height once",
       {.height = true, .doorCode = "0"},
       {"SOA-DZ 23465.243534 x1", "SOA-PP 23465.213476 x1", "SOA-PP 23465.213476 x1"}},
      {"the construction type's row replaces the height article",
       {.height = true, .construction = "DT_SPECIAL"},
       {"SOA-DZ-C 23465.243534 x2", "SOA-PP 23465.213476 x1", "SOA-PP 23465.213476 x1"}},
      {"side slope of a corner cabinet", {.formType = "1", .roof = Roof{1, 8}}, {"SOA-ES 23453.34537 x1"}},
      {"side slope falling right", {.roof = Roof{2, 2}}, {"SOA-AS 23453.34537 x1"}},
      {"roof type 3 bevels nothing", {.roof = Roof{3, 4}}, {}},
      {"sliding door: depth by compartments, height, no bevel",
       {.type = TYPEID_GRELIND_SCHWEBER, .depth = true, .height = true, .roof = Roof{2, 4}},
       {"SOS-DY 23465.2456 x2", "SOS-DZ 23465.243534 x1", "SOS-PP 23465.213476 x1", "SOS-PP 23465.213476 x1"}},
      {"add-on piece by its article",
       {.type = TYPEID_GRELIND_BEIMOEBEL, .width = true, .height = true, .article = "BM1"},
       {"SOB-DX 3564.2456 x1", "SOB-DZ 3564.2443 x1"}},
      {"wardrobe unit by its article",
       {.type = TYPEID_GARDEROBE, .width = true, .height = true, .article = "GD1"},
       {"SOG-DZ 3564.3443 x1"}},
      {"another class", {.type = TYPEID_SCHRANK, .width = true, .depth = true, .height = true}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset first, so each case's list holds only its own calls.
    scene.recorder().Reset();
    CPO_QX* cabinet = Cabinet(c.situation);
    AddShelves(cabinet, 2);
    AddSurround(cabinet, "pp");
    AddSurround(cabinet, "pp");
    AddSurround(cabinet, "");
    // The evaluation is called directly, not through a host run.
    GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(cabinet);
    EXPECT_EQ(Surcharges(), c.expected);
    // Deleted so the next case's cabinet stands alone.
    scene.mc().DeleteObject(cabinet);
  }
}

TEST_F(GrelindCustomMake, AFrontThatCannotBeShortenedGetsTheMarker) {
  const struct {
    const char* name;
    Situation situation;
    bool marker;
  } cases[] = {
      {"shortened width of a glass front", {.width = true, .frontFinish = "glas"}, true},
      {"side bevel of a glass front", {.roof = Roof{2, 8}, .frontFinish = "glas"}, true},
      {"shortened width of a wood front", {.width = true, .frontFinish = "holz"}, false},
      {"glass front value without the front key", {.width = true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Cabinet(c.situation);
    if (c.situation.frontFinish == nullptr) cabinet->AddString(kFrontKey, "glas", true);
    GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(cabinet);
    const CPO_QX* marker = KessaChild(cabinet, "12.176");
    ASSERT_EQ(marker != nullptr, c.marker);
    if (marker != nullptr) {
      EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "kuerzungfront");
      // 630 = 600 + 30: the marker reaches 30 in front of the cabinet, hence y -30; the height
      // stays 2200 as no case shortens it.
      EXPECT_EQ(marker->GetDim(), (QxPoint{c.situation.width ? 1000.0 : 1200.0, 630, 2200}));
      EXPECT_EQ(marker->GetPos(), (QxPoint{0, -30, 0}));
    }
    // The surcharge is ordered all the same.
    EXPECT_FALSE(scene.recorder().CallsNamed("ErzeugeAufpreis").empty());
    scene.mc().DeleteObject(cabinet);
    // Reset after the case here, since the check above reads this case's calls.
    scene.recorder().Reset();
  }
}

TEST_F(GrelindCustomMake, MoreRelevantShelvesThanTheTargetAfterAWidthOrDepthSurchargeAddTheText) {
  const struct {
    const char* name;
    Situation situation;
    long target;
    bool text;
  } cases[] = {
      {"width surcharge, two shelves, target one", {.width = true}, 1, true},
      {"two shelves, target two", {.width = true}, 2, false},
      {"no target", {.depth = true}, 0, false},
      {"height only", {.height = true}, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Cabinet(c.situation);
    AddShelves(cabinet, 2);
    cabinet->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, c.target);
    GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(cabinet);
    // The text is expected only when two relevant shelves exceed a target of 1 after a width or
    // depth surcharge; a target of 0 or a height-only shortening adds none.
    EXPECT_EQ(cabinet->AdditionalTexts(),
              c.text ? std::vector<std::string>{"Boeden kuerzen"} : std::vector<std::string>{});
    scene.mc().DeleteObject(cabinet);
  }
}

TEST_F(GrelindCustomMake, TheEvaluationIsLoggedWithTheObject) {
  // TYPEID_SCHWEBER, not the GRELIND sliding class; its evaluation is expected to log just two
  // lines.
  CPO_QX* cabinet = Cabinet({.type = TYPEID_SCHWEBER});
  GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(cabinet);
  const std::vector<std::string>& log = scene.recorder().LogLines();
  // A new fixture's recorder holds only this call's lines, so the count is exactly 2.
  ASSERT_EQ(log.size(), 2u);
  // The first line carries the object's I(false) text after the fixed label.
  EXPECT_NE(log[0].find("Grelind sonderanf = " + cabinet->I(false)), std::string::npos);
  EXPECT_NE(log[1].find("KUERZUNG GRELIND SCHWEBER"), std::string::npos);
}

}  // namespace
