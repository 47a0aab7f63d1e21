// Shortening surcharges of base-and-attachment cabinets: width, depth, height, bevels under a roof slope, mirror
// fronts, the top-shelf colour exchange and the reduced height of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/geometry/QxRoof.h"

namespace {

// Rows are matched by construction type QAGE or by SYSTEM. The SYSTEM row 2010 is the reduced
// height, at which the QAGE_Kov4_ODZ row's KDZ201 replaces KDZ. M77 is the model number of every
// P1 position. Finish number 501 maps to key 4100501, whose "spiegel" value the tests use as a
// mirror front finish.
const std::map<std::string, KessaTables> kData = {
    {"P1",
     {{"P1-ctp",
       "*~CTP_KESSA_HOEHENKUERZUNG_KUERZUNGSHOEHE_OHNE_AP_D~SYSTEM~~2010\n"
       "*~CTP_KESSA_KUERZUNG_AUFPREIS_DX_S~QAGE~~KDX\n"
       "*~CTP_KESSA_KUERZUNG_AUFPREIS_DY_S~QAGE~~KDY\n"
       "*~CTP_KESSA_KUERZUNG_AUFPREIS_DZ_S~QAGE~~KDZ\n"
       "*~CTP_KESSA_KUERZUNG_AUFPREIS_DZ_S~QAGE_Kov4_ODZ~~KDZ201\n"
       "*~CTP_KESSA_KUERZUNG_ABSCHRAEGUNG_AUFPREIS_SEITLICH_S~QAGE~~KAS\n"
       "*~CTP_KESSA_KUERZUNG_ABSCHRAEGUNG_AUFPREIS_HINTEN_S~QAGE~~KAH\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SYSTEM~~M77\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~AUFPREIS_SPIEGEL_DX~~SPDX\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~OBERBODENFARBE_AUSTAUSCH~~OBT\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~OBERBODENFARBE_AUSTAUSCH_GRENZWERT~~1800\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~KUERZUNG_VARIABEL_DX~VAR1~1\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"},
      {"P1-ausfuehrungen", "501~4100501\n"}}},
    // A program without the mirror and top-shelf surcharge articles and without its own custom-make model number.
    {"P2",
     {{"P2-ctp",
       "*~CTP_KESSA_KUERZUNG_AUFPREIS_DX_S~QAGE~~KDX\n"
       "*~CTP_KESSA_KUERZUNG_AUFPREIS_DZ_S~QAGE~~KDZ\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~OBERBODENFARBE_AUSTAUSCH_GRENZWERT~~1800\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"},
      {"P2-ausfuehrungen", "501~4100501\n"}}},
    {"_global", {{"texte", "kessa-global~Hoehe201Kov4~de~Hoehe 201 cm\n"}}},
};

// kSide and kBack become roof type 2 with low point 8 and 4; kFlatLeft becomes type 3 with low
// point 8.
enum class Roof { kNone, kSide, kBack, kFlatLeft };

// One case of the table test. positions is the exact set expected, so any extra surcharge fails
// the case.
struct Case {
  const char* name;
  QxPoint dim;
  std::set<KessaPosition> positions;
  Roof roof = Roof::kNone;
  long mirrorFronts = -1;  // hinged-door fronts of a mirror front finish; -1: no fronts, plain finish
  // Article number; VAR1 is listed in P1-ctp as width-variable.
  const char* article = "A1";
  const char* formType = "";
  // Glass-frame doors placed besides the hinged-door fronts.
  long glassFrameDoors = 0;
};

class ShorteningSurcharges : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops the test with the first table error, since every expectation depends on the loaded
    // tables.
    ASSERT_TRUE(data.errors().empty()) << data.errors().front();
    RegisterKessaLibrary(scene.mc());
  }

  // A cabinet of construction type "QAGE" whose maximum size is 1000 x 600 x 2200, each in its own place (the host
  // knows a fixed roof answer by the object's placement).
  CPO_QX* Cabinet(const std::string& id, QxPoint dim) {
    // Each call moves the next cabinet 2000 along x. Roof answers are fixed by placement, so
    // cabinets must not share a spot.
    CPO_QX* cabinet = scene.PlaceNamed(id, CLASS_PLAIN_VOLUME, "_global", nullptr, dim, {2000.0 * placed++, 0, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "P1", true);
    // Deviations are measured against these maxima. For example, 900 wide against 1000 orders the
    // width surcharge, while 2200 high orders none.
    cabinet->AddDouble(ATTR_DIM_X_MAX, 1000, true);
    cabinet->AddDouble(ATTR_DIM_Y_MAX, 600, true);
    cabinet->AddDouble(ATTR_DIM_Z_MAX, 2200, true);
    // Construction type QAGE picks the QAGE rows of the program's ctp table.
    cabinet->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QAGE");
    return cabinet;
  }

  CPO_QX* Door(CPO_QX* cabinet, long kind) {
    CPO_QX* door = scene.Place(CLASS_PLAIN_VOLUME, "_global", cabinet, {500, 20, 2000});
    // The key decides whether the child counts as a hinged-door front or a glass-frame door.
    door->AddKey(kind);
    return door;
  }

  void Slope(CPO_QX* cabinet, Roof roof) {
    // kNone fixes no roof answer at all.
    if (roof == Roof::kNone) return;
    QxFixedRoofAnswer answer;
    answer.type = roof == Roof::kFlatLeft ? 3 : 2;
    answer.lowPointType = roof == Roof::kBack ? 4 : 8;
    QxFixRoofAnswer(scene.mc(), cabinet, answer);
  }

  QxTestScene scene;
  KessaTestData data{kData};
  // Counter behind Cabinet's x offsets.
  int placed = 0;
};

