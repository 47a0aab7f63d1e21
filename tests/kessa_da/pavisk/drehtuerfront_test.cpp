// The hinged-door front of a PAVISK element: an ordinary door with body and door position, a combination front with
// its graphic and position, the right door of a "100" pair giving up its front kind, the search types, the checks
// and where a refused child ends the door's evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PaviskScene.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Door article rows shared by both programs; the first field, TA1, is the article part the
// ordinary-door tests expect after the model, as in "TM.TA1".
const std::string kDoorRows = "TA1~DREHTUER_T1~glatt~weiss\n";
// TMK is listed before TM, and the first test expects TMK only when the carcass is eiche, so the
// carcass-specific row must win over the plain one whenever both could match.
const std::string kDoorModels = "TMK~weiss_eiche~glatt\nTM~weiss~glatt\n";

// Table rows per program, then per table name. PV carries the combination-front models and
// constants. PD has only the door rows, one KA50 article and the plain door models, with no
// KOMBIFRONT model rows.
const PaviskRows kRows = {
    {"PV",
     {{"-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_L~KOMBIFRONT_FRONTAUSF_GESPERRTV1~glas~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~GRIFFAUSF_GRIFFSTANGE~stange~1\n"},
      {"-q-artnr", kDoorRows + "KA100~DREHTUER_KOMBI_100_T1~spiegel\nKA50~DREHTUER_KOMBI_50_T1~spiegel\n" +
                       "KAV~DREHTUER_KOMBI_100_T1V1~glas\n"},
      {"-q-modellnr", kDoorModels + "SM~spiegel~SCHWEBETUER\nGM~glas~SCHWEBETUER\nKM50~~KOMBIFRONT_50\n" +
                          "KM100~~KOMBIFRONT_100\nKG100~glas~KOMBIFRONT_100\nKGE100~glas_eiche~KOMBIFRONT_100\n"}}},
    {"PD", {{"-q-artnr", kDoorRows + "KA50~DREHTUER_KOMBI_50_T1~spiegel\n"}, {"-q-modellnr", kDoorModels}}},
};

class PaviskDoor : public PaviskScene {
 protected:
  PaviskDoor() : PaviskScene(kRows) {}

  // Each call bumps placed, so units are named u1, u2, … and stand 5000 apart on x. A loop inside
  // one test therefore gets a fresh, separate unit on every pass.
  CPO_QX* Unit(const std::string& program = "PV") {
    CPO_QX* unit =
        Element("u" + std::to_string(++placed), "DREHTUER", "100", {1000, 600, 2200}, {5000.0 * placed, 0, 0}, program);
    // Door type glatt and colour weiss are the finish values that the TA1 row and the TM/TMK
    // models carry.
    unit->AddString(PaviskFinishKey(kDoorType), "glatt", true);
    unit->AddString(PaviskFinishKey(kDoorColour), "weiss", true);
    return unit;
  }

  CPO_QX* Door(CPO_QX* unit, const std::string& hinge, const std::string& frontKind, double x = 0) {
    // The GUID suffix is the unit's child count before this door is added, so the first door of u1
    // is "u1-0" and the second "u1-1".
    CPO_QX* door =
        Component(TYPEID_JT_PAVISK_DREHTUERFRONT, unit, unit->GetGUID() + "-" + std::to_string(unit->GetChildCount()),
                  hinge, {500, 20, 2000}, {x, -20, 100});
    // An empty frontKind leaves ATTR_FRONT_KIND unset, which is what makes the door an ordinary
    // door rather than a combination front.
    if (!frontKind.empty()) door->AddString(ATTR_FRONT_KIND, frontKind, true);
    return door;
  }

  // Whether the door's handle (placed by Handle) was run.
  bool ChildrenRan(const CPO_QX* door) {
    const std::vector<std::string> runs = CallsNamed("CPO_JT::Run");
    // Exactly one run is required: a refused evaluation gives zero, and a repeated run would also
    // fail.
    return std::count(runs.begin(), runs.end(), door->GetGUID() + "-g") == 1;
  }

