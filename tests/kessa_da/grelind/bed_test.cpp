// The GRELIND bed's Run: the article prefix naming the body, the upholstery following the carcass, the numbers by
// the search types, the colours that cannot be delivered, the single-bed graphic, the bed extra and the three
// lightings with their offers, the optional extra part, the outline and the children the host does not give.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CGraphicObject.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Finish attribute keys mapped from the numbers 570 to 573 by the ausfuehrungen table. The ctp
// rows tie these numbers to carcass, set-off, upholstery and handle type.
constexpr long kKorpusKey = 4100570;
constexpr long kAbsetzungKey = 4100571;
constexpr long kPolsterKey = 4100572;
constexpr long kGriffTypKey = 4100573;

// Program GB: numbered by carcass and set-off; the prefixes 5090, 5070 and 5060 ask another model search type, the
// article 5050.1 another article search type. Beds narrower than 1000 are single beds, except 5040.1 (limit 0). The
// article 5080.100 lists a drawer box and the bed extra KASTEN; the prefix 5080 offers the side and the headboard
// lighting. Seidengrau carcasses prescribe the upholstery "stoffgrau".
const std::map<std::string, KessaTables> kData = {
    {"GB",
     {{"GB-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KORPUS~~570\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_ABSETZUNG~~571\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_POLSTER~~572\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFFTYP~~573\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~5090~KORPUS_UNI_GRIFF\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~5070~KORPUS_ABSETZUNG_GRIFF\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~5060~NEUTRAL\n"
       "5050.1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~NEUTRAL\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
       "5040.1~CTP_KESSA_INFOKONSTANTE_D~GRENZWERT_DX_EINZELBETT~~0\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~GRENZWERT_DX_EINZELBETT~~1000\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~POLSTER_ABHAENGIGKEIT_KORPUS~seidengrau_matt~stoffgrau\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~5080.100~BETTSCHUBKASTEN~SK\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~5080.100~KASTEN~BK9\n"
       "*~CTP_KESSA_GRELIND_BETTBELEUCHTUNG_ARTNR_S~5080~BETTSEITENBELEUCHTUNG~LS1\n"
       "*~CTP_KESSA_GRELIND_BETTBELEUCHTUNG_ARTNR_S~5080~BETTKOPFTEILBELEUCHTUNG~LK1\n"},
      {"GB-ausfuehrungen", "570~4100570\n571~4100571\n572~4100572\n573~4100573\n"},
      {"GB-q-modellnr", "GU~weiss~weiss~g1\nGA~weiss~eiche~g1\nG1~weiss~eiche\nG5~seidengrau_matt~samteiche\n"}}},
};

// Each test gets a fresh scene with the GB tables loaded and the library registered on its host.
class BedGrelind : public ::testing::Test {
 protected:
  BedGrelind() { RegisterKessaLibrary(scene.mc()); }

  // Places a bed with no position, default 1600 x 2000 x 450. Its finishes are weiss, eiche, leder
  // and g1, so with the general search type it finds model G1.
  CPO_QX* Bed(const std::string& article, QxPoint dim = {1600, 2000, 450}) {
    CPO_QX* bed = scene.Place(TYPEID_GRELIND_BETT, "kessa", nullptr, dim);
    bed->AddString(ATTR_PROGRAM_CODE, "GB", true);
    bed->AddString(ATTR_ARTICLE_NO, article, true);
    bed->AddString(kKorpusKey, "weiss", true);
    bed->AddString(kAbsetzungKey, "eiche", true);
    bed->AddString(kPolsterKey, "leder", true);
    bed->AddString(kGriffTypKey, "g1", true);
    return bed;
  }

  // Collects the keys into a set, so repeated keys and the order of drawing do not matter.
  static std::set<std::string> PolygonKeys(const CPO_QX* bed) {
    std::set<std::string> keys;
    for (const QxRecordedPolygon& polygon : bed->RecordedPolygons()) keys.insert(polygon.key);
    return keys;
  }

