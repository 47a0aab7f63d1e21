// Object parameters from the product data (size classes, shelf division, bed side) and the damper articles of
// sliding-door wardrobes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/diag/QxFaults.h"

namespace {

// The dimension rows give a class id, the axis and a range. An 800 × 600 × 2000 object falls in
// DX1, DY1 and DZ1, and a width of 1500 would fall in DX2. The ctp rows give shelf division F3 for
// article ART1. The damper rows give the model ZM and "#"-separated articles, under constants
// named from the most specific row down to the plain door-count row. Finish 720 maps to the damper
// attribute 4100720.
const KessaTables kProgramTables = {
    {"P1-lo-dimensions",
     "DX1~DIM_DX~0~1000~0~0\nDX2~DIM_DX~1000.5~3000~0~0\nDZ1~DIM_DZ~0~3000~0~0\nDY1~DIM_DY~0~700~0~0\n"},
    {"P1-ctp",
     "*~CTP_KESSA_FACHAUFTEILUNG_ID_S~ART1~~F3\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~DAEMPFER_HAUPTARTIKEL_SCHWEBETUER_3TRG_ECK_T60_1~ZM~D1#D2#D3\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~DAEMPFER_HAUPTARTIKEL_SCHWEBETUER_2TRG_T60~ZM~T60A\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~DAEMPFER_HAUPTARTIKEL_SCHWEBETUER_2TRG_2~ZM~F2A\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~DAEMPFER_HAUPTARTIKEL_SCHWEBETUER_2TRG~ZM~BASE\n"},
    {"P1-ausfuehrungen", "720~4100720\n"},
    {"P1-q-modellnr", "ZM~ZUBEHOER\n"},
};
// The global table-kind entry for the "-lo-dimensions" suffix.
const KessaTables kGlobalTables = {{"tabellenarten", "-lo-dimensions~ZWEIBEREICHE\n"}};

class LoParameter : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
  }

  // Every object gets program P1 and article ART1, the article the shelf-division row is keyed on.
  CPO_QX* Place(const std::string& id, long type, QxPoint dim = {800, 600, 2000}) {
    CPO_QX* placed = scene.PlaceNamed(id, type, "kessa", nullptr, dim);
    placed->AddString(ATTR_PROGRAM_CODE, "P1", true);
    placed->AddString(ATTR_ARTICLE_NO, "ART1", true);
    return placed;
  }

  // Appends a row holding the GUID to the named neighbour table. The GUID need not name a placed
  // object.
  void AddNeighbour(CPO_QX* object, const char* table, const std::string& guid) {
    object->GetTableContainer().GetOrCreateTable(table).AddRow({guid});
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}, {"_global", kGlobalTables}}};
};

// After the first call the width is set to 1500, which lies in DX2, yet DX stays DX1. The shelf
// division, however, is removed, because ART2 has no row.
TEST_F(LoParameter, SizeClassesAreWrittenOnceAndTheShelfDivisionEveryTime) {
  CPO_QX* object = Place("o1", TYPEID_PO_GLOBAL_REGAL);
  GetKessaUtil()->SetLoParameters(object);
  EXPECT_EQ(object->F_GS(FN_KESSA_LO_DX_ID_S), "DX1");
  EXPECT_EQ(object->F_GS(FN_KESSA_LO_DZ_ID_S), "DZ1");
  EXPECT_EQ(object->F_GS(FN_KESSA_LO_DY_ID_S), "DY1");
  EXPECT_EQ(object->F_GS(CTP_KESSA_FACHAUFTEILUNG_ID_S), "F3");

  object->SetDimX(1500);
  object->AddString(ATTR_ARTICLE_NO, "ART2", true);
  GetKessaUtil()->SetLoParameters(object);
  EXPECT_EQ(object->F_GS(FN_KESSA_LO_DX_ID_S), "DX1");
  EXPECT_FALSE(object->FeatureExistsFeatureLocal(CTP_KESSA_FACHAUFTEILUNG_ID_S));
}

TEST_F(LoParameter, TheBedSideFollowsTheBedNeighbours) {
  // The bed is placed once under the id "bed", which the neighbour tables below refer to by GUID.
  Place("bed", TYPEID_PO_GLOBAL_BETT);
  const struct {
    const char* name;
    long type;
    std::optional<std::string> before;
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::optional<std::string> expected;
  } cases[] = {
      {"chest alone", TYPEID_PO_GLOBAL_KOMMODE, std::nullopt, {}, {}, "L"},
      {"chest with a bed on its left", TYPEID_PO_GLOBAL_KOMMODE, std::nullopt, {"bed"}, {}, "R"},
      {"chest with a bed on its right", TYPEID_PO_GLOBAL_KOMMODE, std::nullopt, {}, {"bed"}, "L"},
      {"chest between two beds", TYPEID_PO_GLOBAL_KOMMODE, std::nullopt, {"bed"}, {"bed"}, "L"},
      {"shelf keeps its side", TYPEID_PO_GLOBAL_REGAL, "R", {"gone"}, {}, "R"},
      {"shelf without side", TYPEID_PO_GLOBAL_REGAL, std::nullopt, {}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case places its own object, named after the case, so neighbour rows don't pile up
    // across cases.
    CPO_QX* object = Place(c.name, c.type);
    if (c.before) object->F_SS(FN_KESSA_BETT_ANBAUPOSITION_S, *c.before);
    for (const std::string& guid : c.left) AddNeighbour(object, "Nachbarn_Links", guid);
    for (const std::string& guid : c.right) AddNeighbour(object, "Nachbarn_Rechts", guid);
    GetKessaUtil()->SetLoParameters(object);
    if (c.expected) {
      EXPECT_EQ(object->F_GS(FN_KESSA_BETT_ANBAUPOSITION_S), *c.expected);
    } else {
      EXPECT_FALSE(object->FeatureExistsFeatureLocal(FN_KESSA_BETT_ANBAUPOSITION_S));
    }
  }
}

// The fixture reuses the scene, tables and Place of LoParameter.
class Daempfer : public LoParameter {
 protected:
  // A three-door corner sliding-door wardrobe of depth variant T60 with the damper finish "1".
  CPO_QX* PlaceWardrobe(const std::string& id, long type = TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK) {
    CPO_QX* wardrobe = Place(id, type, {2400, 650, 2200});
    // Three doors, the CFT value, depth class T60 and finish "1" together meet the row that lists
    // D1#D2#D3.
    wardrobe->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 3);
    wardrobe->F_SS(QX_CFT, "5_L");
    wardrobe->F_SS(FN_KESSA_LO_DX_ID_S, "T60");
    wardrobe->AddString(4100720, "1", true);
    return wardrobe;
  }

  // The damper positions of the last calls: article and sub key of each recorded surcharge.
  std::vector<std::vector<std::string>> Surcharges() const {
    std::vector<std::vector<std::string>> surcharges;
    // The recorder keeps every ErzeugeAufpreis call until it is reset, which is why the fallback
    // test resets it for each case.
    for (const QxRecordedCall& call : QxRecorder::Get().CallsNamed("ErzeugeAufpreis")) surcharges.push_back(call.args);
    return surcharges;
  }
};

