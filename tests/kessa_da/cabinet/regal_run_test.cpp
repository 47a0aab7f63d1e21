// The shelf unit: what a new one carries, the front rule with its model number and red box "48", program WK50's
// model and article numbers, the exact-height article, the custom width of "NGA" units, the free sides, the row
// model number, and its crown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KessaCabinetScene.h"
#include "KessaDaLibrary.h"

namespace {

constexpr QxPoint kShelf{1000, 600, 2000};

// Finds the red box by exact code among the boxes the object carries.
bool HasRedBox(const CPO_QX* object, const std::string& code) {
  const auto& boxes = object->RedBoxes();
  return std::find(boxes.begin(), boxes.end(), code) != boxes.end();
}

class RegalRun : public KessaCabinetTest {
 protected:
  CPO_QX* Shelf(const std::string& construction, const std::string& program = "WK47",
                const std::string& article = "R100", QxPoint dim = kShelf, QxPoint pos = {}) {
    // The counter gives each shelf unit its own GUID, "s" + n.
    CPO_QX* shelf = Place("s" + std::to_string(next_++), dim, pos, article, TYPEID_SCH_REGAL);
    shelf->AddString(ATTR_PROGRAM_CODE, program, true);
    shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, construction);
    return shelf;
  }
  long next_ = 0;
};

// A new shelf unit's own defaults, before any run.
TEST(RegalConstruction, ANewShelfUnitForbidsCompleteSlantsAndIsARowElement) {
  const KessaDaObject shelf = MakeKessaObject(TYPEID_SCH_REGAL);
  ASSERT_NE(shelf, nullptr);
  EXPECT_EQ(shelf->GetTypeText(), "C_KESSA_SCH_REGAL");
  EXPECT_EQ(shelf->F_GL(FN_QX_ROOF_COMPLETE_SLANTED_NOT_ALLOWED_BITCODE_L, 0), 4);
  EXPECT_TRUE(shelf->ExistsDoubleLocal(ATTR_DOUBLE_10700));
  EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10701, -1), 0.0);
  EXPECT_TRUE(shelf->IfIsKey(KEY_GA_ELEMENT));
  EXPECT_TRUE(shelf->IfIsKey(KEY_MASTER_OBJECT));
}

// The construction type and front finish set the model number in the complete article, the front
// key and red box 48; RTX counts as having no front.
TEST_F(RegalRun, FrontRuleModelNumberAndRedBox48) {
  const struct {
    const char* construction;
    const char* front;
    const char* complete;
    bool frontKey;
    bool redBox48;
  } cases[] = {
      {"RT", "glanzweiss", "RG10.R100", false, false},    // no front: carcass and "glatt"
      {"RTF_1", "glanzweiss", "RG11.R100", true, false},  // a gloss front
      {"RTF_1", "eiche", "RG12.R100", true, true},
      {"RTX", "eiche", "RG10.R100", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.construction) + " " + c.front);
    // Cases are placed 3000 apart so that no shelf unit is another's neighbour.
    CPO_QX* shelf = Shelf(c.construction, "WK47", "R100", kShelf, {3000.0 * static_cast<double>(next_), 0, 0});
    shelf->AddString(kFrontKey, c.front, true);
    Run(shelf);
    EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(shelf->IfIsKey(kFrontKey), c.frontKey);
    EXPECT_EQ(HasRedBox(shelf, "48"), c.redBox48);
    EXPECT_EQ(shelf->GetStringLocal(ATTR_CONSTRUCTION_TYPE, ""), c.construction);
    // The body child 13.123 takes the construction type as its graphic name.
    EXPECT_EQ(KessaChild(shelf, "13.123")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.construction);
  }
}

// In program WK50 the front decides the model family; the open article 4H5Z gets no model part and
// raises red box 9.
TEST_F(RegalRun, ProgramWk50FindsModelAndArticleByFamilies) {
  const struct {
    const char* name;
    const char* construction;
    const char* article;
    long withoutFront;
    const char* complete;
    bool redBox9;
    bool handleKey;
  } cases[] = {
      // Every article but the open ones has a front; the five-character model takes the handle family.
      {"article with front", "RTX", "S100", 0, "RGxy5X.5XYZ", false, true},
      {"unit without front", "RTX", "S100", 1, "RGxy5X.S100", false, true},
      {"open article, short type", "RT", "4H5Z", 0, ".4H5Z", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* shelf = Shelf(c.construction, "WK50", c.article, kShelf, {3000.0 * static_cast<double>(next_), 0, 0});
    shelf->AddString(kFrontKey, "weiss", true);
    // Marks the unit as having no front, which keeps the article S100 instead of the family
    // article.
    shelf->F_SL(FN_KESSA_REGAL_OHNE_FRONT_L, c.withoutFront);
    Run(shelf);
    EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(HasRedBox(shelf, "9"), c.redBox9);
    EXPECT_FALSE(HasRedBox(shelf, "48"));
    EXPECT_EQ(shelf->IfIsKey(kHandleKey), c.handleKey);
  }
}

// An NGA unit with a front, higher than its 2000 maximum, takes the article for that exact height:
// 2230 gives 4H5Z, 1970 gives 3H5Z, and any other height gives no article.
TEST_F(RegalRun, NgaUnitAtAnExactHeightTakesItsArticle) {
  const struct {
    double height;
    const char* construction;
    const char* complete;
  } cases[] = {
      {2230, "RTF_1", "RG11.4H5Z"}, {1970, "RTF_1", "RG11.3H5Z"},
      {2100, "RTF_1", "RG11."},     {2000, "RTF_1", "RG11.R100"},  // the standard height
      {2230, "RT", "RG10.R100"},                                   // no front
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " " + c.construction);
    CPO_QX* shelf =
        Shelf(c.construction, "WK47", "R100", {1000, 600, c.height}, {3000.0 * static_cast<double>(next_), 0, 0});
    shelf->AddString(kFrontKey, "glanzweiss", true);
    shelf->AddString(ATTR_TYPE_CODE_3, "NGA", true);
    // The standard height: at 2000 the article stays R100.
    shelf->AddDouble(ATTR_DIM_Z_MAX, 2000, true);
    Run(shelf);
    EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
  }
}