TEST_F(ShorteningSurcharges, EachDeviationOrdersItsSurchargeByConstructionType) {
  const Case cases[] = {
      {"at its maximum size", {1000, 600, 2200}, {}},
      {"narrower", {900, 600, 2200}, {{"74334.200", "M77.KDX", 1}}},
      {"narrower with two mirror fronts",
       {900, 600, 2200},
       {{"74334.200", "M77.KDX", 1}, {"74339.200", "M77.SPDX", 2}},
       Roof::kNone,
       2},
      // Mirror fronts are counted among the hinged-door fronts only, and priced also when none is counted.
      {"narrower with a mirror finish and no fronts",
       {900, 600, 2200},
       {{"74334.200", "M77.KDX", 1}, {"74339.200", "M77.SPDX", 0}},
       Roof::kNone,
       0},
      {"narrower with a mirror front and two glass-frame doors",
       {900, 600, 2200},
       {{"74334.200", "M77.KDX", 1}, {"74339.200", "M77.SPDX", 1}},
       Roof::kNone,
       1,
       "A1",
       "",
       2},
      {"narrower, of a width-variable article", {900, 600, 2200}, {}, Roof::kNone, 2, "VAR1"},
      {"shallower", {1000, 500, 2200}, {{"74335.200", "M77.KDY", 1}}},
      {"lower", {1000, 600, 2000}, {{"74336.200", "M77.KDZ", 1}}},
      {"lower than the top-shelf limit", {1000, 600, 1700}, {{"74336.200", "M77.KDZ", 1}, {"1709.1447", "M77.OBT", 1}}},
      {"at the reduced height", {1000, 600, 2010}, {{"74336.200", "M77.KDZ201", 1}}},
      {"lower under a side slope", {1000, 600, 1700}, {{"74337.200", "M77.KAS", 1}}, Roof::kSide},
      {"lower under a back slope", {1000, 600, 1700}, {{"74338.200", "M77.KAH", 1}}, Roof::kBack},
      {"lower under a roof of type 3 falling left", {1000, 600, 1700}, {{"74336.200", "M77.KDZ", 1}}, Roof::kFlatLeft},
  };
  // Gives each cabinet its own id: "c0", "c1" and so on.
  int n = 0;
  for (const Case& c : cases) {
    CPO_QX* cabinet = Cabinet("c" + std::to_string(n++), c.dim);
    cabinet->AddString(ATTR_ARTICLE_NO, c.article, true);
    // The mirror finish is set even with zero fronts, so the mirror surcharge is still ordered,
    // with quantity 0.
    if (c.mirrorFronts >= 0) cabinet->AddString(4100501, "spiegel", true);
    // With mirrorFronts -1 the loop places no front.
    for (long i = 0; i < c.mirrorFronts; ++i) Door(cabinet, TYPEID_SCH_FRONT_DT);
    for (long i = 0; i < c.glassFrameDoors; ++i) Door(cabinet, TYPEID_JT_GRELIND_GLASRAHMENTUER);
    Slope(cabinet, c.roof);

    GetKessaUtil()->SetMurvenKuerzungsaufpreise(cabinet);

    // Positions are compared as sets, so their order does not matter.
    EXPECT_EQ(KessaPositions(cabinet), c.positions) << c.name;
    // The height mark follows the 74336.200 position, whether it is priced as KDZ or, at 2010, as
    // KDZ201. Bevels under a slope leave the mark at 0.
    const bool heightPriced = std::any_of(c.positions.begin(), c.positions.end(),
                                          [](const KessaPosition& p) { return std::get<0>(p) == "74336.200"; });
    EXPECT_EQ(cabinet->F_GL(FN_KESSA_MURVEN_HK_L, 0, 0, false, false), heightPriced ? 1 : 0) << c.name;
    // Only the side slope sets the front bevel surcharge flag.
    EXPECT_EQ(cabinet->F_GL(FN_KESSA_ABSCHR_FRONTAUFPR_D, 0, 0, false, false), c.roof == Roof::kSide ? 1 : 0) << c.name;
    // The suffix is set exactly when OBT is ordered. That happens at 1700 without a roof, but not
    // at 1700 under any of the three roofs.
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_SOANF_GLOBAL_OBERBODENSUFFIX_S, "", 0, false, false),
              KessaPositions(cabinet).count({"1709.1447", "M77.OBT", 1}) != 0 ? "_BODENTAUSCH" : "")
        << c.name;
    // None of these cases raises a red box.
    EXPECT_TRUE(cabinet->RedBoxes().empty()) << c.name;
  }
}

