// The cabinet property objects: lighting, clothes rail, outer object, lamps, end strip, middle side and lateral
// add-on, and the OA shelf door.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KessaFittingScene.h"

namespace {

// The keys that the KS1-ausfuehrungen table assigns to finish properties 500, 511, 513 and 514;
// tests set finishes under them and check them as keys on the objects.
constexpr long kStripFinishKey = 7100500;
constexpr long kNakoCarcassKey = 7100511;
constexpr long kNakoFrontKey = 7100513;
constexpr long kOaHandleKey = 7100514;

// Fixture with program KS1 (finish keys, accessory model ZM, a ctp row scoped to article RTFIX,
// assembly rows, accessory and model queries), program 31BX with an accessory model query and an
// assembly row, and global texts that the OA door's hinge text is built from.
class CabinetProperty : public KessaFittingTest {
 protected:
  CabinetProperty()
      : KessaFittingTest({
            {"KS1",
             {{"KS1-ausfuehrungen", "500~7100500\n511~7100511\n513~7100513\n514~7100514\n"},
              {"KS1-proginfo", "FN_KESSA_ZUBEH_MODNR_S~ZM\n"},
              {"KS1-ctp", "RTFIX~CTP_KESSA_INFOKONSTANTE_L~GRIFF_REGALTUER_FIX~~1\n"},
              {"KS1-bgap",
               "AUSSENB~4001070~AB7\nAUSSENT~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~SUCH1\nSTANGE~4001070~KS100\n"},
              {"KS1-ArtNr-Zubehoer", "LAMP-A~TAB1~0~2000~0~1000\nAUSSEN-A~SUCH1~0~2000~0~1000\n"},
              {"KS1-q-modellnr", "NZ~ZUBEHOER\nMS~weiss\nMN~eiche~glas\n"},
              {"KS1-q-mittelseiten", "MS197~197~MS1\n"}}},
            {"31BX", {{"31BX-q-zubehoermodnr", "ZB~schwarz\n"}, {"31BX-bgap", "AUSSENB~4001070~AB7\n"}}},
            {"_global",
             {{"tabellenarten", "-ArtNr-Zubehoer~ZWEIBEREICHE\n"},
              {"texte", "kessa-global~AnschlagTxt~de~Anschlag\nkessa-global~L~de~links\nkessa-global~R~de~rechts\n"}}},
        }) {}

  // Each call places a new 1000 × 600 × 2000 cabinet under the scene root, so the table cases
  // share no state.
  CPO_QX* Cabinet(const std::string& program = "KS1") { return Place(TYPEID_SCHRANK, program, {1000, 600, 2000}); }
  // A property object of the type below the cabinet with a choice ("" leaves it unchosen) and an article scope.
  CPO_QX* Option(long type, CPO_QX* cabinet, const std::string& choice, const std::string& article = "",
                 QxPoint dim = {600, 100, 900}) {
    // The option takes the cabinet's program code, with KS1 as the fallback, so options under a
    // 31BX cabinet read the 31BX tables.
    CPO_QX* option = Place(type, cabinet->GetStringLocal(ATTR_PROGRAM_CODE, "KS1"), dim, cabinet);
    // Empty strings write nothing, which leaves the option unchosen or without an article scope.
    if (!choice.empty()) option->AddString(ATTR_STRING_4001005, choice, true);
    if (!article.empty()) option->AddString(ATTR_ARTICLE_NO, article, true);
    return option;
  }
  // -1 means that the label offset was never written.
  static double Dx(const CPO_QX* object) { return object->GetDoubleLocal(ATTR_PRINT_LABEL_DX, -1); }
  static double Dz(const CPO_QX* object) { return object->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, -1); }
  // True when the object carries a red box with the code, as the lamp test checks for code 39 on a
  // lamp with no partner.
  static bool HasRedBox(const CPO_QX* object, const std::string& code) {
    const auto& boxes = object->RedBoxes();
    return std::find(boxes.begin(), boxes.end(), code) != boxes.end();
  }
};

