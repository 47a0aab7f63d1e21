// The cross-line bed, chest, shelf and top unit: the bed's standard length, its move against an object behind it,
// its special-length line, align group and body; the chest's foot and bed side; the pair evaluation of the shelf;
// the bed's print and the align-table drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalScene.h"
#include "qx/core/CGraphicObject.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

// The bed is 1800 wide, 2100 deep and 900 high. The "BET1" standard length of 2000 is 100 shorter
// than this depth.
constexpr QxPoint kBed{1800, 2100, 900};

class BedChestTest : public GlobalTest {
 protected:
  // Beds get finish 714 "eiche", the finish the standard-length and surcharge rows of "BET1-ctp"
  // are keyed by. An empty code 5 leaves that attribute unset.
  CPO_QX* Bed(const std::string& code5, QxPoint pos = {}, const std::string& article = "B1") {
    CPO_QX* bed = Place(TYPEID_PO_GLOBAL_BETT, "BET1", kBed, pos, {{714, "eiche"}}, article);
    if (!code5.empty()) bed->AddString(ATTR_TYPE_CODE_5, code5, true);
    return bed;
  }
};

// Case "S": the depth goes from 2100 to 2000 and the bed moves +100 in y, so its back face stays
// at 2100. A runs value of 2 means one evaluation nested inside Run.
TEST_F(BedChestTest, StandardLengthReplacesTheDepthKeepingTheBackFace) {
  const struct {
    const char* code5;
    double depth;
    double shiftY;
    long runs;
  } cases[] = {
      {"S", 2000, 100, 2},  // evaluated once more, and only once
      {"H", 2100, 0, 1},    // 0.5 counts as no standard length
      {"", 2100, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code5);
    CPO_QX* bed = Bed(c.code5);
    // The counter is read before Run. The difference must equal runs - 1, which is the number of
    // evaluations nested inside this one Run.
    const long before = bed->RunCounterGetCount();
    bed->Run();
    EXPECT_EQ(bed->GetDimY(), c.depth);
    EXPECT_EQ(bed->F_GD(FN_KESSA_BETT_LAENGE_D, -1.0), c.depth);
    EXPECT_EQ(bed->GetPos().y, c.shiftY);
    EXPECT_EQ(bed->RunCounterGetCount() - before, c.runs - 1) << "nested evaluations";
    // The body child "1.0" takes the master's resulting depth.
    EXPECT_EQ(KessaChild(bed, "1.0")->GetDim().y, c.depth);
    scene.mc().DeleteObject(bed);
  }
}

TEST_F(BedChestTest, BedMovesBackAgainstAMasterBehindIt) {
  for (const bool behind : {true, false}) {
    SCOPED_TRACE(behind);
    CPO_QX* bed = Bed("");
    // The other master starts at y 2130, which is 30 past the bed's 2100 depth. The bed therefore
    // has to end at y 30 to touch it.
    CPO_QX* other = behind ? Place(TYPEID_PO_GLOBAL_AUFSATZ, "BET1", {1800, 500, 900}, {0, 2130, 0}) : nullptr;
    bed->Run();
    EXPECT_EQ(bed->GetPos().y, behind ? 30.0 : 0.0);
    scene.mc().DeleteObject(bed);
    if (other != nullptr) scene.mc().DeleteObject(other);
  }
}

TEST_F(BedChestTest, BedAlignGroupSurchargeLineBodyAndMarker) {
  CPO_QX* plain = Bed("S");
  CPO_QX* grouped = Bed("", {5000, 0, 0}, "BG1");
  // "buche" has no "BET1-ctp" rows, so the grouped bed gets neither a standard length nor a
  // surcharge line.
  grouped->AddString(GlobalFinishKey("BET1", 714), "buche", true);
  grouped->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QS_BETT");
  Pass();
  // The plain bed gets its own default group "BETT". On the grouped bed, the group "GRP" from
  // "BET1-ap" for article "BG1" is read globally.
  EXPECT_EQ(plain->GetStringLocal(ATTR_ALIGN_GROUP, ""), "BETT");
  EXPECT_EQ(grouped->GetStringGlobal(ATTR_ALIGN_GROUP, "", 0), "GRP") << "the product data's group stands";
  EXPECT_EQ(KessaChild(plain, "1.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "B1");
  // The body graphic takes the plan construction type when one is set; otherwise it takes the
  // article.
  EXPECT_EQ(KessaChild(grouped, "1.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "QS_BETT");
  EXPECT_EQ(plain->GetLongLocal(ATTR_LONG_13270, 0), 1);

  // Child "10452.3" is the special-length line: article SL1, quantity 1 and a position y dimension
  // of 0. Its box still has the 2000 standard length.
  const CPO_QX* line = KessaChild(plain, "10452.3");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "SL1");
  EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_QUANTITY, -1), 1);
  EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), 0.0);
  EXPECT_EQ(line->GetDim().y, 2000);
  EXPECT_EQ(KessaChild(grouped, "10452.3"), nullptr) << "no surcharge for the finish";

  // After switching the plain bed to "buche", the next pass removes the line it created.
  plain->AddString(GlobalFinishKey("BET1", 714), "buche", true);
  Pass();
  EXPECT_EQ(KessaChild(plain, "10452.3"), nullptr) << "a line no longer requested goes";
}

