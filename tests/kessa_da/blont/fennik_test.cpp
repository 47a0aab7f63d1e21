// The FENNIK front controller below a BLONT sliding-door wardrobe: the picture number (fixed, handed over), the door
// positions by the door-type sequence and the layouts, the picture geometry, the finishes handed over by a
// configurator sequence and the print label; and the FENNIK fronts' geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// The extra ctp rows come before the shared rows. Eiche is in family HOLZ and glas in DEKOR. The
// model rows give FM001 eiche/weiss, FM002 glas/glas and FM003 eiche/glas. The aufpreise rows give
// the categories T1 HOLZ, T2 DEKOR, T3 HOLZ_DEKOR and T4 HOLZ_DEKOR_50_50.
std::map<std::string, std::string> Program(const std::string& extraCtp) {
  return {{"-ctp", extraCtp + "*~CTP_KESSA_INFOKONSTANTE_S~AUSF_FAMILY~eiche~HOLZ\n"
                              "*~CTP_KESSA_INFOKONSTANTE_S~AUSF_FAMILY~glas~DEKOR\n"
                              "*~CTP_KESSA_FRONTBILD_SCHWEBER_TUERTYP_SEQUENZ_S~KT~7~A#B\n"
                              "*~CTP_KESSA_FRONTBILD_SCHWEBER_TUERTYP_SEQUENZ_S~KT~8~A#B#C#D\n"
                              "*~CTP_KESSA_FRONTBILD_SCHWEBER_TUERTYP_SEQUENZ_S~KT~9~A#B#C\n"
                              "*~CTP_KESSA_FRONTBILD_SCHWEBER_TUERTYP_SEQUENZ_S~KT~3~A#B#C\n"
                              "*~CTP_KESSA_INFOKONSTANTE_L~RUECKFUEHURUNG_TUERTYP_EINHEITLICH~UNIF~1\n"
                              "*~CTP_KESSA_INFOKONSTANTE_S~RUECKFUEHURUNG_TUERTYP~UNIF~TUER_SPIEGEL\n"},
          {"-q-frontid", "1~7~1~2\n3~7~2~2\n1~8~1~4\n2~8~2~4\n4~8~3~4\n9~8~4~4\n"},
          {"-q-frontmodellnr", "FM001~eiche~weiss\nFM002~glas~glas\nFM003~eiche~glas\n"},
          {"-aufpreise",
           "T1~Schwebetuer_HOLZ~0~3000~0~3000\nT2~Schwebetuer_DEKOR~0~3000~0~3000\n"
           "T3~Schwebetuer_HOLZ_DEKOR~0~3000~0~3000\nT4~Schwebetuer_HOLZ_DEKOR_50_50~0~3000~0~3000\n"}};
}

// The global texte row gives the label text for eiche. FE leaves the picture to the controller,
// while FX fixes picture 3.
const BlontRows kRows = {
    {"_global", {{"texte", "finish~eiche~de~Eiche natur\n"}}},
    {"FE", Program("")},
    {"FX", Program("*~CTP_KESSA_INFOKONSTANTE_L~FRONTBILD_SCHWEBER_VORDEFINIERT_L~~3\n")},
};

class FennikFronts : public BlontCabinetScene {
 protected:
  FennikFronts() : BlontCabinetScene(kRows) {}

  // A wardrobe 2000 × 650 × 2200 with front finishes "eiche" and "glas", its controller and the fronts, 500 wide
  // (the second 510).
  CPO_QX* Controller(const std::string& program, long picture, int fronts) {
    // The counter gives each wardrobe a new name and puts it 5000 further along x, so controllers
    // from earlier cases stay apart.
    ++n_;
    CPO_QX* wardrobe = Wardrobe("w" + std::to_string(n_), program, {2000, 650, 2200}, {5000.0 * n_, 0, 0});
    wardrobe->AddString(BlontFinishKey(kFennikFirst), "eiche", true);
    wardrobe->AddString(BlontFinishKey(kFennikSecond), "glas", true);
    // 14099 is the prefix of the picture graphic: with picture 7 the child 15.0 is named "FB_7".
    wardrobe->AddString(ATTR_STRING_14099, "FB", true);
    CPO_QX* controller = scene.Place(TYPEID_FENNIK_SCHWEBERFRONT_CONTROLLER, "kessa", wardrobe, {2000, 650, 2200});
    controller->AddLong(ATTR_FRONT_PICTURE_ID, picture, true);
    // The construction type KT selects the door-type sequence rows for the picture.
    controller->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "KT");
    for (int i = 0; i < fronts; ++i) {
      // Only the second front is 510 wide, so a position's X size shows which front it was taken
      // from.
      scene.Place(TYPEID_FENNIK_SCHWEBERFRONT, "kessa", controller, {i == 1 ? 510.0 : 500.0, 20, 2100});
    }
    wardrobe_ = wardrobe;
    return controller;
  }

  CPO_QX* wardrobe_ = nullptr;

 private:
  int n_ = 0;
};