TEST_F(CabinetProperty, LightingBuildsItsChoiceAndDropsItWhenCleared) {
  CPO_QX* light = Option(TYPEID_SCH_EIGENSCH_BELEUCHTUNG, Cabinet(), "LED1");
  Run(light);
  EXPECT_EQ(BodyName(light), "LED1");
  const CPO_QX* line = KessaChild(light, "102.12131");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(PositionText(light), "LED1");
  EXPECT_EQ(line->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(PositionKind(light), 1);
  // The line's Z size is 900, the height of the default option dimension.
  EXPECT_DOUBLE_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 900);
  EXPECT_EQ(LabelText(light), "LED1");
  // These are the expected label offsets for this 600 × 100 × 900 option.
  EXPECT_DOUBLE_EQ(Dx(light), 100.0);
  EXPECT_DOUBLE_EQ(Dz(light), -200.0);

  // Deleting the choice makes the option unchosen, so the next run has to remove the body,
  // position and label that the first run built.
  light->DelString(ATTR_STRING_4001005);
  Run(light);
  EXPECT_EQ(LabelText(light), "-");
  EXPECT_EQ(BodyName(light), "-");
  EXPECT_EQ(PositionText(light), "-");
}

// The choice only switches the rail on; its article comes from the assembly data, and without one nothing is built.
TEST_F(CabinetProperty, ClothesRailTakesItsArticleFromTheAssemblyData) {
  // Cases: a STANGE assembly row with a choice builds KS100; the absent OHNE row builds nothing;
  // no choice builds nothing even when the row exists.
  const struct {
    const char* article;
    const char* choice;
    const char* built;
  } cases[] = {{"STANGE", "ja", "KS100"}, {"OHNE", "ja", "-"}, {"STANGE", "", "-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " " + c.choice);
    CPO_QX* rail = Option(TYPEID_SCH_EIGENSCH_KLEIDERSTANGE, Cabinet(), c.choice, c.article);
    // The preset label survives every case, so the rail neither writes nor clears the label text.
    rail->AddString(ATTR_PRINT_LABEL_TEXT, "old", true);
    Run(rail);
    EXPECT_EQ(BodyName(rail), c.built);
    EXPECT_EQ(PositionText(rail), c.built);
    EXPECT_EQ(LabelText(rail), "old");
  }
}

// AB7 from the assembly row is ordered directly, or as ZB.AB7 under 31BX. The row naming the
// search parameter sends SUCH1 into the KS1 accessory table, which orders NZ.AUSSEN-A and leaves
// the label alone.
TEST_F(CabinetProperty, OuterObjectOrdersTheAssemblyValueOrTheTableArticle) {
  const struct {
    const char* program;
    const char* article;
    const char* position;
    const char* body;
    const char* line;
    const char* label;
    double dx;
  } cases[] = {
      {"KS1", "AUSSENB", "A1L", "AB7", "AB7", "AB7", 300},
      {"KS1", "AUSSENB", "", "AB7", "AB7", "AB7", 1300},
      {"31BX", "AUSSENB", "A1R", "ZB.AB7", "ZB.AB7", "AB7", 1300},
      {"KS1", "AUSSENT", "A1L", "SUCH1", "NZ.AUSSEN-A", "old", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.article + " " + c.position);
    CPO_QX* outer = Option(TYPEID_SCH_EIGENSCH_AUSSENOBJEKT, Cabinet(c.program), "ja", c.article);
    // Set so that the 31BX accessory model query row ZB~schwarz can match.
    outer->F_SS(FN_KESSA_KORPUSFARBE_PO_S, "schwarz");
    outer->AddString(ATTR_STRING_14101, c.position, true);
    outer->AddString(ATTR_PRINT_LABEL_TEXT, "old", true);
    Run(outer);
    EXPECT_EQ(BodyName(outer), c.body);
    EXPECT_EQ(PositionText(outer), c.line);
    EXPECT_EQ(LabelText(outer), c.label);
    // The label X offset follows the position code: A1L gives 300, an empty code or A1R gives
    // 1300, and -1 means no offset was written, in which case Dz goes unchecked.
    EXPECT_DOUBLE_EQ(Dx(outer), c.dx);
    if (c.dx >= 0) {
      EXPECT_DOUBLE_EQ(Dz(outer), 500.0);
    }
  }
}

// A choice found in the accessory table (TAB1) orders NZ.LAMP-A on pair 102.12132. Any other
// choice orders ZM plus the choice on 102.12131, and a dotted choice keeps its own prefix.
TEST_F(CabinetProperty, LampsOrderTheTableArticleOrTheirChoice) {
  const struct {
    const char* choice;
    const char* pair;
    const char* line;
  } cases[] = {{"TAB1", "102.12132", "NZ.LAMP-A"}, {"L5", "102.12131", "ZM.L5"}, {"X.L5", "102.12131", "X.L5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    CPO_QX* cabinet = Cabinet();
    // The lamps must take over this family key together with TYPEID_SCHRANK, while the
    // sliding-door family key stays absent.
    cabinet->AddKey(KEY_DREHTUERSCHRANK_FAMILY);
    CPO_QX* lamps = Option(TYPEID_SCH_EIGENSCH_LAMPEN, cabinet, c.choice);
    Run(lamps);
    EXPECT_EQ(PositionText(lamps, c.pair), c.line);
    EXPECT_EQ(BodyName(lamps), c.choice);
    // In every case the body sits 25 along X inside the option.
    EXPECT_EQ(KessaChild(lamps, "20.11")->GetPos(), (QxPoint{25, 0, 0}));
    EXPECT_EQ(LabelText(lamps), c.choice);
    EXPECT_TRUE(lamps->IfIsKey(TYPEID_SCHRANK));
    EXPECT_TRUE(lamps->IfIsKey(KEY_DREHTUERSCHRANK_FAMILY));
    EXPECT_FALSE(lamps->IfIsKey(KEY_SCHWEBETUERSCHRANK_FAMILY));
  }
}

// A lamp whose choice no other lamp shares forms an incomplete set; a linked lamp's line refers to itself.
TEST_F(CabinetProperty, LampsMarkALoneSetAndLinkTheirLine) {
  CPO_QX* cabinet = Cabinet();
  CPO_QX* lone = Option(TYPEID_SCH_EIGENSCH_LAMPEN, cabinet, "L5");
  CPO_QX* pairA = Option(TYPEID_SCH_EIGENSCH_LAMPEN, cabinet, "L7");
  CPO_QX* pairB = Option(TYPEID_SCH_EIGENSCH_LAMPEN, cabinet, "L7");
  // Only pairA is linked; its position's reference GUID must equal that position's own GUID, while
  // the unlinked pairB gets none.
  pairA->AddString(ATTR_LINKED_GUID, "peer", true);
  // All three lamps exist before any of them runs, so each run sees the full set when it looks for
  // another lamp with the same choice.
  for (CPO_QX* lamp : {lone, pairA, pairB}) Run(lamp);
  EXPECT_TRUE(HasRedBox(lone, "39"));
  EXPECT_FALSE(HasRedBox(pairA, "39"));
  const CPO_QX* linked = KessaChild(pairA, "102.12131");
  EXPECT_EQ(linked->GetStringLocal(ATTR_REFERENCE_GUID, "-"), linked->GetGUID());
  EXPECT_EQ(KessaChild(pairB, "102.12131")->GetStringLocal(ATTR_REFERENCE_GUID, "-"), "-");
}

// A leiste on L sets the left distance 60 and flag 1, and on R the right distance 60 without the
// flag. A blende on L sets the left distance 0, and an empty side writes neither. The body name is
// the choice, "_" and the side, so an empty side gives leiste_.
TEST_F(CabinetProperty, EndStripSetsTheCabinetDistanceOnItsSide) {
  const struct {
    const char* side;
    const char* choice;
    double left;
    long leftFlag;
    double right;
    const char* body;
    double dx;
  } cases[] = {
      {"L", "leiste", 60.0, 1, -1, "leiste_L", 510},
      {"R", "leiste", -1, 0, 60.0, "leiste_R", 1050},
      {"L", "blende", 0.0, 0, -1, "blende_L", 510},
      {"", "leiste", -1, 0, -1, "leiste_", 1050},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " " + c.choice);
    CPO_QX* cabinet = Cabinet();
    CPO_QX* strip = Option(TYPEID_SCH_EIGENSCH_S4_ABSCHLUSS, cabinet, c.choice, "", {1000, 30, 2000});
    strip->AddString(ATTR_STRING_14118, c.side, true);
    strip->AddString(kStripFinishKey, "weiss", true);
    Run(strip);
    EXPECT_DOUBLE_EQ(cabinet->F_GD(FN_KESSA_SOV4_ABSTAND_LINKS_D, -1), c.left);
    EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001138, 0), c.leftFlag);
    EXPECT_DOUBLE_EQ(cabinet->F_GD(FN_KESSA_SOV4_ABSTAND_RECHTS_D, -1), c.right);
    EXPECT_EQ(BodyName(strip), c.body);
    // The line sits under pair 106.12131 with a Y size of 22, not the strip's depth of 30, and its
    // text, the same in every case, also becomes the label.
    EXPECT_EQ(PositionText(strip, "106.12131"), "MS.1S99");
    EXPECT_DOUBLE_EQ(KessaChild(strip, "106.12131")->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 22.0);
    EXPECT_EQ(LabelText(strip), "MS.1S99");
    // The label X offset is 510 for side L and 1050 otherwise, including the empty side.
    EXPECT_DOUBLE_EQ(Dx(strip), c.dx);
    EXPECT_DOUBLE_EQ(Dz(strip), 400.0);
  }
}