TEST_F(BedChestTest, ChestStandsOnItsFootAboveItsMaximumHeight) {
  const struct {
    const char* foot;
    double maxHeight;
    bool raised;
  } cases[] = {
      {"metall", 800, true},
      {"metall", 0, false},  // no maximum: the height stays
      {"", 800, false},      // no foot key: nothing changes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.foot) + " " + std::to_string(c.maxHeight));
    std::map<long, std::string> finishes;
    if (*c.foot != '\0') finishes[717] = c.foot;
    CPO_QX* chest = Place(TYPEID_PO_GLOBAL_KOMMODE, "BET1", {600, 450, 700}, {}, finishes, "K1");
    if (*c.foot != '\0') chest->AddKey(GlobalFinishKey("BET1", 717));
    if (c.maxHeight > 0) chest->AddDouble(ATTR_DIM_Z_MAX, c.maxHeight, true);
    // Two user heights show that a raised chest ignores the height it was given.
    for (const double userHeight : {700.0, 650.0}) {
      chest->SetDimZ(userHeight);
      chest->Run();
      EXPECT_EQ(chest->GetDimZ(), c.raised ? 860.0 : userHeight);
    }
    EXPECT_EQ(chest->F_GD(FN_KESSA_FUSS_OPTIONAL_DZ_D, -1.0), *c.foot != '\0' ? 60.0 : -1.0);
    EXPECT_EQ(chest->GetStringLocal(ATTR_ALIGN_GROUP, ""), "KOMMODE");
    scene.mc().DeleteObject(chest);
  }
}

TEST_F(BedChestTest, ChestTakesTheBedSideOfTheFirstNeighbourBelowThatHasOne) {
  CPO_QX* chest = Place(TYPEID_PO_GLOBAL_KOMMODE, "BET1", {600, 450, 700}, {}, {}, "K1");
  CPO_QX* bare = Bed("", {3000, 0, 0});
  CPO_QX* left = Bed("", {6000, 0, 0});
  left->F_SS(FN_KESSA_BETT_ANBAUPOSITION_S, "links");
  CPO_QX* right = Bed("", {9000, 0, 0});
  right->F_SS(FN_KESSA_BETT_ANBAUPOSITION_S, "rechts");
  // The "Nachbarn_Unten" rows go in this order: a bed with no side, then "links", then "rechts".
  // The chest must take "links", because that is the first row that has a side.
  CQxStringTable& below = chest->GetTableContainer().GetOrCreateTable("Nachbarn_Unten");
  for (const CPO_QX* neighbour : {bare, left, right}) below.AddRow({neighbour->GetGUID()});
  EXPECT_EQ(chest->GetLongLocal(ATTR_NEIGHBOUR_CHECK, 0), 3);

  // With long 10779 set, Run leaves the table unread, so the check value stays 3 and no side is
  // taken.
  chest->AddLong(ATTR_LONG_10779, 1, false);
  chest->Run();
  EXPECT_EQ(chest->GetLongLocal(ATTR_NEIGHBOUR_CHECK, 0), 3) << "the table is not read";
  EXPECT_NE(chest->F_GS(FN_KESSA_BETT_ANBAUPOSITION_S, "", 0, false, false), "links");

  chest->DelLong(ATTR_LONG_10779);
  chest->Run();
  // After a run that reads the table, the check value moves from 3 to 11.
  EXPECT_EQ(chest->GetLongLocal(ATTR_NEIGHBOUR_CHECK, 0), 11);
  EXPECT_EQ(chest->F_GS(FN_KESSA_BETT_ANBAUPOSITION_S, "", 0, false, false), "links");
}

