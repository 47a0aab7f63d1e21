// The PAVISK bed (extra plinth height, body name, numbers by search type with the sub-row "BETT", marker "9", bed
// extra, drawer offer, over-length article and surcharge) and its foot, roll-out drawer box and headboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PaviskScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/diag/QxFaults.h"

namespace {

// Finish keys of the bed's properties: 4100700 + n for the rows below.
constexpr long kCarcass = 4100700;
constexpr long kAccent = 4100701;
constexpr long kFootType = 4100702;
constexpr long kFootColour = 4100703;
constexpr long kClaspColour = 4100704;
constexpr long kBoxChoice = 4100705;
constexpr long kBoxColour = 4100706;
constexpr long kHeadColour = 4100707;
constexpr long kHeadType = 4100708;
constexpr long kUpholstery = 4100709;

// Search types by article: ME20 "MELTRAVON" for the bed over the general "NUBE"; NS10 "NUBE" with model type "SARV";
// NU30 "NUBE"; SQ40 "SARQ"; XX50 none the bed knows. Components: FN "NUBE" (model type "SARV"), FS "SARV", RBK and
// HN "NUBE", HK "KIMP"; the rest take the program's "MELTRAVON".
const PaviskRows kRows = {
    {"PV",
     {{"-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KORPUS~~700\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_ABSETZUNG~~701\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_FUSS_TYP~~702\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_FUSS_FARBE~~703\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_SPANGE_FARBE~~704\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KASTEN_JN~~705\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KASTEN_FARBE~~706\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KOPFTEIL_FARBE~~707\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KOPFTEIL_TYP~~708\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_POLSTER~~709\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~BETT_ZUSATZHOEHE_SOCKEL_FUSS~hoch~40\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~BETT_ZUSATZHOEHE_SOCKEL_FUSS~flach~0\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ARTNR_UEBERLAENGE_BETT~~UL9\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~FUSSTYP_MODUS~hoch~M2\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~FARBTYP~eiche~HOLZ\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~HK~kopfteil_polster~A77\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~ME20~BETTSCHUBKASTEN~SK\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~ME20~LED~LED1\n"
       "ME20~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~NUBE\n"
       "ME20~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~MELTRAVON\n"
       "NS10~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~NUBE\n"
       "NS10~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~BETT~SARV\n"
       "NU30~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~NUBE\n"
       "SQ40~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~SARQ\n"
       "SQ40~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~BETT~SARQ\n"
       "XX50~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~KEINE\n"
       "XX50~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~BETT~KEINE\n"
       "FN~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~NUBE\n"
       "FN~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~BETT~SARV\n"
       "FS~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~SARV\n"
       "RBK~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~NUBE\n"
       "HN~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~NUBE\n"
       "HK~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~BETT~KIMP\n"
       "HK~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~BETT~KIMP\n"},
      {"-ausfuehrungen",
       "700~4100700\n701~4100701\n702~4100702\n703~4100703\n704~4100704\n705~4100705\n706~4100706\n707~4100707\n"
       "708~4100708\n709~4100709\n"},
      {"-progproperties", "4100707~eiche~~~~~holz\n"},
      {"-q-modellnr",
       "BM~weiss~\nNM~weiss~gold\nSM~weiss~schwarz\nQM~weiss~matt\n"
       "FM1~BETTFUSS~weiss~\nFN1~BETTFUSS~~\nFS1~BETTFUSS~weiss~schwarz\n"
       "KM~BETTKASTEN~eiche~gold\n"
       "KN~BETTKOPFTEIL~kopfteil_3_blenden~eiche~gold\nKN~BETTKOPFTEIL~kopfteil_dekor~eiche~gold\n"
       "HM~kopfteil_polster~samt\n"},
      {"-q-artnr", "NA~NU30~weiss\nNA~NS10~weiss\nSA~SQ40~\nFA~hoch~\nKA~RBK~M2~HOLZ\nHA~A77~holz\n"},
      {"-artikelnummern",
       "PF~4000243~hoch~0~100~*~*~*~*\nK3H~4000244~kopfteil_3_blenden_HOLZ~*~*~*~*~*~*\n"
       "KD~4000244~kopfteil_dekor~*~*~*~*~*~*\n"},
      {"-aufpreise",
       "NA-XL~UEBERLAENGE_NA~2100~2300~0~1000\nUEB1~AUFPREIS_UEBERLAENGE~2100~2300~0~1000\n"
       "txt_ueberlaenge~INFO_UEBERLAENGE~2100~2300~0~1000\n"}}},
    {"_global", {{"texte", "kessa-global~txt_ueberlaenge~de~Ueberlaenge 220\n"}}},
};

// Each test gets a fresh scene with these rows, and placed numbers the beds.
class PaviskBed : public PaviskScene {
 protected:
  PaviskBed() : PaviskScene(kRows) {}

