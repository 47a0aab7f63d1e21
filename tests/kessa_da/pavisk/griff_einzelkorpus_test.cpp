// The handle of a PAVISK hinged door (finish choice, long-handle check, which doors show a handle, handle part and
// article) and the single carcass (part by side code, article from the assembly data, model by the carcass finish).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PaviskScene.h"

namespace {

// Rows for the handle and carcass tests. einseitig and spiegelgriff are the one-sided handle
// finishes, and stange is the long handle. NS is a search type whose system is KORPUS. -bgap
// supplies article K50, -q-artnr has no gold article, and KM is the only model, for finish weiss.
const PaviskRows kRows = {
    {"PV",
     {{"-ctp",
       "*~CTP_KESSA_PAVISK_GRIFF_EINSEITIG_L~einseitig~~1\n"
       "*~CTP_KESSA_PAVISK_GRIFF_EINSEITIG_L~spiegelgriff~~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~GRIFFAUSF_GRIFFSTANGE~stange~1\n"
       "NS~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS\n"},
      {"-bgap", "4000256~4001070~K50\n"},
      {"-q-artnr", "GA1~chrom\nGAK~kombi\nGAS~spiegelgriff\nGST~stange\nGE~einseitig\n"},
      {"-q-modellnr", "KM~weiss\n"}}},
};

// A door of the unit: its front kind and combination-front variant (nullptr: none held by the door).
struct DoorSpec {
  const char* frontKind = "";
  // A nullptr variant leaves the attribute off the door, while "" sets it empty, which is the open
  // variant that the cases treat differently.
  const char* variant = nullptr;
};

class PaviskHandle : public PaviskScene {
 protected:
  PaviskHandle() : PaviskScene(kRows) {}

  // A unit with its doors, each with a handle of the side code at 900 above the floor; answers the handles.
  std::vector<CPO_QX*> Unit(const std::string& widthClass, const std::string& handleFinish,
                            const std::vector<DoorSpec>& doors, const std::string& side,
                            const std::string& doorType = "glatt") {
    CPO_QX* unit =
        Element("u" + std::to_string(++placed), "DREHTUER", widthClass, {1000, 600, 2200}, {5000.0 * placed, 0, 0});
    unit->AddString(PaviskFinishKey(kDoorType), doorType, true);
    unit->AddString(PaviskFinishKey(kDoorHandle), handleFinish, true);
    // The combination and mirror handle finishes are always set, so only the door and side decide
    // whether they are used.
    unit->AddString(PaviskFinishKey(kCombinationHandle), "kombi", true);
    unit->AddString(PaviskFinishKey(kMirrorHandle), "spiegelgriff", true);
    std::vector<CPO_QX*> handles;
    for (std::size_t i = 0; i < doors.size(); ++i) {
      // Doors are named "-d0", "-d1", … and stand 500 apart on x, with their handles at index
      // order in the returned vector.
      CPO_QX* door = Component(TYPEID_JT_PAVISK_DREHTUERFRONT, unit, unit->GetGUID() + "-d" + std::to_string(i), "",
                               {500, 20, 2000}, {500.0 * i, -20, 100});
      if (*doors[i].frontKind != '\0') door->AddString(ATTR_FRONT_KIND, doors[i].frontKind, true);
      if (doors[i].variant != nullptr) door->AddString(ATTR_STRING_4001230, doors[i].variant, true);
      handles.push_back(Component(TYPEID_JT_PAVISK_DREHTUERFRONT_GRIFF, door, door->GetGUID() + "-g", side,
                                  {20, 20, 200}, {450, -20, 800}));
    }
    return handles;
  }

