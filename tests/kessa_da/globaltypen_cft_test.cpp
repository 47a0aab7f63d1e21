// Form-type and hinge situations of a cross-line cabinet beside its row neighbours, and the TipOn flag under a side
// roof slope.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

using RedBoxes = std::vector<std::string>;

// Program P1 maps finish 702 to key 4100702 and lists "stange" as a handle that collides sideways.
// The global text table supplies the TipOn line that a sloped cabinet adds to its texts.
const std::map<std::string, KessaTables> kData = {
    {"P1",
     {{"P1-ausfuehrungen", "702~4100702\n"},
      {"P1-ctp", "*~CTP_KESSA_INFOKONSTANTE_L~GRIFF_KOLLISION_SEITLICH~stange~1\n"}}},
    {"_global", {{"texte", "kessa-global~GriffTipOnDachschraege~de~TipOn unter Dachschraege\n"}}},
};

class FormTypeSituations : public ::testing::Test {
 protected:
  // The streamed message is only built when the assertion fails, that is, when at least one error
  // exists.
  void SetUp() override { ASSERT_TRUE(data.errors().empty()) << data.errors().front(); }

  // A cabinet at x of the form type; hinge is its saved hinge side. Each call places it in a row of its own.
  CPO_QX* Cabinet(double x, const char* formType, const char* hinge, long doors) {
    // Each cabinet is 600 x 600 x 2000 and goes into its own row at y = 2000 * rows. Cabinets
    // therefore never touch by geometry, and neighbourhood comes only from the tables that Beside
    // writes.
    CPO_QX* cabinet = scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {600, 600, 2000}, {x, 2000.0 * rows++, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "P1", true);
    cabinet->F_SS(QX_CFT, formType);
    cabinet->AddString(ATTR_HINGE_SIDE_SAVED, hinge, true);
    cabinet->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, doors);
    // The door count is set twice: as a number, and as the type string (1 gives "DREHTUER_1TRG",
    // any other count gives "DREHTUER_2TRG").
    cabinet->F_SS(FN_KESSA_SOANF_GLOBAL_TYP_S, doors == 1 ? "DREHTUER_1TRG" : "DREHTUER_2TRG");
    return cabinet;
  }

  // The argument order matters: the first argument becomes the left neighbour. Each cabinet's
  // table holds the other's GUID, on the right side for the first and on the left side for the
  // second.
  static void Beside(CPO_QX* left, CPO_QX* right) {
    left->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({right->GetGUID()});
    right->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Links").AddRow({left->GetGUID()});
  }

  QxTestScene scene;
  KessaTestData data{kData};
  int rows = 0;
};

// A single-door cabinet gets the "anbauReduktionGriffanschlag" red box when a form-type-6
// neighbour sits on the side opposite its hinge and that neighbour's far side is the deeper one.
// Equal depths (600/600), or a neighbour on the hinge side, give nothing.
TEST_F(FormTypeSituations, ASingleDoorCabinetsHandleMustNotStopAtADeeperFormType6Side) {
  struct Case {
    const char* name;
    const char* hinge;
    bool neighbourLeft;
    double cl, cr;
    RedBoxes redBoxes;
  };
  const Case cases[] = {
      {"hinged right, left neighbour deeper at its left", "R", true, 600, 400, {"anbauReduktionGriffanschlag"}},
      {"hinged right, left neighbour equally deep", "R", true, 600, 600, {}},
      {"hinged left, right neighbour deeper at its right", "L", false, 400, 600, {"anbauReduktionGriffanschlag"}},
      {"hinged left, left neighbour deeper at its left", "L", true, 600, 400, {}},
  };
  for (const Case& c : cases) {
    CPO_QX* cabinet = Cabinet(0, "", c.hinge, 1);
    // The neighbour stands at ±600, the cabinet's width, so the two abut. QX_CFT_CL and QX_CFT_CR
    // hold its depths at its own left and right.
    CPO_QX* neighbour = Cabinet(c.neighbourLeft ? -600 : 600, "6", "", 2);
    neighbour->F_SD(QX_CFT_CL, c.cl);
    neighbour->F_SD(QX_CFT_CR, c.cr);
    c.neighbourLeft ? Beside(neighbour, cabinet) : Beside(cabinet, neighbour);

    // Only the cabinet is evaluated; the neighbour just supplies its values.
    GetKessaUtil()->GlobaltypenSondersituationenCFT(cabinet);

    EXPECT_EQ(cabinet->RedBoxes(), c.redBoxes) << c.name;
  }
}

