// The bed fitting between two combination beds side by side, found with the host's real face contacts: whether a bed
// may offer it towards the bed at its left, and whether the bed at its right has chosen it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

constexpr long kSideTypeKey = 4100527;
constexpr char kPlain[] = "Bettseiten_Standard";
constexpr char kFloating[] = "Bettseiten_Schwebend_47";

const std::map<std::string, KessaTables> kData = {
    {"KB",
     {{"KB-aufpreise", "EB~Betttyp~800~1000~1900~2100\nDB~Betttyp~1001~2000~1900~2100\n"},
      {"KB-ausfuehrungen", "527~4100527\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

class BedFitting : public ::testing::Test {
 protected:
  BedFitting() { RegisterKessaLibrary(scene.mc()); }

  // A combination bed 2000 deep at x with its frame part; a frame without key is not found as a frame part.
  CPO_QX* Bed(double x, const std::string& sideType, double width = 900, double depth = 2000, bool frameKey = true) {
    CPO_QX* bed = scene.Place(TYPEID_BEIMOEBEL_KOMBIBETT, "kessa", nullptr, {width, depth, 500}, {x, 0, 0});
    bed->AddString(ATTR_PROGRAM_CODE, "KB", true);
    CPO_QX* frame = scene.Place(TYPEID_KOMBIBETT_RAHMEN, "kessa", bed, {width, depth, 300});
    if (!frameKey) frame->DelKey(TYPEID_KOMBIBETT_RAHMEN);
    frame->AddString(kSideTypeKey, sideType, true);
    return bed;
  }

  static CPO_QX* Frame(const CPO_QX* bed) { return bed->Children().at(0); }

  bool MayOffer(CPO_QX* bed) { return GetKessaUtil()->CheckIfPramoBeschlagPlatzierbar(bed, Frame(bed)); }
  bool NeighbourChose(CPO_QX* bed) { return GetKessaUtil()->CheckIfPramoBeschlagNachbarPlatziert(bed, Frame(bed)); }

  void Clear() {
    for (CPO_QX* object : std::vector<CPO_QX*>(scene.root()->Children())) scene.mc().DeleteObject(object);
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(BedFitting, ASingleBedMayOfferTheFittingTowardsAnEquallyDeepBedAtItsLeft) {
  const struct {
    const char* name;
    double width;
    const char* ownSide;
    const char* leftSide;  // null: nothing at the left
    double leftDepth;
    bool offers;
  } cases[] = {
      {"single bed beside a single bed", 900, kPlain, kPlain, 2000, true},
      {"a double bed", 1200, kPlain, kPlain, 2000, false},
      {"its own frame has an excluded side type", 900, "Bettseiten_SockelSK_47", kPlain, 2000, false},
      {"any frame of the scene has the floating side type", 900, kPlain, kFloating, 2000, false},
      {"the left bed 0.01 mm deeper", 900, kPlain, kPlain, 2000.01, false},
      {"nothing at the left", 900, kPlain, nullptr, 2000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.leftSide != nullptr) Bed(-900, c.leftSide, 900, c.leftDepth);
    CPO_QX* bed = Bed(0, c.ownSide, c.width);
    EXPECT_EQ(MayOffer(bed), c.offers);
    Clear();
  }
}

// Three side types exclude the fitting, on the bed's own frame or on any frame of the scene; names that merely look
// alike do not.
TEST_F(BedFitting, TheExcludedSideTypesOnTheOwnFrameOrAnyFrame) {
  const struct {
    const char* sideType;
    bool excluded;
  } cases[] = {
      {"Bettseiten_SockelSK_47", true}, {"Bettseiten_SockelSK_54", true},   {"Bettseiten_Schwebend_47", true},
      {"Bettseiten_SockelSK_5", false}, {"Bettseiten_Schwebend_54", false}, {"bettseiten_sockelsk_47", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sideType);
    Bed(-900, kPlain);
    EXPECT_EQ(MayOffer(Bed(0, c.sideType)), !c.excluded);
    Clear();

    Bed(-900, kPlain);
    CPO_QX* bed = Bed(0, kPlain);
    Bed(5000, c.sideType);
    EXPECT_EQ(MayOffer(bed), !c.excluded);
    Clear();
  }
}

TEST_F(BedFitting, TheBedAtTheRightHasChosenTheFitting) {
  const struct {
    const char* name;
    long rightChoice;
    const char* rightSide;
    bool frameKeys;
    bool chosen;
  } cases[] = {
      {"chosen", 1, kPlain, true, true},
      {"not chosen", 0, kPlain, true, false},
      // The bed's own frame comes first in the scene and decides; the right bed's frame is not looked at.
      {"chosen, a later frame part floating", 1, kFloating, true, true},
      {"chosen, no frame parts in the scene", 1, kPlain, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* bed = Bed(0, kPlain, 900, 2000, c.frameKeys);
    CPO_QX* right = Bed(900, c.rightSide, 900, 2000, c.frameKeys);
    right->AddLong(ATTR_VARIANT_TOGGLE, c.rightChoice, true);
    EXPECT_EQ(NeighbourChose(bed), c.chosen);
    Clear();
  }
}

TEST_F(BedFitting, TheChecksLookAtTheirOwnSideOnly) {
  CPO_QX* bed = Bed(0, kPlain);
  Bed(900, kPlain)->AddLong(ATTR_VARIANT_TOGGLE, 1, true);
  EXPECT_FALSE(MayOffer(bed));
  CPO_QX* other = Bed(3000, kPlain);
  Bed(2100, kPlain)->AddLong(ATTR_VARIANT_TOGGLE, 1, true);
  EXPECT_FALSE(NeighbourChose(other));
}

}  // namespace