// The mirror surcharge and the top-shelf colour exchange are ordered whenever their situation holds, also when the
// program names no surcharge article for them.
TEST_F(ShorteningSurcharges, MirrorAndTopShelfSurchargesAreOrderedWithoutTheirArticle) {
  CPO_QX* mirrored = Cabinet("m", {900, 600, 2200});
  mirrored->AddString(ATTR_PROGRAM_CODE, "P2", true);
  mirrored->AddString(4100501, "spiegel", true);
  Door(mirrored, TYPEID_SCH_FRONT_DT);
  GetKessaUtil()->SetMurvenKuerzungsaufpreise(mirrored);
  // One hinged door gives the mirror position quantity 1.
  EXPECT_EQ(KessaPositions(mirrored),
            (std::set<KessaPosition>{{"74334.200", "A0010.KDX", 1}, {"74339.200", "A0010.", 1}}));

  CPO_QX* lowered = Cabinet("l", {1000, 600, 1700});
  lowered->AddString(ATTR_PROGRAM_CODE, "P2", true);
  GetKessaUtil()->SetMurvenKuerzungsaufpreise(lowered);
  // 1700 is below P2's limit of 1800, so the top-shelf position is ordered here as well.
  EXPECT_EQ(KessaPositions(lowered),
            (std::set<KessaPosition>{{"74336.200", "A0010.KDZ", 1}, {"1709.1447", "A0010.", 1}}));
  // The suffix follows the top-shelf position even without its article.
  EXPECT_EQ(lowered->F_GS(FN_KESSA_SOANF_GLOBAL_OBERBODENSUFFIX_S, "", 0, false, false), "_BODENTAUSCH");
}