  CPO_QX* Handle(CPO_QX* door) {
    // The "-g" suffix is the id that ChildrenRan looks for among the recorded runs.
    return Component(TYPEID_JT_PAVISK_DREHTUERFRONT_GRIFF, door, door->GetGUID() + "-g", "R", {20, 20, 200});
  }

  int placed = 0;
};

TEST_F(PaviskDoor, AnOrdinaryDoorDrawsItsBodyAndOrdersTheDoor) {
  for (const char* carcass : {"weiss", "eiche"}) {
    SCOPED_TRACE(carcass);
    CPO_QX* unit = Unit();
    unit->AddString(PaviskFinishKey(kCarcass), carcass, true);
    CPO_QX* door = Door(unit, "L", "");
    // With QX_CFT set, the door must not get KEY_WITHOUT_CFT; the next test sets none and expects
    // the key.
    door->F_SS(QX_CFT, "1");
    Handle(door);

    Evaluate(door);

    EXPECT_EQ(Graphic(door, "10.0"), "Drehtuer_glatt_L");
    // The carcass-specific model wins over the plain one.
    const std::string model = carcass == std::string("eiche") ? "TMK" : "TM";
    EXPECT_EQ(KessaPositions(door), (std::set<KessaPosition>{{"102.12131", model + ".TA1", 1}}));
    const CPO_QX* position = KessaChild(door, "102.12131");
    EXPECT_EQ(position->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "FRONT_DREHTUER");
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
    // The position's X dimension takes the door's width of 500 from Door.
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 500);
    EXPECT_TRUE(door->IfIsKey(KEY_HINGE_LEFT));
    EXPECT_FALSE(door->IfIsKey(KEY_WITHOUT_CFT));
    EXPECT_TRUE(door->RedBoxes().empty());
    EXPECT_TRUE(ChildrenRan(door));
  }
}

TEST_F(PaviskDoor, AnOrdinaryDoorWithoutNumbersShowsRedBox9AndIsStillOrdered) {
  CPO_QX* unit = Unit();
  // Colour rot matches no door row, so model and article are both empty and the position string is
  // only the separator ".". Red box 9 comes with it, yet the position is still written.
  unit->AddString(PaviskFinishKey(kDoorColour), "rot", true);
  CPO_QX* door = Door(unit, "R", "");

  Evaluate(door);

  EXPECT_EQ(KessaPositions(door), (std::set<KessaPosition>{{"102.12131", ".", 1}}));
  EXPECT_EQ(door->RedBoxes(), std::vector<std::string>{"9"});
  EXPECT_FALSE(door->IfIsKey(KEY_HINGE_LEFT));
  EXPECT_TRUE(door->IfIsKey(KEY_WITHOUT_CFT));
}

TEST_F(PaviskDoor, NoDoorMakesNothingButRunsTheChildren) {
  CPO_QX* unit = Unit();
  // With door type drehtuer_ohne, no body graphic and no position are made, but the hinge key, the
  // polygons and the handle run still happen.
  unit->AddString(PaviskFinishKey(kDoorType), "drehtuer_ohne", true);
  // Stange is the finish listed under GRIFFAUSF_GRIFFSTANGE in -ctp, so together with a unit
  // variant this is a long-handle setup that a present door could flag.
  unit->AddString(PaviskFinishKey(kDoorHandle), "stange", true);
  unit->AddString(ATTR_STRING_4001230, "V1", true);
  CPO_QX* door = Door(unit, "L", "");
  Handle(door);

  Evaluate(door);

  EXPECT_EQ(Graphic(door, "10.0"), "<none>");
  EXPECT_TRUE(KessaPositions(door).empty());
  EXPECT_TRUE(door->IfIsKey(KEY_HINGE_LEFT));
  std::set<std::string> polygons;
  // Only the polygon keys are compared, as a set, so their order and any repeats do not matter.
  for (const auto& polygon : door->RecordedPolygons()) polygons.insert(polygon.key);
  EXPECT_EQ(polygons, (std::set<std::string>{"1", "4000239", "4001220"}));
  // The handle check belongs to a door that is there.
  EXPECT_TRUE(door->RedBoxes().empty());
  EXPECT_TRUE(ChildrenRan(door));
}

