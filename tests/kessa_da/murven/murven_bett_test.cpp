// The MURVEN bed's Run: the article-number prefix naming the body, the single-bed suffix, the search types with the
// type-id sub-row winning, the model and article numbers, the marker of a bed without model number, the custom-make
// position, the offered options with the bed extra, night table and lighting, the plinth side of a single bed and the
// preferred combination with its two-run grace.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

constexpr long kKorpusKey = 4100600;
constexpr long kAbsetzungKey = 4100601;
constexpr long kPolsterKey = 4100602;
constexpr long kFussKey = 4100603;
constexpr long kVzKorpusKey = 4100610;

// Program MB: model type KORPUS and article type NEUTRAL for every bed; the article E1 asks DUVA under the bed's type
// id, K3 asks K3W2 for both; X1 has no search type at all; H1 to H3 and B12345_1 to _5 have model or article types of
// their own. Beds narrower than 1000 are single beds.
const std::map<std::string, KessaTables> kData = {
    {"MN", {}},
    {"MB",
     {{"MB-ctp",
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~NEUTRAL\n"
       "E1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~4000218~DUVA\n"
       "E1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~4000218~DUVA\n"
       "K3W~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "K3W~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "X1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~\n"
       "X1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~\n"
       "H1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~HOMPEL\n"
       "H2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KIMP\n"
       "H3~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~FRONT\n"
       "B12345_1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT\n"
       "B12345_2~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_GRIFF\n"
       "B12345_3~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~HOMPEL\n"
       "B12345_4~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KALVET\n"
       "B12345_5~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~WOPH\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KORPUS~~600\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_ABSETZUNG~~601\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_POLSTER~~602\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_FUSS~~603\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~VZ_KORPUS~~610\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~GRENZWERT_DX_EINZELBETT~~1000\n"
       "L0~CTP_KESSA_INFOKONSTANTE_D~GRENZWERT_DX_EINZELBETT~~0\n"
       "L5~CTP_KESSA_INFOKONSTANTE_D~GRENZWERT_DX_EINZELBETT~~0.0005\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~VZ_KOPFTEIL_AUSFUEHRUNG_FEST~VZ7~leder\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~B100~BETTSCHUBKASTEN_1~SK1\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~B100~NACHTTISCH~NT\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~B100~KASTEN~BK9\n"},
      {"MB-ausfuehrungen", "600~4100600\n601~4100601\n602~4100602\n603~4100603\n610~4100610\n"},
      {"MB-ap", "K3W~QX_AUSFBIT~600\nB100~QX_AUSFBIT~600#602\n"},
      {"MB-q-modellnr", "MD~weiss~weiss\nM3~weiss~uni~griff_chrom\nMZ~KASTEN~weiss\nLM~BETTZUSATZ~weiss\nMK~weiss~\n"},
      {"MB-q-artnr", "AP~E1~\n"}}},
};

class MurvenBett : public ::testing::Test {
 protected:
  MurvenBett() { RegisterKessaLibrary(scene.mc()); }

  CPO_QX* Bed(const std::string& article, double width = 1800, const std::string& id = "") {
    CPO_QX* bed = id.empty() ? scene.Place(TYPEID_MURVEN_BETT, "kessa", nullptr, {width, 2100, 900})
                             : scene.PlaceNamed(id, TYPEID_MURVEN_BETT, "kessa", nullptr, {width, 2100, 900});
    bed->AddString(ATTR_PROGRAM_CODE, "MB", true);
    bed->AddString(ATTR_ARTICLE_NO, article, true);
    bed->AddString(kKorpusKey, "weiss", true);
    return bed;
  }