TEST_F(BedChestTest, ShelvesGetPairFlagsTopUnitsDoNot) {
  // Two same-article masters stand 2000 apart. Only shelves set the set-article flag, and only on
  // one of the pair, so the sum is 1 for shelves and 0 for top units.
  for (const long type : {TYPEID_PO_GLOBAL_REGAL, TYPEID_PO_GLOBAL_AUFSATZ}) {
    SCOPED_TRACE(type);
    CPO_QX* first = Place(type, "BET1", {600, 400, 1800}, {}, {}, "R1");
    CPO_QX* second = Place(type, "BET1", {600, 400, 1800}, {2000, 0, 0}, {}, "R1");
    Pass();
    const bool shelf = type == TYPEID_PO_GLOBAL_REGAL;
    EXPECT_EQ(first->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0) + second->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0),
              shelf ? 1 : 0);
    EXPECT_EQ(KessaChild(first, "1.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "R1");
    EXPECT_EQ(first->GetStringLocal(ATTR_ALIGN_GROUP, "-"), "-") << "never written by these classes";
    scene.mc().DeleteObject(first);
    scene.mc().DeleteObject(second);
  }
}

TEST_F(BedChestTest, BedPrintDimensionsThePrintPart) {
  for (const bool part : {true, false}) {
    SCOPED_TRACE(part);
    scene.recorder().Reset();
    CPO_QX* bed = Bed("", {3000, 200, 0});
    if (part)
      scene.Place(CLASS_GEOMETRY_PART, "_global", bed, {1600, 50, 1100}, {100, 0, 0})->AddKey(KEY_BED_PRINT_PART);
    CQxExportViewData data;
    double matrix[4][4];
    bed->GetWorldMatrix().CopyTo(matrix);
    EXPECT_EQ(bed->EvaluateData4Print(&data, matrix), 0);
    const std::vector<QxRecordedCall> dimensions = scene.recorder().CallsNamed("PrintDimensionFrontHorizontal");
    // The base print runs once, whether or not there is a print part.
    EXPECT_EQ(scene.recorder().CallsNamed("CPO_MASTERPO::EvaluateData4Print").size(), 1u);
    if (!part) {
      EXPECT_TRUE(dimensions.empty());
      EXPECT_TRUE(data.graphics.Items().empty());
      // Without a print part, the bed records no dimension and adds no graphic.
      continue;
    }
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0].args[2], "100,0,1200");
    EXPECT_EQ(dimensions[0].args[3], "1600");
    ASSERT_EQ(data.graphics.Items().size(), 1u);
    EXPECT_EQ(data.graphics.Items()[0].kind, "infopoint");
    EXPECT_EQ(data.graphics.Items()[0].points, (std::vector<QxPoint>{{0, 0, 1100}}));
  }
}

TEST_F(BedChestTest, BedAndChestDropByTheAlignTableElseTheDefaultDrop) {
  const struct {
    long type;
    const char* article;
    bool table;
  } cases[] = {
      {TYPEID_PO_GLOBAL_BETT, "BA1", true},
      {TYPEID_PO_GLOBAL_KOMMODE, "BA1", true},
      {TYPEID_PO_GLOBAL_BETT, "B1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.article);
    scene.recorder().Reset();
    CPO_QX* hit = Place(TYPEID_PO_GLOBAL_AUFSATZ, "BET1", {1000, 500, 900});
    CPO_QX* dropped = Place(c.type, "BET1", {600, 450, 700}, {7000, 0, 0}, {}, c.article);
    EXPECT_TRUE(Drop(dropped, hit, CJtAlignAndDrop::kDropLeft));
    const std::vector<QxRecordedCall> calls = scene.recorder().CallsNamed("SetAlignByDropWithPositionFromAlignTable");
    ASSERT_EQ(calls.size(), 1u);
    // Every case consults the align table with row type 12 and "BET1-align". Only article "BA1"
    // has a row, and that row places the object at x 500, y -300.
    EXPECT_EQ(calls[0].args[3], "12");
    EXPECT_EQ(calls[0].args[4], "BET1-align");
    if (c.table) {
      EXPECT_EQ(dropped->GetPos().x, 500);
      EXPECT_EQ(dropped->GetPos().y, -300);
    } else {
      // With no row, the default drop puts the 600-wide object against the hit's left face at x 0,
      // so the object's x is 0 - 600 = -600.
      EXPECT_EQ(dropped->GetPos().x, -600) << "beside the hit's left face";
    }
    scene.mc().DeleteObject(dropped);
    scene.mc().DeleteObject(hit);
  }
}

}  // namespace