TEST_F(PaviskDoor, ASingleDoorsCombinationFrontIsA50FrontNamedByItsHinge) {
  for (const char* saved : {"", "R"}) {
    SCOPED_TRACE(saved);
    CPO_QX* door = Door(Unit(), "", "50");
    // An empty entry leaves ATTR_HINGE_SIDE_SAVED unset. The expected graphic then falls back to
    // L, and the saved value otherwise supplies the hinge letter before "_T1".
    if (*saved != '\0') door->AddString(ATTR_HINGE_SIDE_SAVED, saved, true);

    Evaluate(door);

    EXPECT_EQ(Graphic(door, "11.0"), std::string("DREHTUER_KOMBI_50_") + (*saved ? saved : "L") + "_T1");
    // Model KM50 is the KOMBIFRONT_50 row with an empty finish, and KA50 is the 50 article, giving
    // "KM50.KA50".
    EXPECT_EQ(KessaPositions(door), (std::set<KessaPosition>{{"103.12131", "KM50.KA50", 1}}));
    EXPECT_EQ(KessaChild(door, "103.12131")->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "FRONT_DREHTUER_KOMBI");
    // The single-front hinge swap is called exactly once, with this door.
    EXPECT_EQ(CallsNamed("FrontAnschlagWechselEinzelFront"), std::vector<std::string>{door->GetGUID()});
    EXPECT_EQ(Graphic(door, "10.0"), "<none>");
    EXPECT_TRUE(door->RedBoxes().empty());
  }
}

TEST_F(PaviskDoor, TheRightDoorOfA100PairOrdersTheFrontOnceAndThenGivesUpItsFrontKind) {
  CPO_QX* unit = Unit();
  CPO_QX* left = Door(unit, "L", "100");
  // The right door stands at x 500, directly beside the 500-wide left door.
  CPO_QX* right = Door(unit, "R", "100", 500);

  Evaluate(unit);

  EXPECT_EQ(KessaPositions(left), (std::set<KessaPosition>{{"103.12131", "KM100.KA100", 1}}));
  EXPECT_EQ(Graphic(left, "11.0"), "DREHTUER_KOMBI_100_T1");
  // The right door read its front kind before giving it up; its model query then finds no front kind any more.
  EXPECT_EQ(KessaPositions(right), (std::set<KessaPosition>{{"103.12131", "SM.KA100", 1}}));
  EXPECT_FALSE(right->ExistsStringLocal(ATTR_FRONT_KIND));

  // On the second pass the right door no longer has a front kind, so it loses its position and
  // draws neither graphic. The left door still holds exactly one position.
  Evaluate(unit);

  EXPECT_EQ(KessaPositions(left), (std::set<KessaPosition>{{"103.12131", "KM100.KA100", 1}}));
  EXPECT_TRUE(KessaPositions(right).empty());
  EXPECT_EQ(Graphic(right, "11.0"), "<none>");
  EXPECT_EQ(Graphic(right, "10.0"), "<none>");
  EXPECT_TRUE(right->RedBoxes().empty());
}