  // A bed 1800 wide and 500 high with the given depth and carcass weiss; the depth decides
  // over-length.
  CPO_QX* Bed(const std::string& article, double depth = 2000, QxPoint pos = {}) {
    CPO_QX* bed =
        scene.PlaceNamed("b" + std::to_string(++placed), TYPEID_PAVISK_BETT, "kessa", nullptr, {1800, depth, 500}, pos);
    bed->AddString(ATTR_PROGRAM_CODE, "PV", true);
    bed->AddString(ATTR_ARTICLE_NO, article, true);
    bed->AddString(kCarcass, "weiss", true);
    return bed;
  }

  // A component of the type below a bed of the program, with its own article number choosing its search type.
  CPO_QX* Part(long type, const std::string& article, QxPoint bedPos = {}, QxPoint dim = {50, 50, 100}) {
    // Each component is placed under a bed B0 of its own at bedPos.
    CPO_QX* component = Component(type, Bed("B0", 2000, bedPos), "c" + std::to_string(placed), "", dim);
    component->AddString(ATTR_ARTICLE_NO, article, true);
    return component;
  }

  static std::string Marker(const CPO_QX* object) {
    const CPO_QX* marker = KessaChild(object, "1272.125");
    return marker != nullptr ? marker->GetStringLocal(ATTR_MARKER_MESSAGE, "") : "<none>";
  }

  // The keys of the pick polygons of the pick kind laid on the object.
  static std::vector<std::string> CuboidKeys(const CPO_QX* object) {
    std::vector<std::string> keys;
    for (const QxRecordedPolygon& polygon : object->RecordedPolygons()) {
      // Only polygons of kind POLY_KIND_50010 count; other kinds are skipped.
      if (polygon.kind == POLY_KIND_50010) keys.push_back(polygon.key);
    }
    return keys;
  }

  int placed = 0;
};

TEST_F(PaviskBed, ANewBedHolds10701AndAFootTypeWithExtraHeightLiftsItAndDropsIt) {
  // A new bed holds 10701 before any evaluation. hoch adds 40, moving the bed from z 7 to 40 and
  // removing 10701. flach adds 0 and an unknown type finds no constant, so both stay at 7 and keep
  // it.
  const struct {
    const char* footType;
    double posZ;
    bool keeps10701;
  } cases[] = {{"hoch", 40.0, true}, {"flach", 7.0, true}, {"unbekannt", 7.0, true}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("ME20", 2000, {0, 0, 7});
    EXPECT_TRUE(bed->ExistsDoubleLocal(ATTR_DOUBLE_10701));
    bed->AddString(kFootType, c.footType, true);
    Evaluate(bed);
    EXPECT_DOUBLE_EQ(bed->GetPos().z, c.posZ) << c.footType;
    EXPECT_EQ(bed->ExistsDoubleLocal(ATTR_DOUBLE_10701), c.posZ == 7.0) << c.footType;
  }
}

TEST_F(PaviskBed, NumbersFollowTheBedSearchTypesAndEveryMatchingRuleOverwrites) {
  // The complete number is model, ".", article. ME20 has a general NUBE row and a BETT row
  // MELTRAVON. The bed takes MELTRAVON, finds model BM for weiss and keeps its own article.
  // B1234567 gives body B123, while B12 stays B12.
  const struct {
    const char* article;
    const char* clasp;
    const char* footColour;
    const char* accent;
    double depth;
    const char* body;
    const char* complete;
    const char* marker;
  } cases[] = {
      {"ME20", "", "", "", 2000, "ME20", "BM.ME20", "<none>"},  // bed-specific "MELTRAVON" over the general "NUBE"
      {"B12", "", "", "", 2000, "B12", "BM.B12", "<none>"},
      {"B1234567", "", "", "", 2000, "B123", "BM.B1234567", "<none>"},
      {"", "", "", "", 2000, "", "BM.", "<none>"},
      {"NS10", "gold", "schwarz", "", 2000, "NS10", "SM.NA", "<none>"},  // "SARV" after "NUBE"
      {"NS10", "gold", "rot", "", 2000, "NS10", ".NA", "9"},             // "SARV" wins with no row too
      {"NU30", "gold", "", "", 2000, "NU30", "NM.NA", "<none>"},
      {"NU30", "gold", "", "", 2200, "NU30", "NM.NA-XL", "<none>"},  // over-length row for depth and height
      {"SQ40", "", "", "matt", 2000, "SQ40", "QM.SA", "<none>"},
      {"XX50", "gold", "schwarz", "matt", 2000, "XX50", ".XX50", "9"},  // no rule: the body name stays
  };
  for (const auto& c : cases) {
    // NS10 and NU30 find article NA by the NUBE row with weiss. NS10's model search SARV needs
    // foot colour schwarz for SM, so rot leaves the model empty and sets marker "9". At depth 2200
    // NU30 orders NA-XL, because 2200 lies within 2100–2300 and height 500 within 0–1000.
    CPO_QX* bed = Bed(c.article, c.depth);
    bed->AddString(kClaspColour, c.clasp, true);
    bed->AddString(kFootColour, c.footColour, true);
    bed->AddString(kAccent, c.accent, true);
    Evaluate(bed);
    EXPECT_EQ(Graphic(bed, "10.0"), c.body) << c.article;
    EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "<none>"), c.complete) << c.article << " " << c.depth;
    EXPECT_EQ(Marker(bed), c.marker) << c.article << " " << c.footColour;
  }
}

