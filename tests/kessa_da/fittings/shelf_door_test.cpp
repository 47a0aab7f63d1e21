// The shelf door of an add-on piece: hinge side with its one-shot flip, finishes, handle material, the fixed chrome
// handle from the next run on, and the order position's numbers, kind and hinge text.
#include <gtest/gtest.h>

#include <string>

#include "KessaFittingScene.h"

namespace {

constexpr long kDoorCarcassKey = 6100511;
constexpr long kDoorFrontKey = 6100513;
constexpr long kDoorHandleKey = 6100514;
constexpr long kAddonCarcassKey = 6200522;

class ShelfDoor : public KessaFittingTest {
 protected:
  ShelfDoor()
      : KessaFittingTest({
            // Finishes of the door and its piece; the constant scopes "RTFIX" and "RTTWO" are door articles.
            {"RT1",
             {{"RT1-ausfuehrungen", "511~6100511\n513~6100513\n514~6100514\n"},
              {"RT1-progproperties", "6100513~glas~Glas~~~~gl\n"},
              {"RT1-ctp",
               "RTFIX~CTP_KESSA_INFOKONSTANTE_L~GRIFF_REGALTUER_FIX~~1\n"
               "RTTWO~CTP_KESSA_INFOKONSTANTE_L~GRIFF_REGALTUER_FIX~~2\n"},
              {"RT1-q-modellnr", "M1~eiche~glas~chrom\nMC~eiche~glas~griff_chrom\n"},
              {"RT1-q-artnr", "A1~RT40~gl\n"},
              {"RT1-ap", "RT40~QX_AUSFBIT~513#514\n"}}},
            // A program that searches shelf doors by the add-on piece's active carcass and front finishes.
            {"RT2",
             {{"RT2-ausfuehrungen", "501~6200501\n522~6200522\n"},
              {"RT2-progproperties", "6200501~front1~F~~~~fr\n"},
              {"RT2-ctp",
               "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~K3W2\n"
               "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~K3W2\n"
               "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~522\n"
               "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FRONT~~501\n"
               "*~CTP_KESSA_INFOKONSTANTE_L~REGALTUER_KORPUSFARBE~AU~1\n"},
              {"RT2-q-modellnr", "MK~nuss~front1~griff_chrom\nMU~nuss~uni~griff_chrom\n"},
              {"RT2-q-artnr", "AK~B1X~fr\nAU~B1U~fr\n"}}},
            // Another search-type tag, no finish keys, a fixed chrome handle.
            {"RT3",
             {{"RT3-ctp",
               "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~ANDERS\n"
               "*~CTP_KESSA_INFOKONSTANTE_L~GRIFF_REGALTUER_FIX~~1\n"},
              {"RT3-q-modellnr", "M3\n"},
              {"RT3-q-artnr", "A3\n"}}},
            {"_global",
             {{"texte", "kessa-global~AnschlagTxt~de~Anschlag\nkessa-global~L~de~links\nkessa-global~R~de~rechts\n"}}},
        }) {}

  // A door of the program below an add-on piece whose carcass finish is "eiche"; front "glas", handle "chrom".
  CPO_QX* Door(const std::string& program, const std::string& graphic = "RT40") {
    piece = Place(TYPEID_BEIMOEBEL_SCHRANK, program, {800, 400, 1200});
    piece->AddString(kDoorCarcassKey, "eiche", true);
    CPO_QX* door = Place(TYPEID_FITTING_REGALTUER, program, {400, 20, 600}, piece);
    door->AddString(ATTR_GRAPHIC_NAME, graphic, true);
    door->AddString(ATTR_GRAPHIC_NAME_1001, "B1TEXT", true);
    door->AddString(kDoorFrontKey, "glas", true);
    door->AddString(kDoorHandleKey, "chrom", true);
    return door;
  }

  static std::string HingeText(const CPO_QX* door) {
    return KessaChild(door, "102.12131")->GetStringLocal(ATTR_ARTICLE_EXTRA_TEXT, "");
  }

