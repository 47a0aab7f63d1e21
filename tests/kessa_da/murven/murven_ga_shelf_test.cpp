// The MURVEN base-and-attachment shelf unit between cabinets: its free sides and flush crown as the host's side rays
// find them, the features the cabinet on its left reads for its crown suffix, the crown surcharge with its red boxes,
// and the row model numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// These keys carry the carcass finish and the crown type. The ctp rows activate numbers 500 and
// 703, which the execution table maps to these keys.
constexpr long kCarcassKey = 4100500;
constexpr long kCrownKey = 4100703;

// KOVARELIN is the default search type and T1 uses TYP_USED. Each surcharge row is keyed by crown
// plus suffix, the suffix being either the article (R1) or the construction type (RT). The KRM
// row's code is also the shortest cut of 600.
const std::map<std::string, KessaTables> kData = {
    {"MR",
     {{"MR-ctp",
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KOVARELIN\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KOVARELIN\n"
       "T1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~TYP_USED\n"
       "T1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~TYP_USED\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~DREHTUER_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KRANZTYP~~703\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~REGAL_KRANZ_NICHT_AUSWERTEN~kranz_n~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~KRANZ_KUERZUNG_MIN_DX~KRM~600\n"},
      {"MR-ausfuehrungen", "500~4100500\n703~4100703\n"},
      {"MR-q-modellnr", "MR1~weiss~weiss\nMT1~KORPUS~weiss\nMC1~*~weiss\n"},
      {"MR-aufpreise",
       "KRA~kranz_1_R1~1~3000~1~3000\nKR1~kranz_1_RT~1~3000~1~3000\nKB1~kranz_bel_RT~1~3000~1~3000\n"
       "KN1~kranz_n_RT~1~3000~1~3000\nKRM~kranz_m_RT~1~3000~1~3000\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

// Where a cabinet stands beside the shelf: none, flush with its front, or 20 mm out in front of it.
enum class Beside { kNone, kFlush, kForward };

// The cabinet fields hold only the last shelf's neighbours, because each call to Shelf replaces
// them.
class MurvenGaShelf : public ::testing::Test {
 protected:
  MurvenGaShelf() { RegisterKessaLibrary(scene.mc()); }

  // A 500 x 400 x 2000 shelf of construction type RT with the cabinets beside it, each setup in its own place.
  CPO_QX* Shelf(Beside left, Beside right, const std::string& crown = "kranz_1", const std::string& article = "R2",
                double width = 500) {
    // The first shelf stands at 10000, the next at 20000, and so on, so setups never meet.
    const double x = 10000.0 * ++placed;
    CPO_QX* shelf = scene.Place(TYPEID_MURVEN_GA_REGAL, "kessa", nullptr, {width, 400, 2000}, {x, 0, 0});
    shelf->AddString(ATTR_PROGRAM_CODE, "MR", true);
    shelf->AddString(ATTR_ARTICLE_NO, article, true);
    shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "RT");
    shelf->AddString(kCarcassKey, "weiss", true);
    shelf->AddString(kCrownKey, crown, true);
    // The left cabinet, 1000 wide, ends at the shelf's left side, and the right one starts at x +
    // width. A forward cabinet stands at y = -20.
    leftCabinet = Cabinet(left, x - 1000);
    rightCabinet = Cabinet(right, x + width);
    return shelf;
  }

  CPO_QX* Cabinet(Beside beside, double x) {
    if (beside == Beside::kNone) return nullptr;
    CPO_QX* cabinet = scene.Place(TYPEID_MURVEN_GA_DREHTUERSCHRANK, "kessa", nullptr, {1000, 600, 2000},
                                  {x, beside == Beside::kForward ? -20.0 : 0.0, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "MR", true);
    return cabinet;
  }

  static long Count(const CPO_QX* object, const std::string& code) {
    // Counts the red box entries equal to `code`; 0 when there are none.
    return std::count(object->RedBoxes().begin(), object->RedBoxes().end(), code);
  }

  QxTestScene scene;
  KessaTestData data{kData};
  int placed = 0;
  CPO_QX* leftCabinet = nullptr;
  CPO_QX* rightCabinet = nullptr;
};

// The free-side values read as 1 for a free left side plus 2 for a free right side: none 3, left
// only 2, right only 1, both 0.
TEST_F(MurvenGaShelf, FreeSidesAndFlushCrownFollowTheCabinetsBesideIt) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    Beside left;
    Beside right;
    long free;
    long leftFlush;
    long rightFlush;
    bool noReturnRight;
    // Only flush cabinets on both sides give the connecting crown suffix. A side with no cabinet
    // still counts as flush.
    const char* suffix;
  } cases[] = {
      {Beside::kFlush, Beside::kNone, 2, 1, 1, true, ""},
      {Beside::kForward, Beside::kNone, 2, 0, 1, false, ""},
      {Beside::kFlush, Beside::kFlush, 0, 1, 1, false, "_ANSCHLUSS_BUENDIG_RECHTS"},
      {Beside::kNone, Beside::kForward, 1, 1, 0, false, ""},
      {Beside::kNone, Beside::kNone, 3, 1, 1, false, ""},
  };
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf(c.left, c.right);

    scene.mc().HostRun(shelf);

    // The case's index in the table, printed with each failure.
    const int id = static_cast<int>(&c - cases);
    EXPECT_EQ(shelf->F_GL(FN_KESSA_REGAL_FREIE_SEITEN_L, -1), c.free) << id;
    EXPECT_EQ(shelf->F_GL(FN_KESSA_REGAL_FRONT_BUENDIG_LINKS, -1), c.leftFlush) << id;
    EXPECT_EQ(shelf->F_GL(FN_KESSA_REGAL_FRONT_BUENDIG_RECHTS, -1), c.rightFlush) << id;
    // Only a flush left cabinet with nothing on the right sets this feature.
    EXPECT_EQ(shelf->FeatureExistsFeatureLocal(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L), c.noReturnRight) << id;
    if (c.noReturnRight) {
      EXPECT_EQ(shelf->F_GL(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L, 0), 1) << id;
    }
    EXPECT_EQ(shelf->F_GS(FN_KESSA_KRANZ_SUFFIX_S, "-"), c.suffix) << id;
    EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << id;
  }
}

TEST_F(MurvenGaShelf, TheCabinetOnTheLeftOfAFlushShelfConnectsItsCrown) {
  for (const Beside left : {Beside::kFlush, Beside::kForward}) {
    CPO_QX* shelf = Shelf(left, Beside::kNone);

    // The shelf runs first, so its flush features exist when the cabinet on its left reads them.
    scene.mc().HostRun(shelf);
    scene.mc().HostRun(leftCabinet);

    EXPECT_EQ(leftCabinet->F_GS(FN_KESSA_KRANZ_SUFFIX_S, "-"),
              left == Beside::kFlush ? "_ANSCHLUSS_BUENDIG_RECHTS" : "");
  }
}

TEST_F(MurvenGaShelf, ALitCrownNeedsFlushCabinetsOnBothSides) {
  const struct {
    Beside left;
    Beside right;
    // The number of RegalKranzBel red boxes expected. Any side that is not flush gives one box,
    // and the crown child is still added.
    long flagged;
  } cases[] = {
      {Beside::kFlush, Beside::kFlush, 0},
      {Beside::kFlush, Beside::kNone, 1},
      {Beside::kForward, Beside::kFlush, 1},
  };
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf(c.left, c.right, "kranz_bel");

    scene.mc().HostRun(shelf);

    EXPECT_EQ(Count(shelf, "RegalKranzBel"), c.flagged) << static_cast<int>(&c - cases);
    EXPECT_NE(KessaChild(shelf, "743535.553"), nullptr);
  }
}