TEST_F(FennikFronts, TheDoorTypeSequenceAndTheLayoutsPriceTheDoors) {
  const struct {
    const char* what;
    long picture;
    int fronts;
    std::set<KessaPosition> positions;
    bool flagged;
  } cases[] = {
      {"two door types on four fronts", 7, 4, {{"11.0", "FM001.T1", 2}, {"11.1", "FM003.T3", 2}}, false},
      {"four door types on four fronts; layout 9 prices nothing",
       8,
       4,
       {{"11.0", "FM001.T1", 1}, {"11.1", "FM002.T2", 1}, {"11.2", "FM003.T4", 1}},
       true},
      {"three door types on two fronts", 9, 2, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPO_QX* controller = Controller("FE", c.picture, c.fronts);
    // The wardrobe is evaluated, not the controller; the controller's children come from that
    // evaluation.
    Evaluate(wardrobe_);
    EXPECT_EQ(KessaPositions(controller), c.positions);
    // Red box "55" appears only for picture 8, whose layout 9 prices nothing.
    EXPECT_EQ(controller->RedBoxes(), c.flagged ? std::vector<std::string>{"55"} : std::vector<std::string>{});
    EXPECT_EQ(Graphic(controller, "15.0"), "FB_" + std::to_string(c.picture));
    EXPECT_EQ(controller->F_GS(FN_KESSA_SCHWEBER_FRONTBILD_BG_SUFFIX_S, ""), std::to_string(c.picture));
  }
}

// Position 11.0 takes the first front's size and FM001's finishes eiche and weiss, priced as T1.
// Position 11.1 takes the second front's 510 width and FM003's second finish, glas.
TEST_F(FennikFronts, APositionCarriesTheFrontSizeAndItsFinishes) {
  CPO_QX* controller = Controller("FE", 7, 4);
  Evaluate(wardrobe_);
  const CPO_QX* single = KessaChild(controller, "11.0");
  const CPO_QX* mixed = KessaChild(controller, "11.1");
  ASSERT_NE(single, nullptr);
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(single->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0.0), 500.0);
  EXPECT_EQ(mixed->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0.0), 510.0);
  EXPECT_EQ(mixed->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0.0), 2100.0);
  EXPECT_EQ(single->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "T1");
  EXPECT_EQ(single->GetStringLocal(BlontFinishKey(kFennikFirst), ""), "eiche");
  EXPECT_EQ(single->GetStringLocal(BlontFinishKey(kFennikSecond), ""), "weiss");
  EXPECT_EQ(mixed->GetStringLocal(BlontFinishKey(kFennikSecond), ""), "glas");
}

// A handed-over picture 7 replaces picture 1 and is removed from the wardrobe after use. Under FX
// the first evaluation still draws FB_7 while the suffix already says 3; the next evaluation draws
// FB_3.
TEST_F(FennikFronts, AHandedOverPictureLastsUntilTheFixedPictureReturns) {
  CPO_QX* handed = Controller("FE", 1, 4);
  wardrobe_->F_SL(FN_KESSA_CGI_PREDEF_FRONTID_L, 7);
  Evaluate(wardrobe_);
  EXPECT_EQ(handed->GetLongLocal(ATTR_FRONT_PICTURE_ID, 0), 7);
  EXPECT_FALSE(wardrobe_->FeatureExistsFeatureLocal(FN_KESSA_CGI_PREDEF_FRONTID_L));
  EXPECT_EQ(Graphic(handed, "15.0"), "FB_7");

  CPO_QX* fixed = Controller("FX", 1, 4);
  wardrobe_->F_SL(FN_KESSA_CGI_PREDEF_FRONTID_L, 7);
  Evaluate(wardrobe_);
  EXPECT_EQ(Graphic(fixed, "15.0"), "FB_7");
  EXPECT_EQ(fixed->F_GS(FN_KESSA_SCHWEBER_FRONTBILD_BG_SUFFIX_S, ""), "3");
  Evaluate(wardrobe_);
  EXPECT_EQ(Graphic(fixed, "15.0"), "FB_3");
}

