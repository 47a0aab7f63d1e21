// The front area of a hinged-door compartment: proposed front sequence, decor body, single-door hinge side, front
// position and construction floor.
#include <gtest/gtest.h>

#include <vector>

#include "KessaPropertyScene.h"
#include "qx/diag/QxRecorder.h"

namespace {

// Fixture for compartments of a hinged-door wardrobe: each test places a wardrobe, places one or
// more compartments under it, and then runs a compartment.
class CompartmentFront : public KessaPropertyTest {
 protected:
  // Places a 1500 x 600 x 2200 wardrobe whose article selects the case: "D3" carries a three-entry
  // proposal and "D1" is used when no proposal should apply.
  CPO_QX* Wardrobe(const std::string& article) {
    CPO_QX* wardrobe = Place(TYPEID_DREHER, {1500, 600, 2200});
    wardrobe->AddString(ATTR_ARTICLE_NO, article, true);
    return wardrobe;
  }
  // Each compartment is placed 500 x 20 x 2000 under the given wardrobe; the article defaults to
  // empty, and only the single-door test passes "EINTUER".
  CPO_QX* Compartment(CPO_QX* wardrobe, const std::string& article = "") {
    CPO_QX* compartment = Place(TYPEID_EIGENSCH_DREHTUER_FACH_FRONTBEREICH, {500, 20, 2000}, wardrobe);
    compartment->AddString(ATTR_ARTICLE_NO, article, true);
    return compartment;
  }
};

// Three compartments under "D3" match the three proposal entries, and the compartment placed i-th
// stores expected[i] under attribute 4001167.
TEST_F(CompartmentFront, ThreeCompartmentsTakeTheProposedSequence) {
  CPO_QX* wardrobe = Wardrobe("D3");
  std::vector<CPO_QX*> compartments;
  for (int i = 0; i < 3; ++i) compartments.push_back(Compartment(wardrobe));
  // All three are placed before any is run, so every run already sees three compartments under the
  // wardrobe.
  for (CPO_QX* compartment : compartments) Run(compartment);
  const char* expected[] = {"front_dekor", "front_dekor_spiegel", "drehtuer_ohne"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(compartments[i]->GetStringLocal(ATTR_4001167, ""), expected[i]);
    // With a proposal no compartment orders its front.
    EXPECT_EQ(PositionText(compartments[i], "743535.5"), "-");
  }
  // The second entry also names the decor body "11.0", here the mirrored decor.
  EXPECT_EQ(BodyName(compartments[1], "11.0"), "front_dekor_spiegel");
  // The entry "drehtuer_ohne" leaves the compartment with no child at all, neither a body nor a
  // position.
  EXPECT_EQ(compartments[2]->GetChildCount(), 0);
}

// Two compartments cannot take a three-entry proposal, so 4001167 is not written and the body
// falls back to the plain "front_dekor".
TEST_F(CompartmentFront, TwoCompartmentsStoreNothingOfAThreeEntryProposal) {
  CPO_QX* wardrobe = Wardrobe("D3");
  CPO_QX* first = Compartment(wardrobe);
  // This compartment is only placed, never run; its presence alone makes the count two.
  Compartment(wardrobe);
  Run(first);
  EXPECT_FALSE(first->ExistsStringLocal(ATTR_4001167));
  EXPECT_EQ(BodyName(first, "11.0"), "front_dekor");
  EXPECT_EQ(PositionText(first, "743535.5"), "-");
}

// With carcass and front "weiss" and handle "g1", the front orders "FM.FA1" as kind 0 with
// category "FA1", and only the front key is copied onto the compartment.
TEST_F(CompartmentFront, FrontIsOrderedAsKind0AndStillOrderedWithRedBox9WhenANumberIsMissing) {
  CPO_QX* wardrobe = Wardrobe("D1");
  for (long key : {kEgCarcassKey, kEgFrontKey}) wardrobe->AddString(key, "weiss", true);
  wardrobe->AddString(kEgHandleKey, "g1", true);
  CPO_QX* compartment = Compartment(wardrobe);
  Run(compartment);
  EXPECT_EQ(PositionText(compartment, "743535.5"), "FM.FA1");
  EXPECT_EQ(PositionKind(compartment, "743535.5"), 0);
  EXPECT_EQ(KessaChild(compartment, "743535.5")->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "FA1");
  EXPECT_TRUE(compartment->RedBoxes().empty());
  EXPECT_TRUE(compartment->IfIsKey(kEgFrontKey));
  EXPECT_FALSE(compartment->IfIsKey(kEgCarcassKey));
  // Handle "g2" finds no model number, yet the position is still ordered as ".FA1" and red box "9"
  // is raised.
  wardrobe->AddString(kEgHandleKey, "g2", true);
  // Clears the first pass's output so that the red boxes checked below come from the second run
  // alone.
  compartment->ClearPassOutput();
  Run(compartment);
  EXPECT_EQ(PositionText(compartment, "743535.5"), ".FA1");
  EXPECT_EQ(compartment->RedBoxes(), std::vector<std::string>{"9"});
}

// "EINTUER" without a saved hinge side calls the host's single-front hinge change exactly once,
// and the side that is then saved becomes the suffix of the body name after "front_dekor_1T_".
TEST_F(CompartmentFront, SingleDoorWithoutHingeSideTakesRightAndTheHostsHingeChange) {
  CPO_QX* wardrobe = Wardrobe("D1");
  CPO_QX* compartment = Compartment(wardrobe, "EINTUER");
  Run(compartment);
  EXPECT_EQ(scene.recorder().CallsNamed("FrontAnschlagWechselEinzelFront").size(), 1u);
  const std::string side = compartment->GetStringLocal(ATTR_HINGE_SIDE_SAVED, "");
  EXPECT_FALSE(side.empty());
  EXPECT_EQ(BodyName(compartment, "11.0"), "front_dekor_1T_" + side);
}

// The construction floor comes with the "_BRANWEL" special front when the cabinet has no form type.
TEST_F(CompartmentFront, SpecialFrontAddsTheConstructionFloorOnlyWithoutFormType) {
  // "" leaves QX_CFT unset, while "0" sets a form type; both store "_BRANWEL", but only the unset
  // case adds body "45645.23423".
  for (const char* cft : {"", "0"}) {
    SCOPED_TRACE(cft);
    CPO_QX* wardrobe = Wardrobe("D1");
    wardrobe->AddString(kEgFrontKey, "eiche", true);
    if (*cft != '\0') wardrobe->F_SS(QX_CFT, cft);
    CPO_QX* compartment = Compartment(wardrobe);
    Run(compartment);
    EXPECT_EQ(compartment->F_GS(FN_KESSA_BG_SPEZIALFRONT_S, ""), "_BRANWEL");
    EXPECT_EQ(BodyName(compartment, "45645.23423"), *cft == '\0' ? "KONTRUKTIONSBODEN_BRANWEL" : "-");
  }
}

}  // namespace