  int placed = 0;
};

TEST_F(PaviskHandle, TheHandleShowsWithItsFinishOnTheDoorsThatCarryOne) {
  const struct {
    const char* name;
    const char* widthClass;
    const char* finish;
    std::vector<DoorSpec> doors;
    const char* side;
    std::size_t evaluated;
    const char* part;
    double height;
    const char* article;
  } cases[] = {
      {"a right handle", "100", "chrom", {{}, {}}, "R", 0, "Griff_chrom_R", 100, "GA1"},
      {"a handle of side SK takes the combination handle at the door's foot",
       "100",
       "chrom",
       {{}},
       "SK",
       0,
       "Griff_kombi_SK",
       0,
       "GAK"},
      {"a one-sided left handle on two doors", "100", "einseitig", {{}, {}}, "L", 0, nullptr, 0, nullptr},
      {"a one-sided left handle on one door", "100", "einseitig", {{}}, "L", 0, "Griff_einseitig_L", 100, "GE"},
      {"a one-sided mirror handle on an open variant", "100", "chrom", {{"50", ""}}, "L", 0, nullptr, 0, nullptr},
      {"a one-sided left handle on the first door of a 150",
       "150",
       "einseitig",
       {{}, {}},
       "L",
       0,
       "Griff_einseitig_L",
       100,
       "GE"},
      {"a one-sided left handle on the second door of a 150",
       "150",
       "einseitig",
       {{}, {}},
       "L",
       1,
       nullptr,
       0,
       nullptr},
      {"a left handle in a corner unit", "ECK", "chrom", {{}}, "L", 0, nullptr, 0, nullptr},
      {"a right handle in a corner unit", "ECK", "chrom", {{}}, "R", 0, "Griff_chrom_R", 100, "GA1"},
      {"a handle finish without article", "100", "gold", {{}}, "R", 0, "Griff_gold_R", 100, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CPO_QX*> handles = Unit(c.widthClass, c.finish, c.doors, c.side);
    CPO_QX* handle = handles[c.evaluated];

    Evaluate(handle);

    EXPECT_EQ(Graphic(handle, "11.0"), c.part != nullptr ? c.part : "<none>");
    // The part's height is checked only when a part was drawn. SK puts it at 0, the others at 100.
    if (const CPO_QX* part = KessaChild(handle, "11.0")) {
      EXPECT_EQ(part->GetPos(), (QxPoint{0, 0, c.height}));
    }
    std::set<KessaPosition> positions;
    if (c.article != nullptr) positions.insert({"103.12131", c.article, 1});
    EXPECT_EQ(KessaPositions(handle), positions);
    if (const CPO_QX* position = KessaChild(handle, "103.12131")) {
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
      // The handle's position has X dimension 0 and no position kind at all, unlike the door
      // positions, which carry kind 0.
      EXPECT_FALSE(position->TempLongs().count(ATTR_POS_KIND));
    }
    EXPECT_TRUE(handle->RedBoxes().empty());
  }
}

TEST_F(PaviskHandle, MirrorDoorsAndOpenVariantsTakeTheMirrorHandleAndKeepIt) {
  const struct {
    const char* name;
    const char* doorType;
    DoorSpec door;
    const char* part;
    bool kept;
  } cases[] = {
      {"a mirror door", "drehtuer_pavisk_spiegel", {}, "Griff_spiegelgriff_R", true},
      {"a combination front with an open variant", "glatt", {"100", ""}, "Griff_spiegelgriff_R", true},
      {"a combination front with a variant", "drehtuer_pavisk_spiegel", {"100", "V1"}, "Griff_chrom_R", false},
      {"a variant without a front kind is no combination front",
       "drehtuer_pavisk_spiegel",
       {"", "V1"},
       "Griff_spiegelgriff_R",
       true},
      {"an ordinary door", "glatt", {}, "Griff_chrom_R", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* handle = Unit("100", "chrom", {c.door}, "R", c.doorType)[0];
    // Setting chrom locally on the handle lets the test see whether evaluation replaces that value
    // or deletes it.
    handle->AddString(PaviskFinishKey(kDoorHandle), "chrom", true);

    Evaluate(handle);

    EXPECT_EQ(Graphic(handle, "11.0"), c.part);
    // The default "<deleted>" is returned only when the attribute no longer exists.
    EXPECT_EQ(handle->GetStringLocal(PaviskFinishKey(kDoorHandle), "<deleted>"), c.kept ? "spiegelgriff" : "<deleted>");
  }
}

TEST_F(PaviskHandle, ALongHandleOnACombinationFrontIsFlaggedExceptForSideSK) {
  for (const char* side : {"R", "SK"}) {
    SCOPED_TRACE(side);
    // A combination front with variant V1 and handle finish stange triggers the long-handle check.
    CPO_QX* handle = Unit("100", "stange", {{"100", "V1"}}, side)[0];

    Evaluate(handle);

    // Side SK is exempt from the long-handle red box.
    EXPECT_EQ(handle->RedBoxes(),
              side == std::string("R") ? std::vector<std::string>{"langgriffKombifront"} : std::vector<std::string>{});
  }
}

TEST_F(PaviskHandle, AHandleThatIsNoLongerShownLosesItsPartAndArticle) {
  CPO_QX* handle = Unit("100", "chrom", {{}, {}}, "L")[0];
  // With chrom on two doors, the first evaluation shows the handle and its article.
  Evaluate(handle);
  ASSERT_EQ(KessaPositions(handle).size(), 1u);

  // Handle, door, unit: the grandparent is the unit. Switching it to einseitig with two doors in a
  // 100 unit means the handle is no longer shown.
  handle->GetParentLO()->GetParentLO()->AddString(PaviskFinishKey(kDoorHandle), "einseitig", true);
  Evaluate(handle);

  EXPECT_EQ(Graphic(handle, "11.0"), "<none>");
  EXPECT_TRUE(KessaPositions(handle).empty());
}

class PaviskSingleCarcass : public PaviskScene {
 protected:
  PaviskSingleCarcass() : PaviskScene(kRows) {}
};

TEST_F(PaviskSingleCarcass, TheCarcassIsDrawnAndOrderedWhenModelAndArticleAreFound) {
  const struct {
    const char* name;
    const char* carcass;
    const char* article;
    std::set<KessaPosition> positions;
    const char* log;
  } cases[] = {
      {"model and article", "weiss", "", {{"102.12131", "KM.K50", 1}}, "sModnr=KM sArtNr=K50"},
      {"no model for the finish", "eiche", "", {}, "sModnr= sArtNr=K50"},
      {"a search type without model search", "weiss", "NS", {}, "sModnr= sArtNr=K50"},
  };
  int placed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* element =
        Element("e" + std::to_string(++placed), "DREHTUER", "100", {1000, 600, 2200}, {5000.0 * placed, 0, 0});
    element->AddString(PaviskFinishKey(kCarcass), c.carcass, true);
    // The side code "L" becomes the carcass graphic name on 1.0.
    CPO_QX* carcass = Component(TYPEID_JT_PAVISK_EINZELKORPUS, element, element->GetGUID() + "-k", "L");
    // The article attribute is set only for the NS case, and the others leave it absent.
    if (*c.article != '\0') carcass->AddString(ATTR_ARTICLE_NO, c.article, true);

    Evaluate(carcass);

    EXPECT_EQ(Graphic(carcass, "1.0"), "L");
    EXPECT_EQ(KessaPositions(carcass), c.positions);
    if (const CPO_QX* position = KessaChild(carcass, "102.12131")) {
      // The category carries the -bgap article K50, and Y takes the element's depth of 600.
      EXPECT_EQ(position->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "K50");
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), 600);
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
    }
    // The last log line records the model and article the run used, both empty or found.
    EXPECT_EQ(scene.recorder().LogLines().back(), std::string("C_KESSA_JT_PAVISK_EINZELKORPUS::Run ") + c.log);
    EXPECT_TRUE(carcass->RedBoxes().empty());
  }
}

}  // namespace