TEST_F(ShorteningSurcharges, TheReducedHeightMarksTheCabinetAndAddsItsOrderText) {
  // 2010 equals P1's SYSTEM row for the reduced height; 2000 lies below it.
  CPO_QX* reduced = Cabinet("reduced", {1000, 600, 2010});
  CPO_QX* lower = Cabinet("lower", {1000, 600, 2000});

  GetKessaUtil()->SetMurvenKuerzungsaufpreise(reduced);
  GetKessaUtil()->SetMurvenKuerzungsaufpreise(lower);

  EXPECT_EQ(reduced->F_GS(FN_KESSA_HOEHENKUERZUNG_KENNZEICHNUNG_S, "", 0, false, false), "_HOA201");
  // The text comes from the global texte row Hoehe201Kov4.
  EXPECT_EQ(reduced->AdditionalTexts(), std::vector<std::string>{"Hoehe 201 cm"});
  EXPECT_FALSE(lower->FeatureExistsFeatureLocal(FN_KESSA_HOEHENKUERZUNG_KENNZEICHNUNG_S));
  EXPECT_TRUE(lower->AdditionalTexts().empty());
  for (const CPO_QX* cabinet : {reduced, lower}) {
    // Every position of either cabinet is of kind 0.
    for (const CPO_QX* child : cabinet->Children()) EXPECT_EQ(child->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  }
}

TEST_F(ShorteningSurcharges, ABackBevelOnACornerFormIsOrderedAndFlagged) {
  // Under a back slope, form types 2 and 6 are flagged and 1 is not. The cabinet is at full size,
  // so only the bevel is ordered.
  for (const char* formType : {"2", "6", "1"}) {
    CPO_QX* cabinet = Cabinet(std::string("c") + formType, {1000, 600, 2200});
    cabinet->F_SS(QX_CFT, formType);
    Slope(cabinet, Roof::kBack);

    GetKessaUtil()->SetMurvenKuerzungsaufpreise(cabinet);

    EXPECT_EQ(KessaPositions(cabinet), (std::set<KessaPosition>{{"74338.200", "M77.KAH", 1}})) << formType;
    EXPECT_EQ(cabinet->RedBoxes(), std::string(formType) == "1" ? std::vector<std::string>{}
                                                                : std::vector<std::string>{"abschraegungUngueltig"})
        << formType;
  }
}

TEST_F(ShorteningSurcharges, TheDoorCountIsTheLargerOfHingedAndGlassFrameDoorsOnEveryPass) {
  CPO_QX* cabinet = Cabinet("c", {1000, 600, 2200});
  Door(cabinet, TYPEID_SCH_FRONT_DT);
  // One hinged door and three glass-frame doors give a count of max(1, 3) = 3.
  for (int i = 0; i < 3; ++i) Door(cabinet, TYPEID_JT_GRELIND_GLASRAHMENTUER);
  GetKessaUtil()->SetMurvenKuerzungsaufpreise(cabinet);
  EXPECT_EQ(cabinet->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, -1, 0, false, false), 3);

  // Iterates over a copy, because deleting a child changes the list it came from.
  for (CPO_QX* door : std::vector<CPO_QX*>(cabinet->Children())) {
    if (door->IfIsKey(TYPEID_JT_GRELIND_GLASRAHMENTUER)) scene.mc().DeleteObject(door);
  }
  // The second pass counts the remaining door again instead of keeping 3.
  GetKessaUtil()->SetMurvenKuerzungsaufpreise(cabinet);
  EXPECT_EQ(cabinet->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, -1, 0, false, false), 1);
}

}  // namespace