// The roof attribute 8 puts a single-door cabinet under a side slope. It then carries the TipOn
// flag and the text, while its left neighbour gets only the "anbauTiponDachschraege" red box and
// no flag of its own.
TEST_F(FormTypeSituations, ACabinetUnderASideSlopeCarriesTheTipOnFlagForItsNeighbours) {
  CPO_QX* sloped = Cabinet(600, "", "R", 1);
  sloped->AddLong(ATTR_ROOF_31001, 8, true);
  CPO_QX* cabinet = Cabinet(0, "", "L", 1);
  Beside(cabinet, sloped);

  // The sloped cabinet is evaluated first, so its flag is in place when its neighbour is checked.
  GetKessaUtil()->GlobaltypenSondersituationenCFT(sloped);
  GetKessaUtil()->GlobaltypenSondersituationenCFT(cabinet);

  EXPECT_EQ(sloped->F_GL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 0, 0, false, false), 1);
  EXPECT_EQ(sloped->AdditionalTexts(), std::vector<std::string>{"TipOn unter Dachschraege"});
  EXPECT_TRUE(sloped->RedBoxes().empty());
  EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L));
  EXPECT_EQ(cabinet->RedBoxes(), RedBoxes{"anbauTiponDachschraege"});

  // Out from under the slope the flag goes; a cabinet with a form type keeps its flag untouched.
  sloped->AddLong(ATTR_ROOF_31001, 0, true);
  GetKessaUtil()->GlobaltypenSondersituationenCFT(sloped);
  EXPECT_FALSE(sloped->FeatureExistsFeatureLocal(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L));
  // A form-type "2" cabinet not under a slope keeps the flag set on it beforehand.
  CPO_QX* corner = Cabinet(3000, "2", "L", 2);
  corner->F_SL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 1);
  GetKessaUtil()->GlobaltypenSondersituationenCFT(corner);
  EXPECT_EQ(corner->F_GL(FN_KESSA_GRIFF_TIPON_DACHSCHRAEGE_L, 0, 0, false, false), 1);
}

// A single-door 45° corner cabinet (form type "2") with the sideways-colliding handle "stange"
// gets the red box when its neighbour on the handle side is hinged towards it. The "knopf" handle,
// two doors, or a neighbour hinged the same way clear the red box.
TEST_F(FormTypeSituations, A45DegreeCornerCabinetsHandleCollidesWithTheNeighbourHingedTowardsIt) {
  struct Case {
    const char* name;
    long doors;
    const char* handle;
    const char* hinge;
    bool neighbourLeft;
    const char* neighbourHinge;
    RedBoxes redBoxes;
  };
  const Case cases[] = {
      {"hinged right, left neighbour hinged left", 1, "stange", "R", true, "L", {"anbauEckschrank45Griffanschlag"}},
      {"hinged left, right neighbour hinged right", 1, "stange", "L", false, "R", {"anbauEckschrank45Griffanschlag"}},
      {"hinged right, left neighbour hinged right", 1, "stange", "R", true, "R", {}},
      {"a handle without collision", 1, "knopf", "R", true, "L", {}},
      {"two doors", 2, "stange", "R", true, "L", {}},
  };
  for (const Case& c : cases) {
    CPO_QX* corner = Cabinet(0, "2", c.hinge, c.doors);
    // The handle finish goes under 4100702, the key that P1's finish table gives to property 702.
    corner->AddString(4100702, c.handle, true);
    CPO_QX* neighbour = Cabinet(c.neighbourLeft ? -600 : 600, "", c.neighbourHinge, 1);
    c.neighbourLeft ? Beside(neighbour, corner) : Beside(corner, neighbour);

    GetKessaUtil()->GlobaltypenSondersituationenCFT(corner);

    EXPECT_EQ(corner->RedBoxes(), c.redBoxes) << c.name;
  }
}

// A two-door 160° corner cabinet (form type "1") gets a red box naming the side of a single-door
// neighbour hinged towards it. On the left the box goes when the corner cabinet is the base
// element "G"; on the right it goes when the neighbour is. Two doors or form type 6 on the
// neighbour also remove it.
TEST_F(FormTypeSituations, A160DegreeCornerCabinetBesideASingleDoorHingedTowardsIt) {
  struct Case {
    const char* name;
    bool neighbourLeft;
    const char* neighbourHinge;
    long neighbourDoors;
    const char* neighbourFormType;
    const char* ownRole;
    const char* neighbourRole;
    RedBoxes redBoxes;
  };
  const Case cases[] = {
      {"left, hinged left", true, "L", 1, "", "", "", {"Eckschrank160GradAnschlagLinks"}},
      {"left, the corner cabinet is the base element", true, "L", 1, "", "G", "", {}},
      {"left, the neighbour is the base element", true, "L", 1, "", "", "G", {"Eckschrank160GradAnschlagLinks"}},
      {"left, two doors", true, "L", 2, "", "", "", {}},
      {"left, form type 6", true, "L", 1, "6", "", "", {}},
      {"right, hinged right", false, "R", 1, "", "", "", {"Eckschrank160GradAnschlagRechts"}},
      {"right, the neighbour is the base element", false, "R", 1, "", "", "G", {}},
      {"right, the corner cabinet is the base element",
       false,
       "R",
       1,
       "",
       "G",
       "",
       {"Eckschrank160GradAnschlagRechts"}},
      {"right, hinged left", false, "L", 1, "", "", "", {}},
  };
  for (const Case& c : cases) {
    CPO_QX* corner = Cabinet(0, "1", "L", 2);
    // The role is written even when it is empty, so every case stores the attribute.
    corner->AddString(ATTR_GA_ROLE, c.ownRole, true);
    CPO_QX* neighbour = Cabinet(c.neighbourLeft ? -600 : 600, c.neighbourFormType, c.neighbourHinge, c.neighbourDoors);
    neighbour->AddString(ATTR_GA_ROLE, c.neighbourRole, true);
    c.neighbourLeft ? Beside(neighbour, corner) : Beside(corner, neighbour);

    GetKessaUtil()->GlobaltypenSondersituationenCFT(corner);

    EXPECT_EQ(corner->RedBoxes(), c.redBoxes) << c.name;
  }
}

}  // namespace
