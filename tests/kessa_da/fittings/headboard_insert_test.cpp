// The headboard insert of a bed: finishes by switch and program group, body name, glass markers, model and article
// numbers, the order position's height and finish copy, and the print label.
#include <gtest/gtest.h>

#include <string>

#include "KessaFittingScene.h"

namespace {

constexpr long kUpholsteryKey = 7100508;

class HeadboardInsert : public KessaFittingTest {
 protected:
  HeadboardInsert()
      : KessaFittingTest({
            // Group A: upholstered headboards by plain finish, edge and carcass finish.
            {"KR27",
             {{"KR27-ausfuehrungen", "505~7100505\n508~7100508\n512~7100512\n522~7100522\n"},
              {"KR27-ctp", "*~CTP_KESSA_INFOKONSTANTE_S~KOPFTEIL_AUFL_FIX~R7~Q\n"},
              {"KR27-q-kopfteilmodellnr", "12_34~kern\n"},
              {"KR27-q-kopfteilartnr", "KA1~stoff~KT100\n"}}},
            {"31BX",
             {{"31BX-ausfuehrungen", "505~7200505\n519~7200519\n"},
              {"31BX-progproperties", "7200519~aufl_k~K~~~~K\n7200519~aufl_kx~KX~~~~KX\n"}}},
            // Group B: by wood, front and handle finish; the article by front family and the full graphic name.
            {"KE3W",
             {{"KE3W-ausfuehrungen", "508~7300508\n511~7300511\n513~7300513\n514~7300514\n"},
              {"KE3W-progproperties", "7300513~front1~F~~~~fv\n"},
              {"KE3W-q-modellnr", "MB~holz~front1~griff\n"},
              {"KE3W-q-kopfteilartnr", "KE3WXYZ~fv~KE3W-HEAD\nWRONG~stoff\n"}}},
            {"ZZ1", {{"ZZ1-q-modellnr", "MZ~~~\n"}}},
        }) {}

  // A headboard of the program with the graphic name below a bed of type code 3.
  CPO_QX* Headboard(const std::string& program, const std::string& graphic, const std::string& code3 = "") {
    bed = Place(TYPEID_BEIMOEBEL_BETT, program, {1600, 2100, 900});
    bed->AddString(ATTR_TYPE_CODE_3, code3, true);
    CPO_QX* headboard = Place(TYPEID_FITTING_INSERT_KOPFTEIL, program, {1600, 60, 1100}, bed);
    headboard->AddString(ATTR_GRAPHIC_NAME, graphic, true);
    return headboard;
  }

  static double PositionHeight(const CPO_QX* headboard) {
    return KessaChild(headboard, "111.1")->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1);
  }

  CPO_QX* bed = nullptr;
};