TEST_F(PaviskBed, TheMarkerGoesOnceAModelIsFoundAndWithoutMarkerTheRunStops) {
  // grau has no model row, so marker "9" appears; weiss finds BM, and the next evaluation removes
  // the marker.
  CPO_QX* bed = Bed("ME20");
  bed->AddString(kCarcass, "grau", true);
  Evaluate(bed);
  EXPECT_EQ(Marker(bed), "9");
  bed->AddString(kCarcass, "weiss", true);
  Evaluate(bed);
  EXPECT_EQ(Marker(bed), "<none>");

  CPO_QX* refused = Bed("ME20");
  refused->AddString(kCarcass, "grau", true);
  refused->AddString(ATTR_STRING_4001192, "LED", true);
  // With the marker refused the run stops: no complete number and no bed extra position, though
  // LED is chosen.
  QxFaults::Get().RefuseChild(refused, 1272, 125);
  Evaluate(refused);
  EXPECT_EQ(refused->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "<none>"), "<none>");
  EXPECT_EQ(KessaChild(refused, "11.1"), nullptr);
  // Reset undoes the refusal so that later evaluations run without it.
  QxFaults::Get().Reset();
}

TEST_F(PaviskBed, TheChosenBedExtraOrdersItsArticleAndGoesWithItsCode) {
  // LED has an extra row for ME20 and orders BM.LED1. XY has none and orders "BM." with an empty
  // article. An empty code makes neither part nor position. The part is named article, "_", code.
  const struct {
    const char* code;
    const char* part;
    const char* position;
  } cases[] = {{"LED", "ME20_LED", "BM.LED1"}, {"XY", "ME20_XY", "BM."}, {"", "<none>", "<none>"}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("ME20");
    bed->AddString(ATTR_STRING_4001192, c.code, true);
    Evaluate(bed);
    EXPECT_EQ(Graphic(bed, "11.0"), c.part) << c.code;
    const CPO_QX* position = KessaChild(bed, "11.1");
    EXPECT_EQ(position != nullptr ? position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "") : "<none>", c.position);
    if (position != nullptr) {
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
      // The position takes the bed's depth 2000 as its Y size.
      EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0.0), 2000);
      bed->DelString(ATTR_STRING_4001192);
      Evaluate(bed);
      EXPECT_EQ(KessaChild(bed, "11.0"), nullptr) << "a cleared code leaves no part " << c.code;
      EXPECT_EQ(KessaChild(bed, "11.1"), nullptr) << "and no position " << c.code;
    }
  }
}

TEST_F(PaviskBed, ABedWithADrawerOffersItsPickCuboid) {
  // ME20 has a BETTSCHUBKASTEN extra row and offers pick cuboid 4000242; NU30 has none.
  for (const auto& [article, drawer] : {std::pair{"ME20", true}, {"NU30", false}}) {
    CPO_QX* bed = Bed(article);
    Evaluate(bed);
    const std::vector<std::string> keys = CuboidKeys(bed);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "4000242"), drawer ? 1 : 0) << article;
  }
}