TEST_F(PaviskDoor, TheCombinationFrontFinishChoosesTheModelAndCanBeLocked) {
  const struct {
    const char* name;
    const char* carcass;
    const char* variant;
    const char* position;
    std::vector<std::string> redBoxes;
  } cases[] = {
      {"the finish's front model", "weiss", "", "KG100.", {"9"}},
      {"the carcass-specific model", "eiche", "", "KGE100.", {"9"}},
      {"the variant's article, locked for the finish", "weiss", "V1", "KG100.KAV", {"kombiFrontFrontfarbeGesperrt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* unit = Unit();
    unit->AddString(PaviskFinishKey(kCarcass), c.carcass, true);
    unit->AddString(PaviskFinishKey(kCombinationFront), "glas", true);
    CPO_QX* door = Door(unit, "L", "100");
    // The variant is stored on the door even when it is an empty string.
    door->AddString(ATTR_STRING_4001230, c.variant, true);

    Evaluate(door);

    EXPECT_EQ(KessaPositions(door), (std::set<KessaPosition>{{"103.12131", c.position, 1}}));
    EXPECT_EQ(door->RedBoxes(), c.redBoxes);
  }
}

TEST_F(PaviskDoor, DusperFindsOrdinaryDoorsButNoCombinationFronts) {
  CPO_QX* unit = Unit("PD");
  CPO_QX* ordinary = Door(unit, "L", "");
  CPO_QX* combination = Door(unit, "", "50", 500);

  Evaluate(unit);

  // In program PD the ordinary door is found as TM.TA1.
  EXPECT_EQ(KessaPositions(ordinary), (std::set<KessaPosition>{{"102.12131", "TM.TA1", 1}}));
  EXPECT_TRUE(ordinary->RedBoxes().empty());
  // The combination front gets only "." and red box 9, even though PD's -q-artnr has a KA50 row.
  EXPECT_EQ(KessaPositions(combination), (std::set<KessaPosition>{{"103.12131", ".", 1}}));
  EXPECT_EQ(combination->RedBoxes(), std::vector<std::string>{"9"});
}

TEST_F(PaviskDoor, AVariantWithALongHandleIsFlaggedOnEveryDoor) {
  CPO_QX* unit = Unit();
  unit->AddString(PaviskFinishKey(kDoorHandle), "stange", true);
  // The long handle stange with unit variant V2 flags every door that is checked, including the
  // second door, which has no front kind.
  unit->AddString(ATTR_STRING_4001230, "V2", true);
  CPO_QX* ordinary = Door(unit, "L", "");
  CPO_QX* rightOfPair = Door(unit, "R", "", 500);
  // The combination-front door of this unit is placed but not checked.
  Door(unit, "L", "100", 1000);

  Evaluate(unit);

  EXPECT_EQ(ordinary->RedBoxes(), std::vector<std::string>{"langgriffKombifront"});
  EXPECT_EQ(rightOfPair->RedBoxes(), std::vector<std::string>{"langgriffKombifront"});
}

TEST_F(PaviskDoor, ARefusedBodyOrFrontGraphicEndsTheDoorWithoutItsChildren) {
  for (const KessaChildId refused : {CHILD_BODY, CHILD_PART_11_0}) {
    SCOPED_TRACE(refused.main);
    // A refused body is tried on an ordinary door; a refused 11.0 part is tried on a 100
    // combination front.
    CPO_QX* door = Door(Unit(), "L", refused.main == CHILD_BODY.main ? "" : "100");
    Handle(door);
    // The refusal is registered before evaluation, so the door stops at that child and its handle
    // never runs.
    scene.faults().RefuseChild(door, refused.main, refused.sub);

    Evaluate(door);

    EXPECT_FALSE(ChildrenRan(door));
    // The combination front is ordered before its graphic is drawn.
    EXPECT_EQ(KessaPositions(door).size(), refused.main == CHILD_BODY.main ? 0u : 1u);
  }
}

TEST_F(PaviskDoor, AnErrorInADoorIsCaughtByTheHostAndTheNextDoorIsEvaluated) {
  CPO_QX* unit = Unit();
  Door(unit, "", "");
  CPO_QX* next = Door(unit, "L", "", 500);
  // The hook throws for any hinged-door front that reaches the single-front hinge swap. The test
  // expects only one diagnostic, so only the door with the empty hinge gets there, and next, with
  // hinge L, does not.
  QxHostAnswers::Get().SetHook("FrontAnschlagWechselEinzelFront", [](CPO_QX* object) {
    if (object->GetTypeId() == TYPEID_JT_PAVISK_DREHTUERFRONT) throw QxHostError("injected");
  });

  Evaluate(unit);

  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  EXPECT_EQ(scene.recorder().Diagnostics()[0].method, "C_KESSA_JT_PAVISK_DREHTUERFRONT::Run");
  // The host caught the error from the first door, and the following door was still evaluated and
  // ordered.
  EXPECT_EQ(KessaPositions(next), (std::set<KessaPosition>{{"102.12131", "TM.TA1", 1}}));
}

}  // namespace
