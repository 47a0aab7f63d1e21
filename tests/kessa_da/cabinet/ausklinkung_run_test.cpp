// The notch object's evaluation: where the cut-out stands by form type and kind, its order position and body, the
// cabinet's notch features, the article of a rear angle cut-out, the hand-on to stacked notch objects, and a notch
// object without its key.
#include <gtest/gtest.h>

#include <string>

#include "KessaCabinetScene.h"

namespace {

// The cabinet size used throughout: 1000 wide, 600 deep and 2000 high.
constexpr QxPoint kCabinet{1000, 600, 2000};

class AusklinkungRun : public KessaCabinetTest {
 protected:
  // A cabinet of the form type, evaluated once so that it has its notch objects.
  CPO_QX* Cabinet(const std::string& id, const std::string& cft, QxPoint pos = {}, CPO_QX* parent = nullptr) {
    CPO_QX* cabinet = Place(id, kCabinet, pos, "S100", TYPEID_SCHRANK, parent);
    cabinet->F_SS(QX_CFT, cft);
    Run(cabinet);
    return cabinet;
  }

  // Writes the three values a notch needs; a zero width, a zero depth or an empty text each count
  // as no notch.
  static void SetNotch(CPO_QX* notch, const std::string& text, double width, double depth) {
    notch->AddString(ATTR_NOTCH_TEXT, text, true);
    notch->AddDouble(ATTR_NOTCH_WIDTH, width, true);
    notch->AddDouble(ATTR_NOTCH_DEPTH, depth, true);
  }
};

// Each case cuts 100 x 50 into a notch object of the form type. The body runs the full height of
// 2000 and ends at the back (550 = 600 - 50, or 130 for forms 1 and 2). Its x lies 19 outside for
// the standard form and 16 for forms 1 and 2, matching the outer and middle side thicknesses of
// the program rows, and 0 for 5_L.
TEST_F(AusklinkungRun, CutOutStandsAtTheBackCornerOfItsKind) {
  const struct {
    const char* cft;
    const char* pair;
    const char* widthFeature;
    double x;  // notch 100 wide, 50 deep
    double y;
  } cases[] = {
      {"0", "55.55", FN_KESSA_AUSKLINKUNG_DX_LINKS_D, -19, 550},  // the outer side left of the carcass
      {"0", "55.56", FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, 500 + 19 - 100, 550},
      {"5_L", "55.55", FN_KESSA_AUSKLINKUNG_DX_LINKS_D, 0, 550},
      {"2", "55.65", FN_KESSA_AUSKLINKUNG_DX_ECK_D, 300 - 100, 180 - 50},  // corner form: 16 mm, none at the back
      {"2", "55.55", FN_KESSA_AUSKLINKUNG_DX_LINKS_D, -16, 130},
      {"1", "55.56", FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, 300 + 16 - 100, 130},
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cft) + " " + c.pair);
    // Cabinets stand 3000 apart and take their id from x, so each case has its own cabinet.
    CPO_QX* cabinet = Cabinet("c" + std::to_string(static_cast<long>(x)), c.cft, {x, 0, 0});
    x += 3000;
    CPO_QX* notch = KessaChild(cabinet, c.pair);
    ASSERT_NE(notch, nullptr);
    SetNotch(notch, "A1", 100, 50);
    Run(cabinet);

    const CPO_QX* body = KessaChild(notch, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "_KESSA_AUSKLINKUNG");
    EXPECT_EQ(body->GetDim(), (QxPoint{100, 50, 2000}));
    EXPECT_EQ(body->GetPos(), (QxPoint{c.x, c.y, 0}));
    // The order position mirrors the body: one piece of kind 1 at the same place, with the
    // cut-out's width and depth.
    const CPO_QX* position = KessaChild(notch, "998877.66");
    ASSERT_NE(position, nullptr);
    // SA47 comes from WK47's special-make model number row.
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "SA47.9P27");
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, 0), 1);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 100);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 50);
    EXPECT_EQ(position->GetPos(), body->GetPos());
    // The cabinet learns the cut-out width under the feature of the notch's kind.
    EXPECT_DOUBLE_EQ(cabinet->F_GD(c.widthFeature, 0), 100);
  }
}