  // Red boxes are compared by their exact code.
  static bool HasRedBox(const CPO_QX* bed, const std::string& code) {
    for (const std::string& box : bed->RedBoxes()) {
      if (box == code) return true;
    }
    return false;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// The body graphic is the article before its first dot, and the complete number is model, dot,
// article. For example 5090.1 uses KORPUS_UNI_GRIFF, so it looks up weiss, weiss and g1 and finds
// GU. Seidengrau_matt forces the upholstery to stoffgrau even where no model row fits, as with
// eiche, which gives ".5080.100".
TEST_F(BedGrelind, NumbersColoursAndUpholsteryFollowThePrefixAndTheFinishes) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* korpus;
    const char* absetzung;
    const char* body;
    const char* complete;
    const char* polster;
    bool undeliverable;
  } cases[] = {
      {"5080.100", "weiss", "eiche", "5080", "G1.5080.100", "leder", false},
      {"5080.100", "seidengrau_matt", "samteiche", "5080", "G5.5080.100", "stoffgrau", true},
      {"5000.1", "seidengrau_matt", "samteiche", "5000", "G5.5000.1", "stoffgrau", true},
      {"5010.1", "seidengrau_matt", "samteiche", "5010", "G5.5010.1", "stoffgrau", false},
      {"5080.100", "seidengrau_matt", "eiche", "5080", ".5080.100", "stoffgrau", false},
      {"5090.1", "weiss", "eiche", "5090", "GU.5090.1", "leder", false},  // carcass twice, handle type
      {"5070.1", "weiss", "eiche", "5070", "GA.5070.1", "leder", false},  // carcass, set-off, handle type
      {"5060.1", "weiss", "eiche", "5060", ".5060.1", "leder", false},    // a search type the bed does not know
      {"5050.1", "weiss", "eiche", "5050", "G1.", "leder", false},        // another article search type
      {"508", "weiss", "eiche", "", "G1.508", "leder", false},            // no prefix: the general search type
  };
  for (const auto& c : cases) {
    const std::string id = std::string(c.article) + " " + c.korpus + "/" + c.absetzung;
    CPO_QX* bed = Bed(c.article);
    // Overrides the fixture's finishes before the Run. The upholstery stays leder unless the
    // carcass prescribes another.
    bed->AddString(kKorpusKey, c.korpus, true);
    bed->AddString(kAbsetzungKey, c.absetzung, true);
    scene.mc().HostRun(bed);
    EXPECT_EQ(KessaChildGraphicName(bed, "10.0"), c.body) << id;
    EXPECT_EQ(KessaChild(bed, "10.0")->GetDim(), (QxPoint{1600, 2000, 450})) << id;
    EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << id;
    EXPECT_EQ(bed->GetStringLocal(kPolsterKey, ""), c.polster) << id;
    // Red box 55 flags colours that cannot be delivered. The same seidengrau/samteiche finishes
    // flag 5080.100 and 5000.1 but not 5010.1.
    EXPECT_EQ(HasRedBox(bed, "55"), c.undeliverable) << id;
  }
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(BedGrelind, TheSingleBedGraphicFollowsTheWidth) {
  const struct {
    const char* article;
    double width;
    const char* suffix;
  } cases[] = {{"5080.100", 999.9, "_EB"}, {"5080.100", 1000, "-"}, {"5040.1", 500, "-"}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed(c.article, {c.width, 2000, 450});
    scene.mc().HostRun(bed);
    // The default "-" stands for an absent suffix as well as a stored "-".
    EXPECT_EQ(bed->F_GS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "-"), c.suffix) << c.article << " " << c.width;
  }
  // A single bed widened to the limit loses the single-bed graphic.
  CPO_QX* bed = Bed("5080.100", {999.9, 2000, 450});
  scene.mc().HostRun(bed);
  // A second Run after widening must remove the suffix it set before, not merely leave it in
  // place.
  bed->SetDimX(1000);
  scene.mc().HostRun(bed);
  EXPECT_EQ(bed->F_GS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "-"), "-");
}