TEST_F(Daempfer, OrdersOnePositionPerArticleOfTheMostSpecificRow) {
  CPO_QX* wardrobe = PlaceWardrobe("w1");
  GetKessaUtil()->AufpreisDaempferArtikel(wardrobe);

  ASSERT_EQ(Surcharges().size(), 3u);
  for (long i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The arguments per call are the wardrobe id, "ZM." plus the article, the fixed key 3453456
    // and the sub key 4355657 + i, then "0", "1", "false", "" and "true". For i = 2 that is ZM.D3
    // at 4355659.
    EXPECT_EQ(Surcharges()[i], (std::vector<std::string>{"w1", "ZM.D" + std::to_string(i + 1), "3453456",
                                                         std::to_string(4355657 + i), "0", "1", "false", "", "true"}));
    // The position is found under the GUID "w1/3453456.<sub key>", matching the surcharge
    // arguments above.
    const CPO_QX* position = scene.mc().SearchLObyGuid("w1/3453456." + std::to_string(4355657 + i));
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, 0), 1);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 0.0);
  }
}

// With two doors and the CFT cleared, depth T60 wins over finish 2 (T60A). Without a depth, finish
// 2 picks F2A. Depth T70 with finish 3 meets neither and falls back to BASE.
TEST_F(Daempfer, FallsBackFromDepthAndFinishToTheDoorCountRow) {
  const struct {
    const char* name;
    const char* depth;
    const char* finish;
    const char* article;
  } cases[] = {
      {"depth row", "T60", "2", "ZM.T60A"},
      {"finish row without depth", "", "2", "ZM.F2A"},
      {"door-count row", "T70", "3", "ZM.BASE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QxRecorder::Get().Reset();
    CPO_QX* wardrobe = PlaceWardrobe(c.name);
    wardrobe->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 2);
    wardrobe->F_SS(QX_CFT, "");
    wardrobe->F_SS(FN_KESSA_LO_DX_ID_S, c.depth);
    wardrobe->AddString(4100720, c.finish, true);
    GetKessaUtil()->AufpreisDaempferArtikel(wardrobe);
    ASSERT_EQ(Surcharges().size(), 1u);
    EXPECT_EQ(Surcharges()[0][1], c.article);
  }
}

TEST_F(Daempfer, OrdersNothingWithoutDoorCountDamperOrForOtherPieces) {
  const struct {
    const char* name;
    long type;
    void (*change)(CPO_QX*);
  } cases[] = {
      {"no door count", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK,
       [](CPO_QX* w) { w->FeatureDelFeature(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L); }},
      {"hinged-door wardrobe", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, [](CPO_QX*) {}},
      {"preferred article", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK,
       [](CPO_QX* w) { w->F_SL(FN_KESSA_VORZUGSARTIKEL_L, 1); }},
      {"preferred combination", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK,
       [](CPO_QX* w) { w->AddString(ATTR_PREFERRED_COMBINATION_ID, "VZ1", true); }},
      {"damper 0", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, [](CPO_QX* w) { w->AddString(4100720, "0", true); }},
      {"damper 10", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, [](CPO_QX* w) { w->AddString(4100720, "10", true); }},
      {"no damper", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, [](CPO_QX* w) { w->DelString(4100720); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* wardrobe = PlaceWardrobe(c.name, c.type);
    // The change runs after PlaceWardrobe, so it overrides or removes one of its settings.
    c.change(wardrobe);
    GetKessaUtil()->AufpreisDaempferArtikel(wardrobe);
    EXPECT_TRUE(Surcharges().empty());
  }
}

TEST_F(Daempfer, APositionTheHostDoesNotGiveIsSkipped) {
  // The surcharge call is still recorded three times, but with no position returned none is added
  // under the wardrobe.
  scene.faults().SurchargeReturnsNone(true);
  CPO_QX* wardrobe = PlaceWardrobe("w1");
  GetKessaUtil()->AufpreisDaempferArtikel(wardrobe);
  EXPECT_EQ(Surcharges().size(), 3u);
  EXPECT_EQ(wardrobe->GetChildCount(), 0);
}

}  // namespace