// A width away from the standard is kept as a custom width across runs; returning to the standard
// width removes it.
TEST_F(RegalRun, NgaUnitKeepsACustomWidthAndGoesBackToItsStandardWidth) {
  CPO_QX* shelf = Shelf("RT");
  shelf->AddString(ATTR_TYPE_CODE_1, "NGA", true);
  shelf->AddString(ATTR_TYPE_CODE_3, "N50", true);
  shelf->SetDimX(500);
  Run(shelf);
  EXPECT_DOUBLE_EQ(shelf->GetDoubleLocal(ATTR_CUSTOM_WIDTH, 0), 500);
  // The custom width allows a minimum width of 200.
  EXPECT_DOUBLE_EQ(shelf->GetDoubleLocal(ATTR_DIM_X_MIN, 0), 200);
  EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "RG10.N50");
  Run(shelf);
  EXPECT_DOUBLE_EQ(shelf->GetDimX(), 500);

  shelf->SetDimX(1000);
  Run(shelf);
  EXPECT_FALSE(shelf->ExistsDoubleLocal(ATTR_CUSTOM_WIDTH));
  EXPECT_DOUBLE_EQ(shelf->GetDimX(), 1000);
  Run(shelf);
  EXPECT_DOUBLE_EQ(shelf->GetDimX(), 1000);
}

// The cabinet at x 0 with role G starts the row; the shelf unit beside it and the next one share
// its row model number, and the lone unit far away keeps its own.
TEST_F(RegalRun, FreeSidesRowModelNumberAndJunctionsFromTheNeighbours) {
  CPO_QX* cabinet = Place("cabinet", kShelf, {0, 0, 0});
  cabinet->AddString(ATTR_GA_ROLE, "G", true);
  CPO_QX* shelf = Shelf("RT", "WK47", "R100", {1000, 500, 2000}, {1000, 100, 0});
  CPO_QX* right = Shelf("RT", "WK47", "R100", {1000, 500, 2000}, {2000, 100, 0});
  CPO_QX* lone = Shelf("RT", "WK47", "R100", kShelf, {0, 3000, 0});
  // A full pass runs every object, so each one sees its neighbours' results.
  scene.mc().EvaluatePass();

  // Free sides follow the bits of the crown cases: 0 between neighbours, 2 with only the right
  // side free, 3 with both free.
  EXPECT_EQ(shelf->F_GL(FN_KESSA_REGAL_FREIE_SEITEN_L, -1), 0);
  EXPECT_EQ(right->F_GL(FN_KESSA_REGAL_FREIE_SEITEN_L, -1), 2);
  EXPECT_EQ(lone->F_GL(FN_KESSA_REGAL_FREIE_SEITEN_L, -1), 3);
  // Both shelf units take the row model number of the cabinet that starts the row.
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), "WK10");
  EXPECT_EQ(shelf->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), "WK10");
  EXPECT_EQ(right->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), "WK10");
  EXPECT_EQ(lone->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), "RG10");
  // Beside the deeper cabinet no junction container; beside a shelf unit of its height one.
  EXPECT_EQ(KessaChild(shelf, "350.1"), nullptr);
  EXPECT_NE(KessaChild(right, "350.1"), nullptr);
  // The junction 300.0 stands at x 475 inside the shelf unit.
  EXPECT_EQ(KessaChild(shelf, "300.0")->GetPosX(), 475);
}

// Two runs leave three graphic items, not six, because the outline is cleared and drawn again each
// run.
TEST_F(RegalRun, CrownDrawsTheOutlineAfreshEveryRun) {
  CPO_QX* shelf = Shelf("RT");
  shelf->AddString(kCrownKey, "kranz_1", true);
  Run(shelf);
  Run(shelf);
  EXPECT_EQ(shelf->Graphics().Items().size(), 3u);
  EXPECT_NE(KessaChild(shelf, "400.0"), nullptr);
  // The junction sits 55 in front and on top of the crown: 2000 + 28 = 2028.
  EXPECT_EQ(KessaChild(shelf, "300.0")->GetPos(), (QxPoint{475, -55, 2028}));
}

// A refused body 13.123 ends the run after the complete article is set but before the row model
// number and any child.
TEST_F(RegalRun, ARefusedBodyEndsTheRun) {
  CPO_QX* shelf = Shelf("RT");
  scene.faults().RefuseChild(shelf, 13, 123);
  Run(shelf);
  EXPECT_TRUE(shelf->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO));
  EXPECT_FALSE(shelf->FeatureExistsFeatureLocal(FN_KESSA_SCHRANKREIHE_MODNR_S));
  EXPECT_EQ(shelf->GetChildCount(), 0);
}

}  // namespace
