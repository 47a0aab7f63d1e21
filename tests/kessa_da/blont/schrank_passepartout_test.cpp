// The BLONT hinged-door cabinet's frame surround: its features and extent, its body and surcharge helper, the
// hinged-door surround row, and the optional side parts by the neighbours beside the cabinet.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Three rows per finish: height 20, overhang 15 and offset 5, which the surround test traces into
// the outline and the feature values.
std::string SurroundRows(const std::string& finish) {
  return "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~" + finish + "~~20\n" + "*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~" + finish +
         "~~15\n" + "*~CTP_KESSA_KRANZPP_VORZUG_DY_D~" + finish + "~~5\n";
}

// Every program shares one model, one article M.S2 and surcharge rows AP1 for PPA, AP2 for PPB and
// AS1 for the PPB side parts; only the extra -ctp rows differ.
std::map<std::string, std::string> Program(const std::string& extraCtp) {
  return {{"-ctp", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS\n" + SurroundRows("PPA") + SurroundRows("PPB") +
                       "*~CTP_KESSA_INFOKONSTANTE_S~PASSEPARTOUT_SUFFIX~S2~X\n"
                       "*~CTP_KESSA_INFOKONSTANTE_L~KRANZPLATZIERUNG_PASSEPARTOUT_OPTIONAL~PPB~1\n"
                       "*~CTP_KESSA_INFOKONSTANTE_S~KRANZ_AUSF_SUCHARTIKEL~~KAT\n" +
                       extraCtp},
          {"-aufpreise", "AP1~PPA~0~3000~0~3000\nAP2~PPB~0~3000~0~3000\nAS1~PPB_SEITE~0~3000~0~3000\n"},
          {"-q-modellnr", "M~weiss\n"},
          {"-artikel", "M.S2~100~~~\n"}};
}

// PD's hinged-door row gives 0 and PH's gives 521; the first case table shows that 0 leaves the
// surround row in force while 521 replaces it and no surround is built.
const BlontRows kRows = {
    {"PP", Program("")},
    {"PD", Program("*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_TYP_DREHER~~0\n")},
    {"PH", Program("*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_TYP_DREHER~~521\n")},
};

class BlontCabinetSurround : public BlontCabinetScene {
 protected:
  BlontCabinetSurround() : BlontCabinetScene(kRows) {}

  // Sets the surround finish under test and always the hinged-door surround finish PP_0; the
  // counter placed is incremented here, so callers that read it before the call get 0 for the
  // first cabinet.
  CPO_QX* SurroundCabinet(const std::string& program, const std::string& finish, double x) {
    CPO_QX* cabinet = Cabinet("c" + std::to_string(++placed), program, {1000, 600, 2200}, {x, 0, 0});
    cabinet->AddString(BlontFinishKey(kSurround), finish, true);
    cabinet->AddString(BlontFinishKey(kHingedSurround), "PP_0", true);
    return cabinet;
  }

  // Reads the print polyline; for these cabinets it holds two points, the lower and upper corners
  // of the extent.
  static std::vector<QxPoint> Outline(CPO_QX* cabinet) {
    std::vector<QxPoint> points;
    for (const auto& vertex : dynamic_cast<CPO_MASTERPO*>(cabinet)->GetPrintPolyline().Vertices())
      points.push_back(vertex.point);
    return points;
  }

  int placed = 0;
};