// Each case first makes a full notch, then removes its width, depth or text. Any one of them gone
// deletes the width and depth features of the left kind and both children.
TEST_F(AusklinkungRun, NoNotchDeletesTheKindsFeaturesAndTheCutOut) {
  const struct {
    const char* text;
    double width;
    double depth;
  } cases[] = {{"A1", 0, 50}, {"A1", 100, 0}, {"", 100, 50}};
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width) + " x " + std::to_string(c.depth));
    CPO_QX* cabinet = Cabinet("c" + std::to_string(static_cast<long>(x)), "0", {x, 0, 0});
    x += 3000;
    CPO_QX* notch = KessaChild(cabinet, "55.55");
    SetNotch(notch, "A1", 100, 50);
    Run(cabinet);
    ASSERT_NE(KessaChild(notch, "998877.66"), nullptr);
    ASSERT_TRUE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_AUSKLINKUNG_DY_LINKS_D));

    SetNotch(notch, c.text, c.width, c.depth);
    Run(cabinet);
    EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_AUSKLINKUNG_DX_LINKS_D));
    EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_AUSKLINKUNG_DY_LINKS_D));
    EXPECT_EQ(KessaChild(notch, "998877.66"), nullptr);
    EXPECT_EQ(KessaChild(notch, "10.0"), nullptr);
  }
}

// A rear angle cut-out needs division SKS and global type DREHTUER. It is then ordered under NM,
// the SONDERANFERTIGUNG row, with the 9W12 article of the WINKELAUSSCHNITT_DREHTUER row and its
// own graphic. Otherwise the program's notch article is ordered, ZZ.9P99 for WK48.
TEST_F(AusklinkungRun, RearAngleCutOutOrderedUnderTheNeutralModelNumber) {
  const struct {
    const char* program;
    const char* division;
    const char* article;
    const char* graphic;
  } cases[] = {
      {"WK47", "SKS", "NM.9W12", "WINKELAUSSCHNITT_RUECKSEITIG"},
      {"WK47", "", "SA47.9P27", "_KESSA_AUSKLINKUNG"},
      {"WK48", "", "ZZ.9P99", "_KESSA_AUSKLINKUNG"},  // the program's own notch article
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.division);
    CPO_QX* cabinet = Place("c" + std::to_string(static_cast<long>(x)), kCabinet, {x, 0, 0});
    x += 3000;
    // Overwrites the WK47 that Place stamped, so that WK48 can be tested.
    cabinet->AddString(ATTR_PROGRAM_CODE, c.program, true);
    cabinet->F_SS(QX_CFT, "0");
    cabinet->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, c.division);
    cabinet->F_SS(FN_KESSA_SOANF_GLOBAL_TYP_S, "DREHTUER");
    // The first run creates the notch objects; the notch is then set on the right one and the
    // cabinet is run again.
    Run(cabinet);
    CPO_QX* notch = KessaChild(cabinet, "55.56");
    SetNotch(notch, "A1", 100, 50);
    Run(cabinet);
    EXPECT_EQ(KessaChild(notch, "998877.66")->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.article);
    EXPECT_EQ(KessaChild(notch, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.graphic);
  }
}

