// The combination bed and its parts: sizes and places, sales form, bed fitting, plinth turn, lighting, floating
// sides, context menu and print labels.
#include <gtest/gtest.h>

#include <string>

#include "AddonScene.h"
#include "qx/diag/QxFaults.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Fixture for the combination bed. Each bed is "KB01" with body 500, 516, headboard 525, footboard
// 526 and side family 527, and the manufacturer "kessa".
class Kombibett : public AddonTest {
 protected:
  CPO_QX* Bed(QxPoint dim, QxPoint pos = {}, const std::string& side = "Bettseiten_Holz_47") {
    CPO_QX* bed = Place(TYPEID_BEIMOEBEL_KOMBIBETT, "KB01", dim, pos,
                        {{500, "eiche"}, {516, "glanzcacao"}, {525, "KT_Holz"}, {526, "FT_Holz"}, {527, side}});
    bed->AddString(ATTR_MANUFACTURER, "kessa", true);
    return bed;
  }

  // Reads a feature with "" as default; the two trailing false arguments are passed as the code
  // under test expects them.
  static std::string Feature(const CPO_QX* object, const char* name) { return object->F_GS(name, "", 0, false, false); }
  // Shifts a point along x and z and keeps y, for comparing print label anchors.
  static QxPoint Moved(QxPoint p, double dx, double dz) { return {p.x + dx, p.y, p.z + dz}; }
  // "-" for a missing position keeps it apart from a position whose article is empty.
  static std::string Article(const CPO_QX* position) {
    return position == nullptr ? "-" : position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, "");
  }
};

// The three parts fill the 2000 depth without gap: footboard 0..32, frame 32..1976 (1944 deep) and
// headboard 1976..2000 (24 deep), and 32 + 1944 + 24 = 2000. Each part carries its own position
// and the same article in FN_KESSA_BETT_ARTNR_EINZELN_S.
TEST_F(Kombibett, PartsFillTheBedAndEachAddsItsSetPosition) {
  CPO_QX* bed = Bed({1800, 2000, 900});
  Pass();
  const struct {
    const char* pair;
    long type;
    double y;
    double depth;
    const char* article;
  } parts[] = {{"10.0", TYPEID_KOMBIBETT_KOPFTEIL, 1976, 24, "BM1.KH"},
               {"10.1", TYPEID_KOMBIBETT_RAHMEN, 32, 1944, "BM0.S47"},
               {"10.2", TYPEID_KOMBIBETT_FUSSTEIL, 0, 32, "BM1.FH"}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.pair);
    const CPO_QX* part = KessaChild(bed, p.pair);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetTypeId(), p.type);
    EXPECT_EQ(part->GetPos(), (QxPoint{0, p.y, 0}));
    EXPECT_EQ(part->GetDim(), (QxPoint{1800, p.depth, 900}));
    EXPECT_EQ(Article(KessaChild(part, "102.12131")), p.article);
    EXPECT_EQ(Feature(part, FN_KESSA_BETT_ARTNR_EINZELN_S), p.article);
    EXPECT_TRUE(part->RedBoxes().empty());
  }
  // A bed of parts is a set article and gets no complete article number of its own.
  EXPECT_EQ(bed->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0), 1);
  EXPECT_FALSE(bed->Strings().count(ATTR_COMPLETE_ARTICLE_NO));
  EXPECT_EQ(bed->GetStringLocal(ATTR_BED_BG_VALUE, ""), "BG1");

  const CPO_QX* mattress = KessaChild(KessaChild(bed, "10.1"), "30.3");
  ASSERT_NE(mattress, nullptr);
  // The mattress is inset 42 on each side: 1800 - 2 * 42 = 1716 wide, at z 800.
  EXPECT_EQ(mattress->GetPos(), (QxPoint{42, 0, 800}));
  EXPECT_EQ(mattress->GetDim(), (QxPoint{1716, 1944, 900}));
  EXPECT_EQ(mattress->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "_KESSA_BETT_MATRATZE");

  const CPO_QX* headboardPosition = KessaChild(KessaChild(bed, "10.0"), "102.12131");
  // The position heights differ from the bed's 900: 1050 for the headboard, 450 for the footboard,
  // 220 for the frame.
  EXPECT_DOUBLE_EQ(headboardPosition->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 1050);
  EXPECT_EQ(headboardPosition->GetStringLocal(AddonFinishKey("KB01", 525), ""), "KT_Holz");
  EXPECT_DOUBLE_EQ(KessaChild(KessaChild(bed, "10.2"), "102.12131")->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 450);
  EXPECT_DOUBLE_EQ(KessaChild(KessaChild(bed, "10.1"), "102.12131")->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 220);

  const auto& outline = dynamic_cast<CPO_MASTERPO&>(*bed).GetPrintPolyline().Vertices();
  ASSERT_EQ(outline.size(), 2u);
  // The print outline's far corner reaches z 1050, the headboard position's height, not the bed's
  // 900.
  EXPECT_EQ(outline[1].point, (QxPoint{1800, 2000, 1050}));
}