TEST_F(PaviskBed, OverLengthArticleNeedsTypeCode1AndTheSurchargeOnlyDepthAndHeight) {
  // Article UL9 needs a non-empty type code 1 at any depth. Surcharge UEB1 and the text
  // "Ueberlaenge 220" need depth 2200, within 2100–2300, and the article then carries that text
  // too.
  const struct {
    const char* typeCode1;
    double depth;
    bool article;
    bool surcharge;
  } cases[] = {{"X", 2200, true, true}, {"", 2200, false, true}, {"X", 2000, true, false}, {"", 2000, false, false}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("NU30", c.depth);
    bed->AddString(kClaspColour, "gold", true);
    bed->AddString(ATTR_TYPE_CODE_1, c.typeCode1, true);
    Evaluate(bed);
    const std::string what = std::string(c.typeCode1) + " " + std::to_string(c.depth);
    const CPO_QX* article = KessaChild(bed, "10452.3");
    ASSERT_EQ(article != nullptr, c.article) << what;
    if (article != nullptr) {
      EXPECT_EQ(article->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "UL9");
      EXPECT_EQ(article->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
      EXPECT_DOUBLE_EQ(article->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1.0), 0.0);
      const std::vector<std::string> text =
          c.surcharge ? std::vector<std::string>{"Ueberlaenge 220"} : std::vector<std::string>{};
      EXPECT_EQ(article->AdditionalTexts(), text) << what;
    }
    const CPO_QX* surcharge = KessaChild(bed, "46554.34546");
    ASSERT_EQ(surcharge != nullptr, c.surcharge) << what;
    if (surcharge != nullptr) {
      EXPECT_EQ(surcharge->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "UEB1");
      EXPECT_EQ(surcharge->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
      EXPECT_EQ(surcharge->AdditionalTexts(), std::vector<std::string>{"Ueberlaenge 220"});
    }
  }
}

TEST_F(PaviskBed, ASurchargeTheHostDoesNotGiveIsPassedOver) {
  CPO_QX* bed = Bed("NU30", 2200);
  bed->AddString(kClaspColour, "gold", true);
  bed->AddString(ATTR_TYPE_CODE_1, "X", true);
  // The host gives no surcharge: the article still comes, the surcharge position is skipped and no
  // diagnostic is recorded.
  QxFaults::Get().SurchargeReturnsNone(true);
  Evaluate(bed);
  QxFaults::Get().Reset();
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  EXPECT_NE(KessaChild(bed, "10452.3"), nullptr);
  EXPECT_EQ(KessaChild(bed, "46554.34546"), nullptr);
}

// ---- Components ----------------------------------------------------------------------------------------------

std::string Line(const CPO_QX* component) {
  const CPO_QX* line = KessaChild(component, "103.12131");
  return line != nullptr ? line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "") : "<none>";
}

TEST_F(PaviskBed, TheFootFindsItsNumbersByTheArticleSearchTypeOnly) {
  // FM has no row and takes the program's MELTRAVON: model FM1 for weiss and article PF from the
  // program table. PF's row fits type id 4000243, foot type hoch and width 0–100, so width 150
  // finds none and shows marker "9". FS without foot type finds nothing and makes no part.
  const struct {
    const char* article;
    const char* footType;
    double width;
    const char* line;
    const char* marker;
    const char* part;
  } cases[] = {
      {"FM", "hoch", 50, "FM1.PF", "<none>", "hoch"},  // "MELTRAVON": program table of its own size and type id
      {"FM", "hoch", 150, "<none>", "9", "hoch"},
      {"FN", "hoch", 50, "FN1.FA", "<none>", "hoch"},  // "NUBE": "BETTFUSS" alone, foot type alone
      {"FS", "hoch", 50, "FS1.PF", "<none>", "hoch"},  // "SARV": with carcass and foot colour
      {"FS", "", 50, "<none>", "9", "<none>"},
  };
  for (const auto& c : cases) {
    CPO_QX* foot = Part(TYPEID_JT_PAVISK_BETTFUSS, c.article, {}, {c.width, 50, 100});
    foot->AddString(kFootType, c.footType, true);
    foot->AddString(kFootColour, "schwarz", true);
    Evaluate(foot);
    const std::string what = std::string(c.article) + " " + c.footType + " " + std::to_string(c.width);
    EXPECT_EQ(Line(foot), c.line) << what;
    EXPECT_EQ(Marker(foot), c.marker) << what;
    EXPECT_EQ(Graphic(foot, "11.0"), c.part) << what;
    // Every foot offers pick cuboid 4000243, even one without an order line.
    EXPECT_EQ(CuboidKeys(foot), std::vector<std::string>{"4000243"});
  }
}