TEST_F(BlontCabinetSurround, TheSurroundWidensTheExtentAndHandsItsSurchargeToTheHelper) {
  const struct {
    const char* what;
    const char* program;
    const char* finish;
    bool built;
  } cases[] = {
      {"surround PPA", "PP", "PPA", true},
      {"no surround", "PP", "PP_0", false},
      {"hinged-door row gives 0: the surround row stands", "PD", "PPA", true},
      {"hinged-door row gives its own finish", "PH", "PPA", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cabinets are 5000 apart, far beyond the 30 the side parts look across.
    CPO_QX* cabinet = SurroundCabinet(c.program, c.finish, 5000.0 * placed);
    Evaluate(cabinet);
    EXPECT_EQ(cabinet->FeatureExistsFeatureLocal(FN_KESSA_PP_OFFSET_BEL_DY_D), c.built);
    const CPO_QX* helper = KessaChild(cabinet, "456451.45");
    ASSERT_EQ(helper != nullptr, c.built);
    if (!c.built) {
      // Without a surround the extent stays the bare 1000 x 600 x 2200 body.
      EXPECT_EQ(Outline(cabinet), (std::vector<QxPoint>{{0, 0, 0}, {1000, 600, 2200}}));
      EXPECT_EQ(KessaChild(cabinet, "10.2"), nullptr);
      continue;
    }
    // The offset row 5 enters negated as -5 on DY and the height row 20 as DZ.
    EXPECT_EQ(cabinet->F_GD(FN_KESSA_PP_OFFSET_BEL_DY_D), -5);
    EXPECT_EQ(cabinet->F_GD(FN_KESSA_PP_OFFSET_BEL_DZ_D), 20);
    // Overhang 15 on each side in x gives -15 to 1015; height 20 lifts the top from 2200 to 2220;
    // y is unchanged.
    EXPECT_EQ(Outline(cabinet), (std::vector<QxPoint>{{-15, 0, 0}, {1015, 600, 2220}}));
    EXPECT_EQ(Graphic(cabinet, "10.2"), "PPA_X");
    EXPECT_EQ(helper->GetTypeId(), TYPEID_JT_HELPER_PASSEPARTOUT_AUFPREIS);
    // The helper spans the widened width 1000 + 2 * 15 = 1030 and the raised height 2220, with a
    // depth of 0.1.
    EXPECT_EQ(helper->GetDim(), (QxPoint{1030, 0.1, 2220}));
    // The helper carries the surcharge article AP1 that the PPA row names, joined to model M.
    EXPECT_EQ(helper->GetStringLocal(ATTR_ARTICLE_NO, ""), "M.AP1");
  }
}

// Side parts use the PPB finish, whose KRANZPLATZIERUNG_PASSEPARTOUT_OPTIONAL row enables them; a
// part stands on a side only when no neighbour sits within 30 there.
TEST_F(BlontCabinetSurround, SidePartsStandWhereNoNeighbourIsWithinThirty) {
  const struct {
    const char* what;
    double leftGap;   // clear space to a neighbour on the left, < 0 for none
    double rightGap;  // the same on the right
    const char* formType;
    bool left;
    bool right;
  } cases[] = {
      {"neighbour 10 to the right", -1, 10, "", true, false}, {"neighbour 40 to the left", 40, 10, "", true, false},
      {"neighbour 25 to the left", 25, -1, "", false, true},  {"free on both sides", -1, -1, "", true, true},
      {"cabinet form type", -1, -1, "5_L", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double x = 5000.0 * placed;
    CPO_QX* cabinet = SurroundCabinet("PP", "PPB", x);
    if (*c.formType != '\0') cabinet->F_SS(QX_CFT, c.formType);
    if (c.leftGap >= 0)
      scene.Place(TYPEID_BLONT_SCHRANK, "kessa", nullptr, {500, 600, 2200}, {x - c.leftGap - 500, 0, 0});
    if (c.rightGap >= 0)
      scene.Place(TYPEID_BLONT_SCHRANK, "kessa", nullptr, {500, 600, 2200}, {x + 1000 + c.rightGap, 0, 0});
    Evaluate(cabinet);
    EXPECT_EQ(Graphic(cabinet, "456451.46"), c.left ? "PPB_OPTIONAL_LINKS" : "<none>");
    EXPECT_EQ(Graphic(cabinet, "456451.47"), c.right ? "PPB_OPTIONAL_RECHTS" : "<none>");
    const CPO_QX* surcharge = KessaChild(cabinet, "743535.556");
    // Only the left side part brings the side surcharge child; the right one never does in these
    // cases.
    ASSERT_EQ(surcharge != nullptr, c.left);
    if (surcharge != nullptr) {
      // The surcharge is counted once as a position with article M.AS1 and quantity 1, and carries
      // the category KAT from KRANZ_AUSF_SUCHARTIKEL.
      EXPECT_EQ(KessaPositions(cabinet).count({"743535.556", "M.AS1", 1}), 1u);
      EXPECT_EQ(surcharge->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "KAT");
    }
  }
}

}  // namespace

// A refused surround body stops the run before the complete article number, the right side part
// and the side surcharge are made; a refused helper or left side part leaves all three in place.
TEST_F(BlontCabinetSurround, ARefusedSurroundBodyEndsTheRunARefusedHelperOrSidePartDoesNot) {
  const struct {
    const char* refused;
    long main;
    long sub;
    bool completed;  // the complete article number written after the surround
  } cases[] = {
      {"surround body", 10, 2, false},
      {"surcharge helper", 456451, 45, true},
      {"left side part", 456451, 46, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    CPO_QX* cabinet = SurroundCabinet("PP", "PPB", 5000.0 * placed);
    scene.faults().RefuseChild(cabinet, c.main, c.sub);
    Evaluate(cabinet);
    EXPECT_EQ(cabinet->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO), c.completed);
    EXPECT_EQ(KessaChild(cabinet, "456451.47") != nullptr, c.completed);
    EXPECT_EQ(KessaChild(cabinet, "743535.556") != nullptr, c.completed) << "the side surcharge stands on its own";
    // Refusals do not leave diagnostics in the recorder in any case.
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}