  static std::string BodyName(const CPO_QX* bed) {
    const CPO_QX* body = KessaChild(bed, "10.0");
    return body != nullptr ? body->GetStringLocal(ATTR_GRAPHIC_NAME, "-") : "none";
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(MurvenBett, ThePrefixNamesTheBodyAndTheNumbersFollowTheSearchTypes) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* typeCode5;
    const char* body;
    const char* complete;
  } cases[] = {
      // Model type KORPUS, article type NEUTRAL: the global article number.
      {"B12345_7", "", "B123", "MK.B12345_7"},
      {"B12345_7", "ARTNRVOLL", "B12345_7", "MK.B12345_7"},
      {"B10", "", "B10", "MK.B10"},
      // DUVA under the type-id sub-row wins over KORPUS; its article query passes the own number and the upholstery.
      {"E1", "", "E1", "MD.AP"},
      // K3W2 without the front and foot keys: "uni" and "griff_chrom"; an empty article answer keeps the own number.
      {"K3W", "", "K3W", "M3.K3W"},
  };
  for (const auto& c : cases) {
    CPO_QX* bed = Bed(c.article);
    bed->AddString(ATTR_TYPE_CODE_5, c.typeCode5, true);
    scene.mc().HostRun(bed);
    const std::string id = std::string(c.article) + "/" + c.typeCode5;
    EXPECT_EQ(BodyName(bed), c.body) << id;
    EXPECT_EQ(KessaChild(bed, "10.0")->GetDim(), (QxPoint{1800, 2100, 900})) << id;
    EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), c.complete) << id;
    EXPECT_EQ(KessaChild(bed, "1272.125"), nullptr) << id;
    EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << id;
  }
}

// Each model search type that asks by the carcass alone, and each article search type that takes the global article
// number, beside a type of neither list.
TEST_F(MurvenBett, EveryCarcassModelTypeAndEveryGlobalArticleTypeIsRead) {
  const struct {
    const char* article;
    const char* complete;
  } cases[] = {
      {"H1", "MK.H1"},
      {"H2", "MK.H2"},
      {"H3", ".H3"},
      {"B12345_1", "MK.B12345_1"},
      {"B12345_2", "MK.B12345_2"},
      {"B12345_3", "MK.B12345_3"},
      {"B12345_4", "MK.B12345_4"},
      {"B12345_7", "MK.B12345_7"},
      {"B12345_5", "MK.B123"},
  };
  for (const auto& c : cases) {
    CPO_QX* bed = Bed(c.article);
    scene.mc().HostRun(bed);
    EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), c.complete) << c.article;
  }
}

TEST_F(MurvenBett, WithoutSearchTypeTheBedIsMarkedAndKeepsItsPrefix) {
  CPO_QX* bed = Bed("X1");
  scene.mc().HostRun(bed);
  EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), ".X1");
  const CPO_QX* marker = KessaChild(bed, "1272.125");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
  EXPECT_EQ(marker->GetDim(), (QxPoint{1800, 2100, 900}));
}

TEST_F(MurvenBett, AMarkerTheHostRefusesEndsTheRun) {
  CPO_QX* bed = Bed("X1");
  scene.faults().RefuseChild(bed, 1272, 125);
  CPO_QX* part = scene.Place(TYPEID_JT_PAVISK_BETTKOPFTEIL, "kessa", bed, {1800, 100, 500});
  scene.mc().HostRun(bed);
  EXPECT_FALSE(bed->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO));
  EXPECT_FALSE(bed->IfIsKey(KEY_4002021));
  EXPECT_EQ(part->RunCounterGetCount(), 0);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(MurvenBett, ChildrenTheHostDoesNotGiveArePassedOver) {
  CPO_QX* bed = Bed("B100");
  bed->AddString(ATTR_TYPE_CODE_1, "21", true);
  bed->AddString(ATTR_STRING_4001192, "KASTEN", true);
  for (const auto& [main, sub] : {std::pair{10L, 0L}, {10452L, 3L}, {11L, 1L}})
    scene.faults().RefuseChild(bed, main, sub);
  scene.mc().HostRun(bed);
  EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MK.B100");
  EXPECT_EQ(KessaChild(bed, "10.0"), nullptr);
  EXPECT_NE(KessaChild(bed, "11.0"), nullptr);
  EXPECT_TRUE(bed->IfIsKey(KEY_4002021));
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(MurvenBett, OnlyABedNarrowerThanTheLimitIsASingleBed) {
  const struct {
    const char* program;
    const char* article;
    double width;
    bool single;
  } cases[] = {
      {"MB", "B100", 999, true},    // limit 1000
      {"MB", "B100", 1000, false},  // equal to the limit
      {"MB", "L0", 500, false},     // limit 0
      {"MB", "L5", 500, false},     // limit within 0.001 of zero
      {"MN", "B100", 500, false},   // no limit
  };
  for (const auto& c : cases) {
    CPO_QX* bed = Bed(c.article, c.width);
    bed->AddString(ATTR_PROGRAM_CODE, c.program, true);
    bed->F_SS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "_EB");
    scene.mc().HostRun(bed);
    const std::string id = std::string(c.program) + "/" + c.article + "/" + std::to_string(c.width);
    EXPECT_EQ(bed->F_GS(FN_KESSA_BETTGRAFIK_SUFFIX_S, "-"), c.single ? "_EB" : "-") << id;
    EXPECT_EQ(bed->IfIsKey(KEY_4002018), c.single) << id;
  }
}