// Each part and position exists only for a nonempty choice. Only the first case, the KASTEN extra
// with the side lighting and without the headboard one, raises red box 56.
TEST_F(BedGrelind, TheBedExtraAndTheChosenLightingsMakeTheirPartsAndPositions) {
  const struct {
    const char* extra;
    const char* side;
    const char* under;
    const char* head;
    bool flagged;
  } cases[] = {
      {"KASTEN", "ja", "", "", true},
      {"", "ja", "ja", "ja", false},
      {"KASTEN", "", "", "ja", false},
  };
  for (const auto& c : cases) {
    const std::string id = std::string(c.extra) + "/" + c.side + "/" + c.under + "/" + c.head;
    CPO_QX* bed = Bed("5080.100");
    bed->AddString(ATTR_STRING_4001192, c.extra, true);
    bed->AddString(ATTR_BED_SIDE_LIGHTING, c.side, true);
    bed->AddString(ATTR_BED_UNDER_LIGHTING, c.under, true);
    bed->AddString(ATTR_4001207, c.head, true);
    scene.mc().HostRun(bed);
    // Gives the expected value for a chosen option and "none", the helpers' result for an absent
    // child, otherwise.
    const auto made = [](const char* chosen, const std::string& value) { return *chosen ? value : "none"; };
    EXPECT_EQ(KessaChildGraphicName(bed, "11.0"), made(c.extra, "5080_KASTEN")) << id;
    // The extra's article is model G1 joined to the BETTZUSATZ row for KASTEN, BK9.
    EXPECT_EQ(KessaChildArticle(bed, "11.1"), made(c.extra, "G1.BK9")) << id;
    EXPECT_EQ(KessaChildGraphicName(bed, "30.1"), made(c.side, "LS1")) << id;
    // Lighting positions order "Z3011." followed by the article from the GRELIND_BETTBELEUCHTUNG
    // row of the prefix 5080.
    EXPECT_EQ(KessaChildArticle(bed, "101.1"), made(c.side, "Z3011.LS1")) << id;
    // The under-bed lighting is not offered for the prefix: chosen anyway, it orders "Z3011." alone.
    EXPECT_EQ(KessaChildGraphicName(bed, "30.2"), made(c.under, "")) << id;
    EXPECT_EQ(KessaChildArticle(bed, "101.2"), made(c.under, "Z3011.")) << id;
    EXPECT_EQ(KessaChildGraphicName(bed, "30.3"), made(c.head, "LK1")) << id;
    EXPECT_EQ(KessaChildArticle(bed, "101.3"), made(c.head, "Z3011.LK1")) << id;
    EXPECT_EQ(HasRedBox(bed, "56"), c.flagged) << id;
    if (*c.extra) {
      const CPO_QX* position = KessaChild(bed, "11.1");
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1) << id;
      // The extra's position leaves the kind unset, so the -1 default comes back. Its sizes are
      // the bed's 1600 x 2000 x 450.
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), -1) << id;
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 1600.0) << id;
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 2000.0) << id;
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 450.0) << id;
    }
    if (*c.head) {
      const CPO_QX* position = KessaChild(bed, "101.3");
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1) << id;
      // The headboard lighting's position sets kind 0 and carries the bed's size as its own
      // dimension rather than as booked sizes.
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0) << id;
      EXPECT_EQ(position->GetDim(), (QxPoint{1600, 2000, 450})) << id;
    }
  }
}