// The complete number is the model, the article, type code 1 "K" and "7". Type code 2 "uni" turns
// BM1 into BM2, but "UNI" does not, so it is compared case-sensitively. An empty article leaves
// "BM1..K7" and red box "9".
TEST_F(Kombibett, OneArticleBedCarriesItsCompleteArticleNumber) {
  const struct {
    const char* article;
    const char* typeCode2;
    const char* complete;
    bool redBox;
  } cases[] = {{"A1", "", "BM1.A1.K7", false},
               {"A1", "uni", "BM2.A1.K7", false},
               {"", "", "BM1..K7", true},
               {"A1", "UNI", "BM1.A1.K7", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + "/" + c.typeCode2);
    // Each case gets its own x from its index in the array.
    CPO_QX* bed = Bed({1800, 2000, 900}, {5000.0 * (&c - cases), 0, 0});
    bed->AddString(ATTR_TYPE_CODE_1, "K", true);
    bed->AddString(ATTR_TYPE_CODE_2, c.typeCode2, true);
    bed->AddString(ATTR_ARTICLE_NO, c.article, true);
    bed->AddString(ATTR_BED_4001159, "KT_Glanz", true);
    Pass();
    EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_FALSE(bed->Longs().count(ATTR_SET_ARTICLE_FLAG));
    EXPECT_EQ(HasRedBox(bed, "9"), c.redBox);
    // ATTR_BED_4001159 overrides the headboard finish 525, "KT_Holz" in the fixture, so the key
    // carries "KT_Glanz".
    EXPECT_EQ(bed->GetStringLocal(AddonFinishKey("KB01", 525), ""), "KT_Glanz");
    for (const char* pair : {"10.0", "10.1", "10.2"}) {
      EXPECT_EQ(KessaChild(KessaChild(bed, pair), "102.12131"), nullptr) << pair;
      EXPECT_EQ(Feature(KessaChild(bed, pair), FN_KESSA_BETT_ARTNR_EINZELN_S), "") << pair;
    }
  }
}

// On the 40 deep bed, headboard 24 and footboard 32 leave 40 - 56 = -16 for the frame, and the
// frame ends 0 deep. A refused frame leaves the other parts in place and records no diagnostic.
TEST_F(Kombibett, ShallowBedAndRefusedPartsAreHandled) {
  CPO_QX* shallow = Bed({1800, 40, 900});
  CPO_QX* noFrame = Bed({1800, 2000, 900}, {5000, 0, 0});
  scene.faults().RefuseChild(noFrame, 10, 1);
  Pass();
  EXPECT_EQ(KessaChild(shallow, "10.1")->GetDim().y, 0);
  EXPECT_EQ(KessaChild(noFrame, "10.1"), nullptr);
  EXPECT_NE(KessaChild(noFrame, "10.0"), nullptr);
  EXPECT_TRUE(QxRecorder::Get().Diagnostics().empty());
}

TEST_F(Kombibett, MenuTogglesTheFittingOption) {
  CPO_QX* bed = Bed({900, 2000, 900});
  Pass();
  int menu = 0;
  // The menu asks for the entry only after KEY_BED_FITTING_PLACEABLE is set; without it nothing is
  // appended.
  bed->MENU_AppendMasterContextMenu(0, &menu);
  EXPECT_TRUE(bed->ContextMenu().empty()) << "a bed that never qualified";

  bed->AddKey(KEY_BED_FITTING_PLACEABLE);
  bed->MENU_AppendMasterContextMenu(0, &menu);
  ASSERT_EQ(bed->ContextMenu().size(), 2u);
  EXPECT_EQ(bed->ContextMenu()[0].id, MENU_SEPARATOR);
  EXPECT_EQ(bed->ContextMenu()[1].id, MENU_ITEM_VARIANT);
  EXPECT_EQ(bed->ContextMenu()[1].text, "Pramo-Beschlag");

  QxRecorder::Get().Reset();
  // OnMenuId returns false each time. The first call sets ATTR_VARIANT_TOGGLE, the second removes
  // it, and an unknown id such as 7 changes nothing. Only the two variant calls request
  // recalculation, the first with "4".
  EXPECT_FALSE(bed->OnMenuId(MENU_ITEM_VARIANT));
  EXPECT_EQ(bed->GetLongLocal(ATTR_VARIANT_TOGGLE, 0), 1);
  EXPECT_FALSE(bed->OnMenuId(MENU_ITEM_VARIANT));
  EXPECT_FALSE(bed->Longs().count(ATTR_VARIANT_TOGGLE));
  EXPECT_FALSE(bed->OnMenuId(7));
  EXPECT_FALSE(bed->Longs().count(ATTR_VARIANT_TOGGLE));
  const auto requests = QxRecorder::Get().CallsNamed("CQxMc::RequestRecalculation");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].args, (std::vector<std::string>{"4"}));
}

