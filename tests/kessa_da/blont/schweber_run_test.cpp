// The BLONT sliding-door wardrobe's evaluation: body name and model tag by the article, the preset door-design code,
// the shelf surcharge code, the lighting request, the z position and the refused children that end the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Program SW has a default search type and two more for the article prefixes AB and AB_C_D; the
// cases below show which model row each one picks (MK, MF, MM).
const BlontRows kRows = {
    {"SW",
     {{"-ctp",
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_ABSETZUNG\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~AB~FENNIK\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~AB_C_D~MELTRAVON\n"},
      {"-q-modellnr", "MF~weiss~eiche~chrom\nMK~weiss~eiche~abs1\nMM~weiss\n"}}},
};

class BlontWardrobeRun : public BlontCabinetScene {
 protected:
  BlontWardrobeRun() : BlontCabinetScene(kRows) {}

  // Each call places a new 2000 x 650 x 2200 wardrobe w1, w2, ..., 3000 further along x, so that
  // cases never overlap.
  CPO_QX* Next() {
    ++n_;
    return Wardrobe("w" + std::to_string(n_), "SW", {2000, 650, 2200}, {3000.0 * n_, 0, 0});
  }

 private:
  int n_ = 0;
};

// The body graphic is the article up to its first underscore unless a construction type names it.
// The longer matching prefix picks the model tag, so AB_C_D takes MM over AB's MF, and ZZ falls to
// the default MK.
TEST_F(BlontWardrobeRun, TheArticleNamesTheBodyAndTheMostSpecificModelTagWins) {
  const struct {
    const char* article;
    const char* construction;  // "" for none
    const char* body;
    const char* complete;
  } cases[] = {
      {"ZZ", "", "ZZ", "MK.ZZ"},
      {"AB_X", "", "AB", "MF.AB"},
      {"AB_C_D", "", "AB", "MM.AB"},
      {"AB_C_D", "KT", "KT", "MM.AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " " + c.construction);
    CPO_QX* wardrobe = Next();
    wardrobe->AddString(ATTR_ARTICLE_NO, c.article, true);
    // The construction type renames only the body; the complete number keeps the article's body
    // name AB.
    if (*c.construction != '\0') wardrobe->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.construction);
    Evaluate(wardrobe);
    EXPECT_EQ(Graphic(wardrobe, "10.0"), c.body);
    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
  }
}

// A code already present (2) is kept over the preset 4b, and an empty code takes the preset. With
// neither, the attribute is not written.
TEST_F(BlontWardrobeRun, APresetDoorDesignCodeFillsOnlyAnEmptyCode) {
  const struct {
    const char* present;  // "" for none
    const char* preset;   // "" for no feature
    const char* after;
  } cases[] = {
      {"2", "4b", "2"},
      {"", "4b", "4b"},
      {"", "", "<none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.present) + "/" + c.preset);
    CPO_QX* wardrobe = Next();
    if (*c.present != '\0') wardrobe->AddString(ATTR_STRING_10580, c.present, true);
    if (*c.preset != '\0') wardrobe->F_SS(FN_KESSA_ZUSATZINFO0_INIT_S, c.preset);
    Evaluate(wardrobe);
    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_STRING_10580, "<none>"), c.after);
  }
}

// The cases give the code as 100 plus the missing shelves: 5 - 4 = 1 gives 101 and 6 - 4 = 2 gives
// 102. No shortfall deletes it.
TEST_F(BlontWardrobeRun, TheMissingSurchargeShelvesGiveTheShelfCode) {
  const struct {
    long target;
    long actual;
    long code;  // -1 for deleted
  } cases[] = {{5, 4, 101}, {6, 4, 102}, {4, 4, -1}, {3, 4, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + "/" + std::to_string(c.actual));
    CPO_QX* wardrobe = Next();
    // A preset code of 101, so that deletion in the last two cases is visible.
    wardrobe->AddLong(ATTR_SHELF_SURCHARGE_CODE, 101, true);
    wardrobe->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, c.target);
    wardrobe->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, c.actual);
    Evaluate(wardrobe);
    EXPECT_EQ(wardrobe->GetLongLocal(ATTR_SHELF_SURCHARGE_CODE, -1), c.code);
  }
}

TEST_F(BlontWardrobeRun, TheLightingRequestIsAppliedOnceAndTheWardrobeStandsOnTheFloor) {
  const struct {
    long request;
    bool lit;  // the lighting below is switched on afterwards
  } cases[] = {{-1, false}, {1, true}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    CPO_QX* wardrobe = Next();
    // Raised to 300 to show that the run puts the wardrobe back on the floor at z = 0.
    wardrobe->SetPosZ(300.0);
    CPO_QX* lighting = scene.Place(TYPEID_EIGENSCH_INNENBELEUCHTUNG, "kessa", wardrobe, {100, 100, 100});
    lighting->AddString(ATTR_STRING_4001005, "1", true);
    if (c.request != 0) wardrobe->AddLong(ATTR_LONG_4001181, c.request, true);
    Evaluate(wardrobe);
    EXPECT_EQ(lighting->ExistsStringLocal(ATTR_STRING_4001005), c.lit);
    EXPECT_FALSE(wardrobe->ExistsLongLocal(ATTR_LONG_4001181));
    EXPECT_EQ(wardrobe->GetPos().z, 0.0);
  }
}

// Refusing the body (10, 0) or either outer object (160, 0 and 160, 1) stops the run before it
// writes 10757, the two-point outline and the front's child 15.0. No diagnostics are recorded
// either way.
TEST_F(BlontWardrobeRun, ARefusedBodyOrOuterObjectEndsTheRun) {
  const struct {
    const char* refused;
    long main;
    long sub;
    bool completed;  // 10757, the outline and the children's evaluation
  } cases[] = {
      {"nothing", 0, 0, true},
      {"body", 10, 0, false},
      {"outer left", 160, 0, false},
      {"outer right", 160, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    CPO_QX* wardrobe = Next();
    // The front's child 15.0 appears only when the run reaches the children's evaluation.
    CPO_QX* front = scene.Place(TYPEID_FENNIK_SCHWEBERFRONT, "kessa", wardrobe, {1000, 20, 2100});
    if (c.main != 0) scene.faults().RefuseChild(wardrobe, c.main, c.sub);
    Evaluate(wardrobe);
    EXPECT_EQ(wardrobe->ExistsDoubleLocal(ATTR_OFFSET_10757), c.completed);
    EXPECT_EQ(static_cast<CPO_MASTERPO*>(wardrobe)->GetPrintPolyline().Vertices().size(), c.completed ? 2u : 0u);
    EXPECT_EQ(KessaChild(front, "15.0") != nullptr, c.completed);
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}

}  // namespace
