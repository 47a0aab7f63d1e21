// The sliding-door front of a PAVISK element: the ordinary door with its body picture and door position by the
// program's search type, the mirror combination door of an element marked for it, and the missing-article box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PaviskScene.h"

namespace {

// Checks the sliding-door front of a PAVISK element through the PaviskScene fixture. Each case
// places a fresh element with its colour and type finishes and a door child, evaluates the door,
// then reads back its body graphic, its single position under 102.12131, that position's category
// and the red boxes. PV rows find article and model by colour, while PD rows find the article by
// type and colour and the mirror model by type alone. Picture rows are keyed by colour and type,
// and a row with an empty type serves its colour when no row names the type.
const std::string kPictures =
    "*~CTP_KESSA_PAVISK_SCHWEBERFRONT_GRAFIK_S~weiss~~BILD_W\n"
    "*~CTP_KESSA_PAVISK_SCHWEBERFRONT_GRAFIK_S~weiss~tuer_spiegel~BILD_WS\n"
    "*~CTP_KESSA_PAVISK_SCHWEBERFRONT_GRAFIK_S~grau~tuer_spiegel~BILD_GS\n";
// Key 4000240 yields POS1, which starts every body graphic name in the cases. Article TS is marked
// swappable with 1, which the combination-door cases rely on.
const std::string kAssembly = "4000240~FN_KESSA_SCHWEBETUER_POSITION_S~POS1\nTS~FN_KESSA_SCHWEBETUER_TAUSCHBAR_L~1\n";

// In PV, SA and SMW carry weiss, and SK and SMS carry the mirror combination values. In PD, SD and
// SDE carry type and colour, and MSP is found by the type tuer_spiegel.
const PaviskRows kRows = {
    {"PV",
     {{"-ctp", kPictures},
      {"-bgap", kAssembly},
      {"-q-artnr", "SA~SCHWEBETUER_T1_L~weiss\nSK~SCHWEBETUER_KOMBI_T1~spiegel\n"},
      {"-q-modellnr", "SMW~weiss~SCHWEBETUER\nSMS~spiegel~SCHWEBETUER\n"}}},
    {"PD",
     {{"-ctp", kPictures},
      {"-bgap", kAssembly},
      {"-q-artnr", "SD~SCHWEBETUER_T1_L~tuer_spiegel~weiss\nSDE~SCHWEBETUER_T1_~tuer_holz~weiss\n"},
      {"-q-modellnr", "MSP~SCHWEBESPIEGEL~tuer_spiegel\nMW~weiss~tuer_holz\n"}}},
};

class PaviskSlidingDoor : public PaviskScene {
 protected:
  PaviskSlidingDoor() : PaviskScene(kRows) {}

  // Places a new element on each call with its colour and type finishes, sets the combination mark
  // only when combinationDoors is not zero, and returns the door child with GUID "<element>-s" and
  // the given side code. A non-empty article goes on the door, not on the element.
  CPO_QX* Door(const std::string& program, const std::string& colour, const std::string& type, const std::string& side,
               const std::string& article = "", long combinationDoors = 0) {
    // Each element sits 5000 further along x, so no two elements touch.
    CPO_QX* element = Element("e" + std::to_string(++placed), "SCHWEBETUER", "100", {1000, 600, 2200},
                              {5000.0 * placed, 0, 0}, program);
    element->AddString(PaviskFinishKey(kSlidingColour), colour, true);
    element->AddString(PaviskFinishKey(kSlidingType), type, true);
    if (combinationDoors != 0) element->AddLong(ATTR_SLIDING_DOOR_SWAP, combinationDoors, true);
    CPO_QX* door =
        Component(TYPEID_JT_PAVISK_SCHWEBETUERFRONT, element, element->GetGUID() + "-s", side, {500, 20, 2000});
    if (!article.empty()) door->AddString(ATTR_ARTICLE_NO, article, true);
    return door;
  }