  CPO_QX* piece = nullptr;
};

TEST_F(ShelfDoor, HingeSideDefaultsFromTheStringAndFlipsOncePerRequest) {
  const struct {
    const char* kept;  // the feature before the run
    const char* string10580;
    long flip;
    const char* side;
  } cases[] = {
      {"", "R", 0, "R"}, {"", "r", 0, "L"},  {"", "", 0, "L"},  {"", "R", 1, "L"},
      {"R", "", 1, "L"}, {"L", "R", 1, "R"}, {"X", "", 1, "L"}, {"R", "L", 0, "R"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.kept << "' 10580 '" << c.string10580 << "' flip " << c.flip);
    CPO_QX* door = Door("RT1");
    if (*c.kept != '\0') door->F_SS(FN_KESSA_REGALTUER_ANSCHLAG_S, c.kept);
    door->AddString(ATTR_STRING_10580, c.string10580, true);
    if (c.flip != 0) door->AddLong(ATTR_HINGE_FLIP_REQUEST, c.flip, true);
    Run(door);
    EXPECT_EQ(door->F_GS(FN_KESSA_REGALTUER_ANSCHLAG_S, "-"), c.side);
    EXPECT_FALSE(door->ExistsLongLocal(ATTR_HINGE_FLIP_REQUEST));
    EXPECT_EQ(HingeText(door), std::string("Anschlag: ") + (std::string(c.side) == "R" ? "rechts" : "links"));
    EXPECT_EQ(PositionKind(door), 0);
    // A run without a new request keeps the side.
    Run(door);
    EXPECT_EQ(door->F_GS(FN_KESSA_REGALTUER_ANSCHLAG_S, "-"), c.side);
  }
}

// The carcass finish comes from the piece (a program without an active add-on carcass finish does not turn a finish
// key into a finish number); front and handle keys are added, the handle material written, the body named, and the
// property keys of the article set on the door and its position.
TEST_F(ShelfDoor, OrdersUnderTheModelOfItsFinishesAndTheArticleOfItsFrontFamily) {
  CPO_QX* door = Door("RT1");
  Run(door);
  EXPECT_EQ(PositionText(door), "M1.A1");
  EXPECT_EQ(BodyName(door, "10.0"), "RT40");
  EXPECT_EQ(door->F_GS(FN_KESSA_GRIFFMATERIAL_S, "-"), "chrom");
  EXPECT_FALSE(door->IfIsKey(kDoorCarcassKey));
  for (const CPO_QX* keyed : {door, KessaChild(door, "102.12131")}) {
    EXPECT_TRUE(keyed->IfIsKey(kDoorFrontKey));
    EXPECT_TRUE(keyed->IfIsKey(kDoorHandleKey));
  }
  const QxPoint size{KessaChild(door, "102.12131")->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0),
                     KessaChild(door, "102.12131")->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0),
                     KessaChild(door, "102.12131")->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0)};
  EXPECT_EQ(size, (QxPoint{400, 20, 600}));

  CPO_QX* unlisted = Door("RT1", "RT99");
  Run(unlisted);
  EXPECT_EQ(PositionText(unlisted), "M1.B1TEXT");
}

// The fixed chrome handle changes the handle finish for the next run: the model and the handle material follow then.
TEST_F(ShelfDoor, FixedChromeHandleTakesEffectFromTheNextRun) {
  const struct {
    const char* article;
    const char* firstModel;
    const char* nextModel;
    const char* nextMaterial;
  } cases[] = {{"RTFIX", "M1", "MC", "griff_chrom"}, {"RTTWO", "M1", "M1", "chrom"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* door = Door("RT1");
    door->AddString(ATTR_ARTICLE_NO, c.article, true);
    Run(door);
    EXPECT_EQ(PositionText(door), std::string(c.firstModel) + ".A1");
    EXPECT_EQ(door->F_GS(FN_KESSA_GRIFFMATERIAL_S, "-"), "chrom");
    Run(door);
    EXPECT_EQ(PositionText(door), std::string(c.nextModel) + ".A1");
    EXPECT_EQ(door->F_GS(FN_KESSA_GRIFFMATERIAL_S, "-"), c.nextMaterial);
  }
}

TEST_F(ShelfDoor, AddOnSearchTypeSearchesByThePiecesActiveFinishes) {
  const struct {
    const char* program;
    const char* fallback;
    const char* text;
  } cases[] = {
      {"RT2", "B1X", "MK.AK"},  // the piece's carcass "nuss" and front "front1" of family "fr"
      {"RT2", "B1U", "MU.AU"},  // an article in the carcass colour takes the "uni" front
      {"RT2", "B1Z", "MK."},    // the add-on article search stands even when it finds nothing
      {"RT3", "B1X", "M3.A3"},  // another tag keeps the plain search
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fallback);
    CPO_QX* door = Door(c.program);
    door->AddString(ATTR_GRAPHIC_NAME_1001, c.fallback, true);
    door->AddString(kAddonCarcassKey, "nuss", true);
    door->AddString(6200501, "front1", true);
    Run(door);
    EXPECT_EQ(PositionText(door), c.text);
    EXPECT_EQ(door->IfIsKey(kAddonCarcassKey), std::string(c.program) == "RT2");
  }
}

// A program without a handle finish key writes the fixed chrome handle under no attribute.
TEST_F(ShelfDoor, FixedChromeHandleNeedsAHandleFinishKey) {
  CPO_QX* door = Door("RT3");
  Run(door);
  EXPECT_FALSE(door->ExistsStringLocal(0));
  EXPECT_FALSE(door->IfIsKey(0));
}

TEST_F(ShelfDoor, NoBodyEndsTheRunBeforeTheOrder) {
  CPO_QX* door = Door("RT1");
  scene.faults().RefuseChild(door, CHILD_BODY.main, CHILD_BODY.sub);
  Run(door);
  EXPECT_EQ(PositionText(door), "-");
  EXPECT_EQ(door->F_GS(FN_KESSA_REGALTUER_ANSCHLAG_S, "-"), "L");
}

}  // namespace