// For mixed doors the last matching entry, FM001_XXXX, sets eiche and weiss. UNIF is marked
// uniform with door type TUER_SPIEGEL, so both finishes become spiegel. With no matching code,
// eiche and glas stay. The sequence itself is kept on the wardrobe.
TEST_F(FennikFronts, TheConfiguratorSequenceSetsTheFrontFinishes) {
  const struct {
    const char* what;
    const char* sequence;
    const char* first;
    const char* second;
  } cases[] = {
      {"mixed doors: the last matching entry", "FM002_XXXX#FM00#FM003_XXXX#FM001_XXXX#", "eiche", "weiss"},
      {"uniform mirror doors", "FM003_UNIF#FM001_UNIF#FM002_UNIF#", "spiegel", "spiegel"},
      {"no matching code", "ZZ999_XXXX#", "eiche", "glas"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Controller("FE", 7, 4);
    wardrobe_->F_SS(FN_KESSA_CGI_PREDEF_FRONTARTNO_SEQUENCE_S, c.sequence);
    Evaluate(wardrobe_);
    EXPECT_EQ(wardrobe_->GetStringLocal(BlontFinishKey(kFennikFirst), ""), c.first);
    EXPECT_EQ(wardrobe_->GetStringLocal(BlontFinishKey(kFennikSecond), ""), c.second);
    EXPECT_TRUE(wardrobe_->FeatureExistsFeatureLocal(FN_KESSA_CGI_PREDEF_FRONTARTNO_SEQUENCE_S));
  }
}

TEST_F(FennikFronts, TheLabelNamesTheFrontFinishInView50Only) {
  CPO_QX* controller = Controller("FE", 7, 4);
  Evaluate(wardrobe_);
  double matrix[4][4] = {};
  const auto print = [&](long viewType) {
    CQxExportViewData view;
    view.viewType = viewType;
    controller->EvaluateData4Print(&view, matrix);
    return view.graphics.Items();
  };
  // In view 50 the label shows the first finish's text at size 5, centred on the controller: P1
  // plus half of 2000 in x and half of 2200 in z.
  const auto items = print(VIEW_TYPE_50);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "Eiche natur");
  EXPECT_EQ(items[0].size, 5.0);
  QxPoint centre = controller->GetP1();
  centre.x += 1000;
  centre.z += 1100;
  EXPECT_EQ(items[0].points[0], centre);
  EXPECT_TRUE(print(1).empty());
  // Any other view type, or the label-off flag, prints nothing.
  controller->AddLong(ATTR_PRINT_LABEL_OFF, 1, true);
  EXPECT_TRUE(print(VIEW_TYPE_50).empty());
}

TEST_F(FennikFronts, AFrontDrawsItsDecorStripWhileTheWardrobeHasOne) {
  CPO_QX* controller = Controller("FE", 7, 1);
  CPO_QX* front = scene.Place(TYPEID_FENNIK_SCHWEBERFRONT, "kessa", controller, {500, 20, 2100});
  front->AddString(ATTR_STRING_14099, "FRONT", true);
  Evaluate(wardrobe_);
  EXPECT_EQ(Graphic(front, "15.0"), "FRONT");
  // Without a decor strip on the wardrobe the front draws no child 16.0.
  EXPECT_EQ(Graphic(front, "16.0"), "<none>");

  wardrobe_->F_SS(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S, "DEKORLEISTE_0");
  wardrobe_->AddString(BlontFinishKey(kDecorStrip), "gold", true);
  front->F_SS(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S, "DEKORLEISTE_0");
  Evaluate(wardrobe_);
  // The strip graphic is named from the strip id and the wardrobe's strip finish: DEKORLEISTE_0
  // with gold gives DEKORLEISTE_0_gold.
  EXPECT_EQ(Graphic(front, "16.0"), "DEKORLEISTE_0_gold");
}

}  // namespace
