// The bed plinth: size and direction from the bed's width code, the chosen plinth's body, finishes, order position
// and label, and the corrections under a topmost object of type code 1 "5231".
#include <gtest/gtest.h>

#include <string>

#include "KessaFittingScene.h"

namespace {

constexpr long kOuterKey = 8100524;
constexpr long kCarcassKey = 8100522;
constexpr long kPlainKey = 8100512;

class BedPlinth : public KessaFittingTest {
 protected:
  BedPlinth()
      : KessaFittingTest({
            {"BS1",
             {{"BS1-ausfuehrungen", "512~8100512\n522~8100522\n524~8100524\n"},
              {"BS1-q-bettsockelartnr", "SA140~140~V1\n"},
              {"BS1-q-bettsockelmodellnr", "SM1~eiche~weiss\nSMU~uni~weiss\n"}}},
            // A program whose beds have no plain finish.
            {"BS2", {{"BS2-ausfuehrungen", "524~8100524\n"}}},
        }) {}

  // A plinth below a bed of the width code and code 5 whose finishes are outer "eiche", carcass "weiss", plain "uni".
  CPO_QX* Plinth(const std::string& width, long active = 0, const std::string& code5 = "V1",
                 const std::string& program = "BS1") {
    bed = Place(TYPEID_BEIMOEBEL_BETT, program, {1400, 2100, 400});
    bed->AddString(ATTR_TYPE_CODE_4, width, true);
    bed->AddString(ATTR_TYPE_CODE_5, code5, true);
    bed->AddString(kOuterKey, "eiche", true);
    bed->AddString(kCarcassKey, "weiss", true);
    bed->AddString(kPlainKey, "uni", true);
    CPO_QX* plinth = Place(TYPEID_EIGENSCH_BETTSOCKEL, program, {1400, 2000, 150}, bed);
    if (active != 0) plinth->AddLong(ATTR_BED_PLINTH_ACTIVE, active, true);
    return plinth;
  }

  static std::string Direction(const CPO_QX* plinth) { return plinth->F_GS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "(none)"); }

  CPO_QX* bed = nullptr;
};

TEST_F(BedPlinth, NarrowPlinthTurnsItsDirectionOncePerRequest) {
  CPO_QX* plinth = Plinth("140");
  plinth->AddLong(ATTR_LONG_4001154, 1, true);
  Run(plinth);
  EXPECT_EQ(Direction(plinth), "_R");
  EXPECT_FALSE(plinth->ExistsLongLocal(ATTR_LONG_4001154));
  EXPECT_TRUE(plinth->IfIsKey(KEY_4002018));
  EXPECT_EQ(plinth->RecordedPolygons().size(), 1u);

  Run(plinth);
  EXPECT_EQ(Direction(plinth), "_R");
  plinth->AddLong(ATTR_LONG_4001154, 1, true);
  Run(plinth);
  EXPECT_EQ(Direction(plinth), "(none)");
  EXPECT_FALSE(plinth->ExistsLongLocal(ATTR_LONG_4001154));
}

// Other sizes drop the narrow plinth's key and leave a request pending; an unknown width lays no contact box.
TEST_F(BedPlinth, OtherWidthsKeepTheRequest) {
  const struct {
    const char* width;
    std::size_t polygons;
  } cases[] = {{"160", 1}, {"90", 0}, {"1400", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    CPO_QX* plinth = Plinth(c.width);
    plinth->AddKey(KEY_4002018);
    plinth->F_SS(FN_KESSA_BETTSOCKEL_RICHTUNG_S, "_R");
    plinth->AddLong(ATTR_LONG_4001154, 1, true);
    Run(plinth);
    EXPECT_FALSE(plinth->IfIsKey(KEY_4002018));
    EXPECT_EQ(plinth->GetLongLocal(ATTR_LONG_4001154, 0), 1);
    EXPECT_EQ(Direction(plinth), "_R");
    EXPECT_EQ(plinth->RecordedPolygons().size(), c.polygons);
  }
}

// A chosen plinth orders the article of its width and code 5 under the model of its plinth finish (the outer finish,
// or the plain finish for "bettuni") and the carcass finish; the plinth finish is kept under the plain finish's key.
TEST_F(BedPlinth, ChosenPlinthOrdersByItsFinishes) {
  const struct {
    const char* width;
    const char* outer;
    const char* body;
    const char* text;
    const char* plinthFinish;
  } cases[] = {
      {"140", "eiche", "SockelSK_140_V1", "SM1.SA140", "eiche"},
      {"140", "bettuni", "SockelSK_140_V1", "SMU.SA140", "uni"},
      {"90", "", "SockelSK_90_V1", ".", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CPO_QX* plinth = Plinth(c.width, 1);
    bed->AddString(kOuterKey, c.outer, true);
    Run(plinth);
    EXPECT_EQ(BodyName(plinth), c.body);
    EXPECT_EQ(PositionText(plinth), c.text);
    EXPECT_EQ(PositionKind(plinth), 1);
    EXPECT_EQ(LabelText(plinth), c.text);
    EXPECT_FALSE(plinth->ExistsDoubleLocal(ATTR_PRINT_LABEL_DZ));
    EXPECT_EQ(plinth->GetStringLocal(kPlainKey, "-"), c.plinthFinish);
    for (long key : {kOuterKey, kCarcassKey, kPlainKey}) EXPECT_TRUE(plinth->IfIsKey(key));
  }
}

// Without a plain finish key the plinth finish is written under no attribute.
TEST_F(BedPlinth, PlinthFinishNeedsAPlainFinishKey) {
  CPO_QX* plinth = Plinth("140", 1, "V1", "BS2");
  Run(plinth);
  EXPECT_FALSE(plinth->ExistsStringLocal(0));
  EXPECT_FALSE(plinth->IfIsKey(0));
  EXPECT_TRUE(plinth->IfIsKey(kOuterKey));
}

// Whether chosen or not, the corrections are reset on every run and set only under a topmost object "5231".
TEST_F(BedPlinth, CorrectionsFollowTheTopmostObjectsTypeCode) {
  const struct {
    long active;
    const char* code1;
    double shift;
    double shortening;
  } cases[] = {{0, "5231", 63, 38}, {1, "5231", 63, 38}, {0, "52310", -1, -1}, {1, "", -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.active << " " << c.code1);
    CPO_QX* plinth = Plinth("140", c.active);
    plinth->AddString(ATTR_PRINT_LABEL_TEXT, "old", true);
    plinth->F_SD(FN_KESSA_BETTSOCKEL_POSKORREKTUR_PY_D, 5);
    plinth->F_SD(FN_KESSA_BETTSOCKEL_KUERZUNG_DY_D, 5);
    bed->AddString(ATTR_TYPE_CODE_1, c.code1, true);
    Run(plinth);
    EXPECT_DOUBLE_EQ(plinth->F_GD(FN_KESSA_BETTSOCKEL_POSKORREKTUR_PY_D, -1), c.shift);
    EXPECT_DOUBLE_EQ(plinth->F_GD(FN_KESSA_BETTSOCKEL_KUERZUNG_DY_D, -1), c.shortening);
    if (c.active == 0) {
      EXPECT_EQ(plinth->GetChildCount(), 0);
      EXPECT_EQ(LabelText(plinth), "-");
    }
  }
}

}  // namespace