TEST_F(PaviskBed, ARollOutDrawerBoxUnderNubeStandsOnTheFloorAndOrders) {
  // RBK searches with NUBE. Choice _1 orders KM.KA, with KA from the row for RBK, M2 for foot type
  // hoch and HOLZ for colour eiche, and KM for eiche and gold. Choice _0, no choice, or RBM
  // outside NUBE order nothing and add no part. No case shows a marker.
  const struct {
    const char* article;
    const char* choice;
    const char* line;
  } cases[] = {
      {"RBK", "bett_rollbettkasten_1", "KM.KA"},
      {"RBK", "bett_rollbettkasten_0", "<none>"},
      {"RBK", "", "<none>"},
      {"RBM", "bett_rollbettkasten_1", "<none>"},  // not "NUBE"
  };
  for (const auto& c : cases) {
    CPO_QX* box = Part(TYPEID_JT_PAVISK_BETTKASTEN, c.article, {0, 0, 180}, {900, 1800, 150});
    box->AddString(kFootType, "hoch", true);
    box->AddString(kClaspColour, "gold", true);
    box->AddString(kBoxChoice, c.choice, true);
    box->AddString(kBoxColour, "eiche", true);
    Evaluate(box);
    EXPECT_EQ(Line(box), c.line) << c.article << " " << c.choice;
    EXPECT_EQ(Marker(box), "<none>");
    const CPO_QX* part = KessaChild(box, "11.0");
    ASSERT_EQ(part != nullptr, std::string(c.line) != "<none>");
    if (part == nullptr) continue;
    EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "ROLLBETTKASTEN_M2");
    // The bed stands at z 180, so −180 puts the box's bottom on the floor at world z 0.
    EXPECT_DOUBLE_EQ(part->GetPos().z, -180.0);
    EXPECT_DOUBLE_EQ(part->GetP1w().z, 0.0);
  }
}

TEST_F(PaviskBed, TheHeadboardOrdersByTypeAndColourOrShowsAMarkerUnlessItHasNone) {
  // kopfteil_ohne orders nothing and shows no marker, while kopfteil_glatt has no row and shows
  // "9". HK's kopfteil_polster is the constant A77. eiche is holz in the program properties of
  // finish 4100707, which finds HA. buche has no row, so A77 itself is ordered.
  const struct {
    const char* article;
    const char* type;
    const char* colour;
    const char* line;
    const char* marker;
  } cases[] = {
      {"HM", "kopfteil_ohne", "eiche", "<none>", "<none>"},      {"HM", "kopfteil_glatt", "eiche", "<none>", "9"},
      {"HN", "kopfteil_3_blenden", "eiche", "KN.K3H", "<none>"},  // key with the colour type
      {"HN", "kopfteil_dekor", "eiche", "KN.KD", "<none>"},       // always the bare type
      {"HK", "kopfteil_polster", "eiche", "HM.HA", "<none>"},     // constant asked with the family
      {"HK", "kopfteil_polster", "buche", "HM.A77", "<none>"},    // no row: the constant itself
  };
  for (const auto& c : cases) {
    CPO_QX* head = Part(TYPEID_JT_PAVISK_BETTKOPFTEIL, c.article, {}, {1800, 100, 1050});
    head->AddString(kHeadType, c.type, true);
    head->AddString(kHeadColour, c.colour, true);
    head->AddString(kClaspColour, "gold", true);
    head->AddString(kUpholstery, "samt", true);
    Evaluate(head);
    const std::string what = std::string(c.article) + " " + c.type + " " + c.colour;
    EXPECT_EQ(Line(head), c.line) << what;
    EXPECT_EQ(Marker(head), c.marker) << what;
    // The part is named by the headboard type in every case.
    EXPECT_EQ(Graphic(head, "11.0"), c.type) << what;
    const CPO_QX* line = KessaChild(head, "103.12131");
    if (line != nullptr) {
      // The category is the article after the dot, e.g. K3H of KN.K3H.
      const std::string article = std::string(c.line).substr(std::string(c.line).find('.') + 1);
      EXPECT_EQ(line->GetStringLocal(ATTR_POSITION_CATEGORY, ""), article) << what;
      EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
      EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    }
  }
}

}  // namespace