  // Counts the elements placed so far; it gives them the ids e1, e2 and so on, and their x
  // offsets.
  int placed = 0;
};

TEST_F(PaviskSlidingDoor, TheDoorIsDrawnAndOrderedByItsColourTypeAndSide) {
  const struct {
    const char* name;
    const char* program;
    const char* colour;
    const char* type;
    const char* side;
    const char* body;
    const char* position;
    std::vector<std::string> redBoxes;
  } cases[] = {
      {"colour search", "PV", "weiss", "tuer_holz", "L", "POS1_BILD_W", "SMW.SA", {}},
      {"the type's picture replaces the colour's", "PV", "weiss", "tuer_spiegel", "L", "POS1_BILD_WS", "SMW.SA", {}},
      {"only a type's picture", "PD", "grau", "tuer_spiegel", "L", "POS1_BILD_GS", "MSP.", {"keinArtikel"}},
      {"no picture", "PV", "grau", "tuer_holz", "L", "POS1_", ".", {"keinArtikel"}},
      {"type and colour search, mirror model by type",
       "PD",
       "weiss",
       "tuer_spiegel",
       "L",
       "POS1_BILD_WS",
       "MSP.SD",
       {}},
      {"an empty side code ends the search value", "PD", "weiss", "tuer_holz", "", "POS1_BILD_W", "MW.SDE", {}},
      {"a mirror model only for the type search",
       "PV",
       "weiss",
       "tuer_spiegel",
       "R",
       "POS1_BILD_WS",
       "SMW.",
       {"keinArtikel"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* door = Door(c.program, c.colour, c.type, c.side);

    Evaluate(door);

    EXPECT_EQ(Graphic(door, "10.0"), c.body);
    EXPECT_EQ(KessaPositions(door), (std::set<KessaPosition>{{"102.12131", c.position, 1}}));
    // The article is the text after the dot: "MSP.SD" gives "SD", and "." or "MSP." gives an empty
    // string.
    const std::string article = std::string(c.position).substr(std::string(c.position).find('.') + 1);
    EXPECT_EQ(KessaChild(door, "102.12131")->GetStringLocal(ATTR_POSITION_CATEGORY, "<none>"), article);
    // Every case whose position lacks an article expects the keinArtikel box, and every other case
    // expects none.
    EXPECT_EQ(door->RedBoxes(), c.redBoxes);
  }
}

// A combination front needs both the element's mark and the swappable article TS. It then finds
// model and article by the mirror values, SMS.SK, and has neither a body graphic nor a position
// category. A failed search shows no red box, unlike the ordinary door.
TEST_F(PaviskSlidingDoor, ASwappableDoorOfAnElementWithCombinationDoorsIsTheMirrorCombinationFront) {
  const struct {
    const char* name;
    const char* program;
    const char* article;
    long combinationDoors;
    const char* position;
    bool body;
  } cases[] = {
      {"colour search", "PV", "TS", 1, "SMS.SK", false},
      {"type and colour search finds none and shows nothing", "PD", "TS", 1, ".", false},
      {"not marked: an ordinary door", "PV", "TS", 0, "SMW.SA", true},
      {"not swappable: an ordinary door", "PV", "", 1, "SMW.SA", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* door = Door(c.program, "weiss", "tuer_holz", "L", c.article, c.combinationDoors);

    Evaluate(door);

    EXPECT_EQ(KessaPositions(door), (std::set<KessaPosition>{{"102.12131", c.position, 1}}));
    EXPECT_EQ(Graphic(door, "10.0") != "<none>", c.body);
    EXPECT_EQ(KessaChild(door, "102.12131")->ExistsStringLocal(ATTR_POSITION_CATEGORY), c.body);
    EXPECT_TRUE(door->RedBoxes().empty());
  }
}

// Refusing the door's body child stops evaluation before any position is made. The only
// CPO_JT::Run recorded is the door's own, so the carcass component placed under it never runs.
TEST_F(PaviskSlidingDoor, ARefusedBodyEndsTheDoorWithoutPositionOrChildren) {
  CPO_QX* door = Door("PV", "weiss", "tuer_holz", "L");
  Component(TYPEID_JT_PAVISK_EINZELKORPUS, door, "carcass");
  scene.faults().RefuseChild(door, CHILD_BODY.main, CHILD_BODY.sub);

  Evaluate(door);

  EXPECT_TRUE(KessaPositions(door).empty());
  EXPECT_EQ(CallsNamed("CPO_JT::Run"), std::vector<std::string>{door->GetGUID()});
}

}  // namespace