TEST_F(BedGrelind, TheProgramsOffersGiveKeysAndPickPolygons) {
  const struct {
    const char* article;
    std::set<long> offered;
    // Polygon 4000225 appears only where the prefix offers a lighting, as 5080 does and 5090 does
    // not.
    std::set<std::string> polygons;  // besides the lighting's, the extra part's and the bounding cuboid's
  } cases[] = {
      {"5080.100", {ATTR_BED_SIDE_LIGHTING, ATTR_4001207}, {"4000225", "4001165", "4001206", "4001229"}},
      {"5090.1", {}, {"4001165", "4001206", "4001229"}},
  };
  for (const auto& c : cases) {
    CPO_QX* bed = Bed(c.article);
    scene.mc().HostRun(bed);
    for (const long key : {ATTR_BED_SIDE_LIGHTING, ATTR_BED_UNDER_LIGHTING, ATTR_4001207}) {
      // A lighting key is added only where the program has a row for it under the prefix. The
      // under-bed lighting has none, so it is never a key.
      EXPECT_EQ(bed->IfIsKey(key), c.offered.count(key) == 1) << c.article << " " << key;
    }
    // The extra-part key is added for every prefix, whether or not a part is named.
    EXPECT_TRUE(bed->IfIsKey(ATTR_4001206)) << c.article;
    EXPECT_EQ(PolygonKeys(bed), c.polygons) << c.article;
    // Without a named extra part, no 30.4 child is made.
    EXPECT_EQ(KessaChild(bed, "30.4"), nullptr) << c.article;
  }
  // A named extra part is made.
  CPO_QX* bed = Bed("5090.1");
  bed->AddString(ATTR_4001206, "KOPF1", true);
  scene.mc().HostRun(bed);
  EXPECT_EQ(KessaChildGraphicName(bed, "30.4"), "KOPF1");
}

// A positive widening is split between both sides and the raise is added on top. Widen 40 gives x
// from -20 to 1620, raise 25 gives a top at 475. Zero or negative values leave the outline at the
// bed's box.
TEST_F(BedGrelind, TheOutlineIsWidenedAndRaised) {
  const struct {
    double widen;
    double raise;
    QxPoint lower;
    QxPoint upper;
  } cases[] = {
      {40, 25, {-20, 0, 0}, {1620, 2000, 475}},
      {0, 0, {0, 0, 0}, {1600, 2000, 450}},
      {-40, -25, {0, 0, 0}, {1600, 2000, 450}},
  };
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("5080.100");
    bed->AddDouble(ATTR_DOUBLE_10560, c.widen, true);
    bed->AddDouble(ATTR_DOUBLE_10562, c.raise, true);
    scene.mc().HostRun(bed);
    // The print outline is a two-vertex line from the lower to the upper corner.
    const CPolyline& outline = dynamic_cast<CPO_MASTERPO*>(bed)->GetPrintPolyline();
    ASSERT_EQ(outline.GetVertexCount(), 2) << c.widen;
    EXPECT_EQ(outline.Vertices()[0].point, c.lower) << c.widen;
    EXPECT_EQ(outline.Vertices()[1].point, c.upper) << c.widen;
  }
}

TEST_F(BedGrelind, ChildrenTheHostDoesNotGiveArePassedOver) {
  CPO_QX* bed = Bed("5080.100");
  bed->AddString(ATTR_STRING_4001192, "KASTEN", true);
  bed->AddString(ATTR_BED_SIDE_LIGHTING, "ja", true);
  bed->AddString(ATTR_4001207, "ja", true);
  bed->AddString(ATTR_4001206, "KOPF1", true);
  // Refuses the body, the extra's position, the side lighting part, the headboard position and the
  // extra part. Each refusal is skipped while the siblings below are still made.
  for (const auto& [main, sub] : {std::pair{10L, 0L}, {11L, 1L}, {30L, 1L}, {101L, 3L}, {30L, 4L}}) {
    scene.faults().RefuseChild(bed, main, sub);
  }
  scene.mc().HostRun(bed);
  for (const char* refused : {"10.0", "11.1", "30.1", "101.3", "30.4"}) EXPECT_EQ(KessaChild(bed, refused), nullptr);
  EXPECT_EQ(KessaChildGraphicName(bed, "11.0"), "5080_KASTEN");
  EXPECT_EQ(KessaChildArticle(bed, "101.1"), "Z3011.LS1");
  EXPECT_EQ(KessaChildGraphicName(bed, "30.3"), "LK1");
  // The outline is still built although the body was refused.
  EXPECT_EQ(dynamic_cast<CPO_MASTERPO*>(bed)->GetPrintPolyline().GetVertexCount(), 2);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

}  // namespace