TEST_F(MurvenGaShelf, ACrownTheProgramLeavesUnevaluatedCountsOnlyWhenFlushOnASide) {
  const struct {
    Beside left;
    Beside right;
    // With kranz_n set to 1 in the ctp table, the crown counts only when a side is flush. An empty
    // right side counts as flush, so the third case is ordered.
    bool ordered;
  } cases[] = {
      {Beside::kForward, Beside::kForward, false},
      {Beside::kFlush, Beside::kForward, true},
      {Beside::kForward, Beside::kNone, true},
  };
  for (const auto& c : cases) {
    CPO_QX* shelf = Shelf(c.left, c.right, "kranz_n");

    scene.mc().HostRun(shelf);

    EXPECT_EQ(KessaChild(shelf, "743535.553") != nullptr, c.ordered) << static_cast<int>(&c - cases);
  }
}

TEST_F(MurvenGaShelf, TheCrownArticleOfTheArticleWinsOverTheConstructionType) {
  // R1 finds its own kranz_1_R1 row (KRA). R2 has no row of its own and falls back to the
  // construction type's kranz_1_RT row (KR1).
  for (const char* article : {"R1", "R2"}) {
    CPO_QX* shelf = Shelf(Beside::kNone, Beside::kNone, "kranz_1", article);

    scene.mc().HostRun(shelf);

    const CPO_QX* crown = KessaChild(shelf, "743535.553");
    ASSERT_NE(crown, nullptr) << article;
    EXPECT_EQ(crown->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""),
              std::string("MC1.") + (article[1] == '1' ? "KRA" : "KR1"));
  }
}