// Group A: an upholstered headboard puts "K" (or the fixed overlay letter of its 1003 row) into a model number with
// "_"; the article is searched by the upholstery; the upholstery finish goes onto the position under its key.
TEST_F(HeadboardInsert, UpholsteredGroupAModelTakesTheLetterAndArticleTheUpholstery) {
  const struct {
    const char* row1003;
    long upholstered;
    const char* text;
  } cases[] = {{"", 1, "1K_34.KA1"}, {"R7", 1, "1Q_34.KA1"}, {"", 0, "12_34.KT100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CPO_QX* headboard = Headboard("KR27", "KT100");
    headboard->AddString(ATTR_GRAPHIC_NAME_1003, c.row1003, true);
    headboard->AddString(kUpholsteryKey, "stoff", true);
    headboard->AddString(7100512, "kern", true);
    headboard->F_SL(FN_KESSA_KT_POLSTER_L, c.upholstered);
    headboard->F_SL(FN_KESSA_KT_20KORPUS_L, 1 - c.upholstered);
    Run(headboard);
    EXPECT_EQ(PositionText(headboard, "111.1"), c.text);
    EXPECT_EQ(PositionKind(headboard, "111.1"), 0);
    EXPECT_EQ(LabelText(headboard), c.text);
    EXPECT_EQ(BodyName(headboard, "10.0"), "KT100");
    EXPECT_EQ(headboard->IfIsKey(kUpholsteryKey), c.upholstered != 0);
    EXPECT_TRUE(headboard->IfIsKey(7100512));
    EXPECT_EQ(KessaChild(headboard, "111.1")->GetStringLocal(kUpholsteryKey, "-"), "stoff");
  }
}

TEST_F(HeadboardInsert, OverlayFamilyKNamesTheBody) {
  const struct {
    const char* overlay;
    const char* body;
  } cases[] = {{"aufl_k", "31B0_K"}, {"aufl_kx", "31B0"}, {"", "31B0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.overlay);
    CPO_QX* headboard = Headboard("31BX", "31B0");
    headboard->F_SL(FN_KESSA_KT_20AUFL_L, 1);
    headboard->AddString(7200519, c.overlay, true);
    Run(headboard);
    EXPECT_EQ(BodyName(headboard, "10.0"), c.body);
  }
}

TEST_F(HeadboardInsert, GlassColoursGetTheirMarkersExceptBasaltUnderBedTypes60And80) {
  const struct {
    const char* glass;
    const char* code3;
    const char* marker12;
    const char* marker13;
  } cases[] = {
      {"glas_basalt", "60", "-", "-"}, {"glas_basalt", "80", "-", "-"},      {"glas_basalt", "600", "-", "13"},
      {"glas_basalt", "", "-", "13"},  {"glas_lightbrown", "60", "12", "-"}, {"Glas_basalt", "", "-", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.glass << " under " << c.code3);
    CPO_QX* headboard = Headboard("31BX", "31B0", c.code3);
    headboard->F_SL(FN_KESSA_KT_GLAS_L, 1);
    headboard->AddString(7200505, c.glass, true);
    Run(headboard);
    const CPO_QX* m12 = KessaChild(headboard, "999999.99");
    const CPO_QX* m13 = KessaChild(headboard, "999999.98");
    EXPECT_EQ(m12 != nullptr ? m12->GetStringLocal(ATTR_MARKER_MESSAGE, "") : "-", c.marker12);
    EXPECT_EQ(m13 != nullptr ? m13->GetStringLocal(ATTR_MARKER_MESSAGE, "") : "-", c.marker13);
  }
}

// Group B searches the article by front family and the full graphic name and cuts it to four characters, whatever
// the upholstery search found; other programs start from four characters of the graphic name.
TEST_F(HeadboardInsert, ProgramGroupsSearchTheirOwnWay) {
  CPO_QX* modelLine = Headboard("KE3W", "KE3W-HEAD");
  modelLine->AddString(7300511, "holz", true);
  modelLine->AddString(7300513, "front1", true);
  modelLine->AddString(7300514, "griff", true);
  modelLine->AddString(7300508, "stoff", true);
  modelLine->F_SL(FN_KESSA_KT_POLSTER_L, 1);
  Run(modelLine);
  EXPECT_EQ(PositionText(modelLine, "111.1"), "MB.KE3W");
  EXPECT_FALSE(modelLine->IfIsKey(7300514));
  EXPECT_EQ(KessaChild(modelLine, "111.1")->GetStringLocal(7300508, "-"), "stoff");

  CPO_QX* other = Headboard("ZZ1", "ZZ1234");
  Run(other);
  EXPECT_EQ(PositionText(other, "111.1"), "MZ.ZZ12");
  EXPECT_EQ(LabelText(other), "MZ.ZZ12");
}

TEST_F(HeadboardInsert, ExtraHeightReplacesTheHeightOnlyWhenPositive) {
  const struct {
    double extra;
    double height;
  } cases[] = {{450, 450}, {0, 1100}, {-5, 1100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    CPO_QX* headboard = Headboard("ZZ1", "ZZ1234");
    headboard->F_SD(FN_KESSA_FITTING_KOPFTEIL_ZUSATZHOEHE_D, c.extra);
    Run(headboard);
    EXPECT_DOUBLE_EQ(PositionHeight(headboard), c.height);
  }
}

// Group A copies the upholstery finish onto the position only under a finish key; 31BX has none.
TEST_F(HeadboardInsert, UpholsteryCopyNeedsAFinishKey) {
  CPO_QX* headboard = Headboard("31BX", "31B0");
  headboard->F_SL(FN_KESSA_KT_POLSTER_L, 1);
  Run(headboard);
  ASSERT_NE(KessaChild(headboard, "111.1"), nullptr);
  EXPECT_FALSE(KessaChild(headboard, "111.1")->ExistsStringLocal(0));
}

TEST_F(HeadboardInsert, NoPositionLeavesNoLabel) {
  CPO_QX* headboard = Headboard("ZZ1", "ZZ1234");
  scene.faults().RefuseChild(headboard, CHILD_POS_111_1.main, CHILD_POS_111_1.sub);
  Run(headboard);
  EXPECT_EQ(LabelText(headboard), "-");
  EXPECT_EQ(BodyName(headboard, "10.0"), "ZZ1234");
}

}  // namespace