TEST_F(AusklinkungRun, NotchIsHandedOnToTheStackedNotchObjects) {
  CPO_QX* lower = Cabinet("lower", "0");
  // The upper cabinet stands inside a group raised to z = 2000, above the lower cabinet at the
  // origin.
  CPO_QX* group = scene.PlaceNamed("group", CLASS_30012, "_global", nullptr, {}, {0, 0, 2000});
  CPO_QX* upper = Cabinet("upper", "0", {}, group);
  CPO_QX* lowerLeft = KessaChild(lower, "55.55");
  CPO_QX* upperLeft = KessaChild(upper, "55.55");
  ASSERT_NE(upperLeft, nullptr);

  SetNotch(lowerLeft, "A1", 100, 50);
  lowerLeft->AddLong(ATTR_NOTCH_HAND_ON, 1, true);
  Run(lower);
  // The hand-on flag is consumed once the values are copied to the upper left notch; the upper
  // right one stays untouched.
  EXPECT_FALSE(lowerLeft->ExistsLongLocal(ATTR_NOTCH_HAND_ON));
  EXPECT_EQ(upperLeft->GetStringLocal(ATTR_NOTCH_TEXT, ""), "A1");
  EXPECT_DOUBLE_EQ(upperLeft->GetDoubleLocal(ATTR_NOTCH_WIDTH, 0), 100);
  EXPECT_DOUBLE_EQ(upperLeft->GetDoubleLocal(ATTR_NOTCH_DEPTH, 0), 50);
  EXPECT_FALSE(KessaChild(upper, "55.56")->ExistsStringLocal(ATTR_NOTCH_TEXT));
  // The hand-on only writes the notch; the upper cabinet's feature appears on its own run.
  Run(upper);
  EXPECT_DOUBLE_EQ(upper->F_GD(FN_KESSA_AUSKLINKUNG_DX_LINKS_D, 0), 100);

  // Downwards too; without the flag nothing is handed on.
  SetNotch(upperLeft, "B2", 80, 40);
  upperLeft->AddLong(ATTR_NOTCH_HAND_ON, 1, true);
  Run(upper);
  EXPECT_EQ(lowerLeft->GetStringLocal(ATTR_NOTCH_TEXT, ""), "B2");
  // No flag this time, so the upper notch keeps B2.
  SetNotch(lowerLeft, "C3", 60, 30);
  Run(lower);
  EXPECT_EQ(upperLeft->GetStringLocal(ATTR_NOTCH_TEXT, ""), "B2");
}

TEST_F(AusklinkungRun, WithoutItsKeyANotchObjectOnlyRunsItsChildren) {
  CPO_QX* cabinet = Cabinet("c", "0");
  CPO_QX* notch = scene.PlaceNamed("loose", TYPEID_SCH_DF_BG_AUSKLINKUNG, "kessa", cabinet, {200, 300, 2000});
  notch->DelKey(TYPEID_SCH_DF_BG_AUSKLINKUNG);
  notch->AddString(ATTR_NOTCH_SIDE, "L", true);
  SetNotch(notch, "A1", 100, 50);
  notch->AddLong(ATTR_NOTCH_HAND_ON, 1, true);
  CPO_QX* part = scene.Place(CLASS_PLAIN_VOLUME, "_global", notch);
  // Without its type key, the object does none of its own work: no body or position child, the
  // flag stays and the cabinet gets no feature, yet its child runs once.
  Run(notch);
  EXPECT_EQ(notch->GetChildCount(), 1);
  EXPECT_EQ(part->RunCounterGetCount(), 1);
  EXPECT_TRUE(notch->ExistsLongLocal(ATTR_NOTCH_HAND_ON));
  EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_AUSKLINKUNG_DX_LINKS_D));
  // Its contact polygon is laid all the same.
  ASSERT_FALSE(notch->RecordedPolygons().empty());
  EXPECT_EQ(notch->RecordedPolygons()[0].key, "4000131");
}

TEST_F(AusklinkungRun, AnUnknownKindCutsAtTheRightAndWritesNoFeature) {
  CPO_QX* cabinet = Cabinet("c", "0");
  CPO_QX* notch = scene.PlaceNamed("other", TYPEID_SCH_DF_BG_AUSKLINKUNG, "kessa", cabinet, {400, 600, 2000});
  notch->AddString(ATTR_NOTCH_SIDE, "X", true);
  SetNotch(notch, "A1", 100, 50);
  Run(notch);
  // An unknown side X is cut at the right, 400 + 19 - 100 = 319, and at the back, 600 - 50 = 550.
  EXPECT_EQ(KessaChild(notch, "10.0")->GetPos(), (QxPoint{400 + 19 - 100, 550, 0}));
  for (const char* feature :
       {FN_KESSA_AUSKLINKUNG_DX_LINKS_D, FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, FN_KESSA_AUSKLINKUNG_DX_ECK_D}) {
    EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(feature)) << feature;
  }
}

}  // namespace
