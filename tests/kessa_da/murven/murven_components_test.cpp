// The MURVEN outer side and single carcass, catalogue parts of a MURVEN cabinet: the outer side's surcharge with the
// topmost object's height and the shortening text, none for a complete cabinet or without an article; the single
// carcass's side label, width class and body.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Key of the complete-carcass finish: MC-ctp gives SCHRANK_KOMPLETT_KORPUS the number 624 and
// MC-ausfuehrungen maps 624 to this value, so setting it as a key on the cabinet marks the cabinet
// as complete.
constexpr long kCompleteCarcassKey = 4100624;

// Program MX has no tables at all, so a part in an MX cabinet finds no article and no side label.
// The _global kind BEREICH makes dx_merkmal a range table: a width from 400 to 599 reads B50, one
// from 600 to 700 reads B60.
const std::map<std::string, KessaTables> kData = {
    {"MC",
     {{"MC-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KOMPLETT_KORPUS~~624\n"
       "*~CTP_KESSA_HOEHENKUERZUNG_KUERZUNGSHOEHE_OHNE_AP_D~SYSTEM~~2010\n"},
      {"MC-ausfuehrungen", "624~4100624\n"},
      {"MC-bgap", "4000229~14130~AS16\n4000260~4001001~seite_li\n"},
      {"MC-dx_merkmal", "B50~400~599\nB60~600~700\n"}}},
    {"MX", {}},
    {"_global", {{"tabellenarten", "-dx_merkmal~BEREICH\n"}, {"texte", "kessa-global~Hoehe201Kov4~de~Hoehe 201 cm\n"}}},
};

// Each Part call places a fresh cabinet and keeps it in the cabinet field, so a test can still add
// keys to that cabinet before the run.
class MurvenComponent : public ::testing::Test {
 protected:
  // The library is registered before any object runs; without it HostRun has nothing to evaluate.
  MurvenComponent() { RegisterKessaLibrary(scene.mc()); }

  // A MURVEN cabinet of the program with a part of the type inside.
  CPO_QX* Part(long type, const std::string& program = "MC", double cabinetHeight = 2200) {
    // Every cabinet sits at the origin; its height is a parameter so that the outer side's
    // surcharge can be shown taking the cabinet's height instead of its own.
    cabinet = scene.Place(TYPEID_MURVEN_GA_DREHTUERSCHRANK, "kessa", nullptr, {1000, 600, cabinetHeight});
    cabinet->AddString(ATTR_PROGRAM_CODE, program, true);
    // The part is 2000 high and sits 16 in from the cabinet's left edge.
    return scene.Place(type, "kessa", cabinet, {600, 580, 2000}, {16, 0, 0});
  }

  QxTestScene scene;
  KessaTestData data{kData};
  CPO_QX* cabinet = nullptr;
};

// AS16 comes from the MC-bgap table. The position's height is the cabinet's 2200, not the part's
// 2000, and it carries no text because 2200 is not the 2010 shortening height.
TEST_F(MurvenComponent, TheOuterSideOrdersItsSurchargeWithTheCabinetsHeight) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  CPO_QX* side = Part(TYPEID_JT_MURVEN_AUSSENSEITE);

  scene.mc().HostRun(side);

  const CPO_QX* position = KessaChild(side, "10.0");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "AS16");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 2200);
  EXPECT_TRUE(position->AdditionalTexts().empty());
}

// A cabinet 0.0004 above the 2010 shortening height still counts as being at it, so the position
// takes the German text from the global texte table.
TEST_F(MurvenComponent, TheOuterSideOfACabinetAtTheShorteningHeightCarriesTheText) {
  CPO_QX* side = Part(TYPEID_JT_MURVEN_AUSSENSEITE, "MC", 2010.0004);

  scene.mc().HostRun(side);

  const CPO_QX* position = KessaChild(side, "10.0");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->AdditionalTexts(), std::vector<std::string>{"Hoehe 201 cm"});
}

TEST_F(MurvenComponent, NoOuterSideSurchargeForACompleteCabinetOrWithoutArticle) {
  const struct {
    const char* name;
    const char* program;
    bool complete;
  } cases[] = {{"complete cabinet", "MC", true}, {"no article", "MX", false}};
  for (const auto& c : cases) {
    CPO_QX* side = Part(TYPEID_JT_MURVEN_AUSSENSEITE, c.program);
    if (c.complete) cabinet->AddKey(kCompleteCarcassKey);

    scene.mc().HostRun(side);

    EXPECT_EQ(KessaChild(side, "10.0"), nullptr) << c.name;
    EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << c.name;
  }
}

// When the host creates no surcharge object, no position is left behind and no diagnostic is
// recorded.
TEST_F(MurvenComponent, AnOuterSideSurchargeTheHostDoesNotMakeGetsNoValues) {
  CPO_QX* side = Part(TYPEID_JT_MURVEN_AUSSENSEITE);
  scene.faults().SurchargeReturnsNone(true);

  scene.mc().HostRun(side);

  EXPECT_EQ(KessaChild(side, "10.0"), nullptr);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// The side label comes from the MC-bgap row, and the width of 600 falls in the B60 range. The body
// takes the part's size and sits at the part's own origin, not at its offset of 16, with the
// graphic name taken from ATTR_STRING_14099.
TEST_F(MurvenComponent, TheSingleCarcassTakesItsSideLabelWidthClassAndBody) {
  CPO_QX* carcass = Part(TYPEID_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK);
  carcass->AddString(ATTR_STRING_14099, "KORPUS_600", true);

  scene.mc().HostRun(carcass);

  EXPECT_EQ(carcass->GetStringLocal(ATTR_SIDE_LABEL, ""), "seite_li");
  EXPECT_EQ(carcass->F_GS(FN_KESSA_DX_MERKMAL_S), "B60");
  const CPO_QX* body = KessaChild(carcass, "11.0");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetDim(), (QxPoint{600, 580, 2000}));
  EXPECT_EQ(body->GetPos(), (QxPoint{0, 0, 0}));
  EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "KORPUS_600");
}

// MX has no bgap row, so a label that was already set is neither cleared nor replaced.
TEST_F(MurvenComponent, ASingleCarcassWithoutSideLabelKeepsItsLabel) {
  CPO_QX* carcass = Part(TYPEID_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK, "MX");
  carcass->AddString(ATTR_SIDE_LABEL, "seite_mi", true);

  scene.mc().HostRun(carcass);

  EXPECT_EQ(carcass->GetStringLocal(ATTR_SIDE_LABEL, ""), "seite_mi");
}

}  // namespace