TEST_F(MurvenBett, TypeCodeOneMakesTheCustomMakePositionWhileItIsSet) {
  const struct {
    const char* typeCode1;
    const char* typeCode2;
    const char* article;  // null: no position
    double depth;
  } cases[] = {{"21", "", "A0010.940P", 210.0}, {"21", "SPEZ.1", "SPEZ.1", 210.0}, {"", "SPEZ.1", nullptr, 0.0}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("B100");
    bed->AddString(ATTR_TYPE_CODE_1, c.typeCode1, true);
    bed->AddString(ATTR_TYPE_CODE_2, c.typeCode2, true);
    scene.mc().HostRun(bed);
    const CPO_QX* position = KessaChild(bed, "10452.3");
    ASSERT_EQ(position != nullptr, c.article != nullptr) << c.typeCode1 << "/" << c.typeCode2;
    if (position == nullptr) continue;
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.article);
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), c.depth);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 0.0);

    bed->AddString(ATTR_TYPE_CODE_1, "", true);
    scene.mc().HostRun(bed);
    EXPECT_EQ(KessaChild(bed, "10452.3"), nullptr) << "the deselected custom make stays";
  }
}

TEST_F(MurvenBett, OptionsBedExtraNightTableAndLightingBookTheirPositions) {
  CPO_QX* bed = Bed("B100");
  bed->AddString(ATTR_STRING_4001192, "KASTEN", true);
  bed->AddString(ATTR_NIGHT_TABLE, "NT5", true);
  bed->AddString(ATTR_BED_MODEL_1, "LT", true);
  scene.mc().HostRun(bed);

  EXPECT_TRUE(bed->IfIsKey(KEY_4001226));
  EXPECT_FALSE(bed->IfIsKey(KEY_4001227));
  EXPECT_TRUE(bed->IfIsKey(ATTR_NIGHT_TABLE));
  EXPECT_FALSE(bed->IfIsKey(ATTR_BED_MODEL_1));
  // The complete article number keeps the model number of the bed; the positions after the bed extra take its model.
  EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MK.B100");
  const struct {
    const char* part;
    const char* name;
    const char* position;
    const char* article;
  } children[] = {{"11.0", "B100_KASTEN", "11.1", "MZ.BK9"},
                  {"123543.3453", "NT5", "13451.234", "MZ.NT5"},
                  {"123543.3448", "B100_LT", "13451.736", "LM.LT"}};
  for (const auto& c : children) {
    const CPO_QX* part = KessaChild(bed, c.part);
    const CPO_QX* position = KessaChild(bed, c.position);
    ASSERT_NE(part, nullptr) << c.part;
    ASSERT_NE(position, nullptr) << c.position;
    EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.name);
    EXPECT_EQ(part->GetDim(), (QxPoint{1800, 2100, 900}));
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.article);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 2100);
  }
  EXPECT_EQ(KessaChild(bed, "11.1")->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "BK9");
  EXPECT_EQ(KessaChild(bed, "11.1")->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  EXPECT_EQ(KessaChild(bed, "13451.234")->TempLongs().count(ATTR_POS_KIND), 0u);
}