// After the choice is cleared, the left distance reads 0 rather than missing, and the flag
// attribute is removed completely, so the -1 default comes back.
TEST_F(CabinetProperty, EndStripClearedResetsTheCabinet) {
  CPO_QX* cabinet = Cabinet();
  CPO_QX* strip = Option(TYPEID_SCH_EIGENSCH_S4_ABSCHLUSS, cabinet, "leiste", "", {1000, 30, 2000});
  strip->AddString(ATTR_STRING_14118, "L", true);
  Run(strip);
  strip->DelString(ATTR_STRING_4001005);
  Run(strip);
  EXPECT_DOUBLE_EQ(cabinet->F_GD(FN_KESSA_SOV4_ABSTAND_LINKS_D, -1), 0.0);
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001138, -1), -1);
  EXPECT_EQ(LabelText(strip), "-");
}

// Pickability starts at exactly 508.0, so 507.9 stays unpickable. An unpickable side shows
// Std_Fitting plus the position code P3 on pair 25.11 and gets no label. The height key follows
// the cabinet's exact height feature, 197 or 223.
TEST_F(CabinetProperty, MiddleSideIsPickableFrom508AndMarksTheHeight) {
  const struct {
    double form;
    const char* height;
    bool pickable;
    long heightKey;
  } cases[] = {{507.9, "197", false, KEY_4002000}, {508.0, "197", true, KEY_4002000}, {600, "223", true, KEY_4002001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    CPO_QX* cabinet = Cabinet();
    cabinet->F_SS(FN_KESSA_DZ_MERKMAL_GENAU_S, c.height);
    CPO_QX* side = Option(TYPEID_SCH_EIGENSCH_MITTELSEITE, cabinet, "MS1");
    side->AddString(ATTR_STRING_14118, "L", true);
    side->AddString(ATTR_STRING_14101, "P3", true);
    side->F_SD(QX_CFT_CL, c.form);
    Run(side);
    EXPECT_EQ(!side->RecordedPolygons().empty(), c.pickable);
    EXPECT_TRUE(side->IfIsKey(c.heightKey));
    EXPECT_EQ(BodyName(side, "25.11"), c.pickable ? "-" : "Std_FittingP3");
    EXPECT_EQ(LabelText(side), c.pickable ? "MS1" : "-");
    if (c.pickable) {
      // Only height 197 has a KS1-q-mittelseiten row, so height 223 orders an empty text.
      EXPECT_EQ(PositionText(side), std::string(c.height) == "197" ? "MS197" : "");
    }
  }
}

// The right side flags the cabinet; the left one sees the flag in its own run and adds the intermediate fitting.
TEST_F(CabinetProperty, MiddleSidesPairThroughTheCabinetFlag) {
  CPO_QX* cabinet = Cabinet();
  cabinet->F_SS(FN_KESSA_DZ_MERKMAL_GENAU_S, "197");
  CPO_QX* right = Option(TYPEID_SCH_EIGENSCH_MITTELSEITE, cabinet, "MS1");
  right->AddString(ATTR_STRING_14118, "R", true);
  right->F_SD(QX_CFT_CR, 600);
  CPO_QX* left = Option(TYPEID_SCH_EIGENSCH_MITTELSEITE, cabinet, "MS1");
  left->AddString(ATTR_STRING_14118, "L", true);
  left->F_SD(QX_CFT_CL, 600);
  // The right side must run first so that its cabinet flag is in place when the left side reads it
  // in its own run.
  Run(right);
  Run(left);
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001010, 0), 1);
  EXPECT_EQ(BodyName(left, "30.11"), "zwischenfitting_mittelseiten");
  EXPECT_EQ(BodyName(right, "30.11"), "-");

  // Clearing the right side's choice resets the flag to 0 on its next run.
  right->DelString(ATTR_STRING_4001005);
  Run(right);
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001010, 0), 0);
}