TEST_F(Kombibett, FittingBetweenTwoSingleBeds) {
  CPO_QX* left = Bed({900, 2000, 900});
  CPO_QX* right = Bed({900, 2000, 900}, {900, 0, 0});
  Pass();
  // Only the right bed, the one at x 900 touching the left bed's right side, becomes able to take
  // the fitting.
  EXPECT_TRUE(right->IfIsKey(KEY_BED_FITTING_PLACEABLE));
  EXPECT_FALSE(left->IfIsKey(KEY_BED_FITTING_PLACEABLE));
  EXPECT_EQ(Feature(right, FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S), "");

  right->AddLong(ATTR_VARIANT_TOGGLE, 1, true);
  Pass();
  // Switching the option on the right bed gives suffixes to both beds: "_PRAMO_L" on the right one
  // and "_PRAMO_R" on the left one. Only the right bed gets the fitting's position "BM2.P9".
  EXPECT_EQ(Feature(right, FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S), "_PRAMO_L");
  EXPECT_EQ(Feature(left, FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S), "_PRAMO_R");
  EXPECT_EQ(Article(KessaChild(right, "102.12131")), "BM2.P9");
  EXPECT_EQ(KessaChild(left, "102.12131"), nullptr);
  const CPO_QX* frame = KessaChild(right, "10.1");
  EXPECT_EQ(KessaChild(frame, "20.11")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Bettseiten_Holz_47_EB_PRAMO_L");
  // With the fitting, both mattresses are 856 wide; the right one starts at x 2.
  EXPECT_EQ(KessaChild(frame, "30.3")->GetPos().x, 2);
  EXPECT_EQ(KessaChild(frame, "30.3")->GetDim().x, 856);
  EXPECT_EQ(KessaChild(KessaChild(left, "10.1"), "30.3")->GetDim().x, 856);

  right->DelLong(ATTR_VARIANT_TOGGLE);
  Pass();
  EXPECT_EQ(KessaChild(right, "102.12131"), nullptr) << "the fitting's position leaves with the option";
}

TEST_F(Kombibett, PlinthTurnsOncePerRequest) {
  CPO_QX* bed = Bed({900, 2000, 900}, {}, "Bettseiten_SockelSK_54");
  bed->AddString(ATTR_BED_MODEL_1, "LED1", true);
  Pass();
  CPO_QX* frame = KessaChild(bed, "10.1");
  EXPECT_TRUE(frame->IfIsKey(KEY_4002018));
  // With side family 54 the mattress sits at 870 instead of 800.
  EXPECT_EQ(KessaChild(frame, "30.3")->GetPos().z, 870) << "family 54 raises the mattress";
  EXPECT_EQ(KessaChild(frame, "30.1"), nullptr) << "plinth sides offer no lighting";
  for (const char* expected : {"_R", ""}) {
    // Each request is consumed by the next run, which flips the direction: the first gives "_R",
    // the second gives "" again. The side graphic follows the flip.
    frame->AddLong(ATTR_LONG_4001154, 1, true);
    Pass();
    EXPECT_EQ(Feature(frame, FN_KESSA_BETTSOCKEL_RICHTUNG_S), expected);
    EXPECT_FALSE(frame->Longs().count(ATTR_LONG_4001154));
    EXPECT_EQ(KessaChild(frame, "20.11")->GetStringLocal(ATTR_GRAPHIC_NAME, ""),
              std::string("Bettseiten_SockelSK_54_EB") + expected);
  }
  CPO_QX* wide = Bed({1800, 2000, 900}, {5000, 0, 0}, "Bettseiten_SockelSK_54");
  Pass();
  // The 1800 wide bed does not get KEY_4002018.
  EXPECT_FALSE(KessaChild(wide, "10.1")->IfIsKey(KEY_4002018)) << "only a single bed turns its plinth";
}

TEST_F(Kombibett, LightingAndFloatingSides) {
  CPO_QX* bed = Bed({1800, 2000, 900});
  bed->AddString(ATTR_BED_MODEL_1, "LED1", true);
  bed->AddString(ATTR_BED_4001161, "FT_Schwebend_Holz", true);
  bed->AddString(ATTR_BED_4001160, "Bettseiten_Sockel_47", true);
  // Finish 527 stays Bettseiten_Holz_47 here, the side that offers lighting in
  // EveryPlinthSideOffersNoLighting. The side graphic follows ATTR_BED_4001160. Only
  // ATTR_BED_MODEL_1 is set, so no under-bed lighting child "30.2" is expected.
  Pass();
  const CPO_QX* frame = KessaChild(bed, "10.1");
  // A floating footboard with plinth sides raises red box "41" on the footboard. Once the sides
  // are floating as well, neither the footboard nor the frame has it.
  EXPECT_TRUE(HasRedBox(KessaChild(bed, "10.2"), "41")) << "floating footboard, plinth sides";
  EXPECT_EQ(KessaChild(frame, "30.1")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Bettseiten_Sockel_47_LED1");
  EXPECT_EQ(Article(KessaChild(frame, "101.1")), "BM0.LED1");
  EXPECT_EQ(KessaChild(frame, "30.2"), nullptr);

  bed->AddString(ATTR_BED_4001160, "Bettseiten_Schwebend_47", true);
  Pass();
  EXPECT_FALSE(HasRedBox(KessaChild(bed, "10.2"), "41"));
  EXPECT_FALSE(HasRedBox(frame, "41"));
}

// Each plinth side offers no bed lighting; any other side offers both lightings the bed names.
TEST_F(Kombibett, EveryPlinthSideOffersNoLighting) {
  const struct {
    const char* side;
    bool lit;
  } cases[] = {{"Bettseiten_SockelSK_47", false}, {"Bettseiten_SockelSK_54", false}, {"Bettseiten_Sockel_47", false},
               {"Bettseiten_Sockel_54", false},   {"Bettseiten_Holz_47", true},      {"Bettseiten_Sockel_60", true}};
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    CPO_QX* bed = Bed({1800, 2000, 900}, {x += 5000, 0, 0}, c.side);
    bed->AddString(ATTR_BED_MODEL_1, "LED1", true);
    bed->AddString(ATTR_BED_MODEL_2, "LED2", true);
    Pass();
    EXPECT_EQ(Feature(bed, FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S), c.lit ? "LED1" : "");
    EXPECT_EQ(Feature(bed, FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S), c.lit ? "LED2" : "");
  }
}

TEST_F(Kombibett, FrameLabelInPrints) {
  CPO_QX* bed = Bed({1800, 2000, 900});
  Pass();
  CPO_QX* frame = KessaChild(bed, "10.1");
  frame->F_SS(FN_KESSA_BETT_ARTNR_EINZELN_S, "12345.678");
  double matrix[4][4];
  const auto print = [&](long viewType) {
    CQxExportViewData view;
    view.viewType = viewType;
    frame->EvaluateData4Print(&view, matrix);
    return view.graphics.Items();
  };
  QxRecorder::Get().Reset();
  // In view type 50 the frame label is its article plus " (Seite)", anchored at P1 moved 900 along
  // x (half of 1800) and 1100 up, with property 2.0.
  auto items = print(VIEW_TYPE_50);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "12345.678 (Seite)");
  EXPECT_EQ(items[0].points[0], Moved(frame->GetP1(), 900, 1100));
  EXPECT_EQ(items[0].property, 2.0);

  // A fitting suffix on the bed adds a second label "Pramobeschlag" at P1 raised 1300, without an
  // x shift.
  bed->F_SS(FN_KESSA_BETT_PRAMOBESCHLAG_SUFFIX_S, "_PRAMO_L");
  items = print(VIEW_TYPE_50);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].text, "Pramobeschlag");
  EXPECT_EQ(items[1].points[0], Moved(frame->GetP1(), 0, 1300));

  // Another view type, or ATTR_PRINT_LABEL_OFF, yields no label. The host's print routine is still
  // called once for each of the four prints.
  EXPECT_TRUE(print(1).empty());
  frame->AddLong(ATTR_PRINT_LABEL_OFF, 1, true);
  EXPECT_TRUE(print(VIEW_TYPE_50).empty());
  EXPECT_EQ(QxRecorder::Get().CallsNamed("CPO_JT::EvaluateData4Print").size(), 4u);
}

}  // namespace