TEST_F(MurvenGaShelf, AShelfNarrowerThanTheCrownsShortestCutIsFlagged) {
  // KRM's shortest cut is 600. The check is strict, so a 500-wide shelf is flagged and a 600-wide
  // one is not.
  for (const double width : {500.0, 600.0}) {
    CPO_QX* shelf = Shelf(Beside::kNone, Beside::kNone, "kranz_m", "R2", width);

    scene.mc().HostRun(shelf);

    EXPECT_EQ(Count(shelf, "kranzKuerzungUngueltig"), width < 600 ? 1 : 0) << width;
  }
}

// R_201 is searched by the default KOVARELIN type and keeps only R in its complete number. T1 is
// searched by TYP_USED, which also sets the base model number MT1.
TEST_F(MurvenGaShelf, TheRowNumbersFollowTheSearchTypes) {
  CPO_QX* kovarelin = Shelf(Beside::kNone, Beside::kNone, "kranz_1", "R_201");
  CPO_QX* typUsed = Shelf(Beside::kNone, Beside::kNone, "kranz_1", "T1");

  scene.mc().HostRun(kovarelin);
  scene.mc().HostRun(typUsed);

  EXPECT_EQ(kovarelin->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MR1.R");
  EXPECT_EQ(kovarelin->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S, "-"), "MR1");
  EXPECT_EQ(kovarelin->F_GS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S, "-"), "");
  EXPECT_EQ(typUsed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MT1.T1");
  EXPECT_EQ(typUsed->F_GS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S, "-"), "MT1");
  ASSERT_NE(KessaChild(kovarelin, "13.123"), nullptr);
  EXPECT_EQ(KessaChild(kovarelin, "13.123")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "RT");
  EXPECT_EQ(KessaChild(kovarelin, "1272.125"), nullptr);
}

TEST_F(MurvenGaShelf, AShelfWithoutModelNumberGetsMarkerNineAndNoCrown) {
  CPO_QX* shelf = Shelf(Beside::kNone, Beside::kNone);
  // No model row lists kiefer, so no model number is found.
  shelf->AddString(kCarcassKey, "kiefer", true);

  scene.mc().HostRun(shelf);

  const CPO_QX* marker = KessaChild(shelf, "1272.125");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
  // The marker is 20 deeper than the shelf (400 + 20) and starts 20 in front of it.
  EXPECT_EQ(marker->GetDim(), (QxPoint{500, 420, 2000}));
  EXPECT_EQ(marker->GetPos(), (QxPoint{0, -20, 0}));
  EXPECT_EQ(KessaChild(shelf, "743535.553"), nullptr);
}

}  // namespace