// The choice is empty, yet both side bodies and the line are built from NK40 in the 4001190
// string, with the model MN matched by the finishes eiche and glas.
TEST_F(CabinetProperty, LateralAddOnAlwaysBuildsBothSidesAndAPlainLine) {
  CPO_QX* nako = Option(TYPEID_SCH_EIGENSCH_NAKO_SEITLICH, Cabinet(), "");
  nako->AddString(ATTR_STRING_4001190, "NK40", true);
  nako->AddString(kNakoCarcassKey, "eiche", true);
  nako->AddString(kNakoFrontKey, "glas", true);
  Run(nako);
  EXPECT_EQ(BodyName(nako, "20.11"), "NK40_L");
  EXPECT_EQ(BodyName(nako, "20.12"), "NK40_R");
  EXPECT_EQ(PositionText(nako), "MN.NK40");
  EXPECT_EQ(PositionKind(nako), 0);
  const CPO_QX* line = KessaChild(nako, "102.12131");
  // The line has kind 0 and an X size of 0, and it carries KEY_4002021.
  EXPECT_DOUBLE_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
  EXPECT_TRUE(line->IfIsKey(KEY_4002021));
  EXPECT_TRUE(nako->IfIsKey(kNakoCarcassKey));
  EXPECT_TRUE(nako->IfIsKey(kNakoFrontKey));
  EXPECT_EQ(LabelText(nako), "MN.NK40");
  EXPECT_DOUBLE_EQ(Dx(nako), 100.0);
  EXPECT_DOUBLE_EQ(Dz(nako), -200.0);
}