TEST_F(MurvenBett, ASingleBedTurnsItsPlinthOncePerRequestADoubleBedHasNone) {
  CPO_QX* single = Bed("B100", 900);
  for (const char* expected : {"_R", "-"}) {
    single->AddLong(ATTR_LONG_4001154, 1, true);
    scene.mc().HostRun(single);
    EXPECT_EQ(single->F_GS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "-"), expected);
    EXPECT_FALSE(single->ExistsLongLocal(ATTR_LONG_4001154));
    EXPECT_TRUE(single->IfIsKey(KEY_4002018));
  }
  scene.mc().HostRun(single);
  EXPECT_EQ(single->F_GS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "-"), "-") << "no request, no turn";

  CPO_QX* twin = Bed("B100", 1800);
  twin->F_SS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "_R");
  twin->AddKey(KEY_4002018);
  twin->AddLong(ATTR_LONG_4001154, 1, true);
  scene.mc().HostRun(twin);
  EXPECT_FALSE(twin->FeatureExistsFeatureLocal(FN_KESSA_BETTSOCKEL_RICHTUNG_S));
  EXPECT_FALSE(twin->IfIsKey(KEY_4002018));
}

class MurvenBettVorzug : public MurvenBett {
 protected:
  // A combination object listing the bed and, with a differing model, a second member.
  CPO_QX* Combination(CPO_QX* bed, bool differing) {
    CPO_QX* combination = scene.PlaceNamed("vz", CLASS_30012);
    combination->AddString(ATTR_ARTICLE_NO, "V1", true);
    combination->AddString(2000, bed->GetGUID(), true);
    if (differing) {
      CPO_QX* other = scene.PlaceNamed("other", CLASS_PLAIN_VOLUME);
      other->AddKey(KEY_4002021);
      other->AddString(ATTR_COMPLETE_ARTICLE_NO, "XX.1", true);
      combination->AddString(2001, other->GetGUID(), true);
    }
    bed->AddString(ATTR_LINKED_GUID, combination->GetGUID(), true);
    // The combination's carcass finish is the bed's, so the bed keeps its model number.
    bed->AddString(kVzKorpusKey, "weiss", true);
    return combination;
  }

  size_t Dissolved() const { return QxRecorder::Get().CallsNamed("VzDelete").size(); }
};

TEST_F(MurvenBettVorzug, AValidCombinationGetsItsNumberAndHeaderTheBedItsFinishes) {
  CPO_QX* bed = Bed("B100", 1800, "bed");
  bed->AddLong(ATTR_PREFERRED_COMBINATION_FLAG, 1, true);
  bed->AddString(ATTR_PREFERRED_COMBINATION_ID, "VZ7", true);
  bed->AddString(kPolsterKey, "stoff", true);
  CPO_QX* combination = Combination(bed, false);
  bed->AddString(kVzKorpusKey, "eiche", true);

  scene.mc().HostRun(bed);

  EXPECT_EQ(combination->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MK.V1");
  EXPECT_EQ(combination->AdditionalTexts(), (std::vector<std::string>{"### VORZUGSKOMBINATION, BESTEHEND AUS: ###"}));
  EXPECT_FALSE(bed->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG));
  // The bed carries the carcass and upholstery keys of its article, not the front and foot keys.
  EXPECT_EQ(bed->GetStringLocal(kKorpusKey, ""), "eiche");
  EXPECT_FALSE(bed->ExistsStringLocal(kAbsetzungKey));
  EXPECT_FALSE(bed->ExistsStringLocal(kFussKey));
  EXPECT_EQ(bed->GetStringLocal(kPolsterKey, ""), "leder");
  EXPECT_EQ(Dissolved(), 0u);
}

TEST_F(MurvenBettVorzug, AnInvalidCombinationIsDissolvedOnTheSecondRunInARow) {
  const struct {
    const char* name;
    bool missing;  // the GUID names no object
  } cases[] = {{"differing members", false}, {"no combination object", true}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("B100");
    if (c.missing) {
      bed->AddString(ATTR_LINKED_GUID, "no-such-object", true);
    } else {
      Combination(bed, true);
    }
    const size_t before = Dissolved();
    scene.mc().HostRun(bed);
    EXPECT_EQ(bed->GetLongLocal(ATTR_PREFERRED_COMBINATION_FLAG, 0), 1) << c.name;
    EXPECT_EQ(Dissolved(), before) << c.name;
    scene.mc().HostRun(bed);
    EXPECT_FALSE(bed->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG)) << c.name;
    EXPECT_EQ(Dissolved(), before + 1) << c.name;
    EXPECT_TRUE(bed->IfIsKey(KEY_4002021)) << c.name;
    EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << c.name;
    if (!c.missing) scene.mc().DeleteObject(scene.mc().SearchLObyGuid("vz", -1));
  }
}

}  // namespace