// With no kept side, ATTR_STRING_10580 gives the hinge side and L is the default. A flip request
// swaps a kept side and is then deleted. The extra text joins the global texts Anschlag and links
// or rechts.
TEST_F(CabinetProperty, OaShelfDoorSettlesItsHingeAndOrdersTheBaseModel) {
  const struct {
    const char* kept;
    const char* string10580;
    long flip;
    const char* side;
    const char* text;
  } cases[] = {{"", "R", 0, "R", "Anschlag: rechts"},
               {"", "", 0, "L", "Anschlag: links"},
               {"L", "", 1, "R", "Anschlag: rechts"},
               {"R", "", 1, "L", "Anschlag: links"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kept) + "/" + c.string10580 + "/" + std::to_string(c.flip));
    // Placed directly rather than through Option, so the door has no choice; body and article come
    // from the graphic name RT40 under the base model GE1.
    CPO_QX* door = Place(TYPEID_FITTING_REGALTUER_OA, "KS1", {400, 20, 600}, Cabinet());
    door->AddString(ATTR_GRAPHIC_NAME, "RT40", true);
    door->F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, "GE1");
    if (*c.kept != '\0') door->F_SS(FN_KESSA_REGALTUER_ANSCHLAG_S, c.kept);
    door->AddString(ATTR_STRING_10580, c.string10580, true);
    if (c.flip != 0) door->AddLong(ATTR_HINGE_FLIP_REQUEST, c.flip, true);
    Run(door);
    EXPECT_EQ(door->F_GS(FN_KESSA_REGALTUER_ANSCHLAG_S, "-"), c.side);
    EXPECT_EQ(door->GetLongLocal(ATTR_HINGE_FLIP_REQUEST, -1), -1);
    EXPECT_EQ(BodyName(door, "10.0"), "RT40");
    EXPECT_EQ(PositionText(door), "GE1.RT40");
    EXPECT_EQ(PositionKind(door), 0);
    EXPECT_EQ(KessaChild(door, "102.12131")->GetStringLocal(ATTR_ARTICLE_EXTRA_TEXT, ""), c.text);
    EXPECT_TRUE(door->IfIsKey(TYPEID_FITTING_REGALTUER));
  }
}

// A fixed handle turns the handle attribute chrome; the front key stays off while the switch is set.
TEST_F(CabinetProperty, OaShelfDoorFinishes) {
  // Article RTFIX matches the KS1 ctp row, so its material becomes griff_chrom and overwrites the
  // handle finish; otherwise the handle finish edelstahl is copied into the material.
  const struct {
    const char* article;
    long noFront;
    const char* material;
    bool frontKey;
  } cases[] = {{"RTFIX", 0, "griff_chrom", true}, {"RT", 1, "edelstahl", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* door = Place(TYPEID_FITTING_REGALTUER_OA, "KS1", {400, 20, 600}, Cabinet());
    door->AddString(ATTR_ARTICLE_NO, c.article, true);
    door->AddString(kOaHandleKey, "edelstahl", true);
    door->F_SL(FN_KESSA_REGALTUER_KEINE_FRONTAUSF_SETZEN_L, c.noFront);
    Run(door);
    EXPECT_EQ(door->F_GS(FN_KESSA_GRIFFMATERIAL_S, "-"), c.material);
    EXPECT_EQ(door->GetStringLocal(kOaHandleKey, ""), c.material);
    EXPECT_TRUE(door->IfIsKey(kOaHandleKey));
    // The front key is added only while the no-front switch is 0.
    EXPECT_EQ(door->IfIsKey(kNakoFrontKey), c.frontKey);
  }
}

}  // namespace
