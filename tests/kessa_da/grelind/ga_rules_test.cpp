// The GRELIND base-and-attachment cabinet's price steps and row rules, called as the cabinet's evaluation calls them:
// side posts with their corner pieces and custom makes, the front shortening check, the grip-option surcharge, the
// plan crown, the flush fronts against the neighbour tables the host writes, the exclusive attachment types, the
// design-front rules and the size match of attachment elements, with the children the host may refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "KessaNeighbourRows.h"
#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindGaCabinetSteps.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

// Feature keys shared by the cabinet and the values the rules get; the colour key is also the key
// of passepartoutColour.
constexpr long kColourKey = 4300600;
constexpr long kDesignKey = 4300601;
constexpr long kGripOptionKey = 4300602;

// In GREL, only article S1 has side posts. PP_1 gets the custom-make models SA_DZ and SA_DX. A
// glass "absetzung" may not be shortened. PP_K and PP_X name crown variants. X1 and Z1 are the
// attached-only and between-only articles. The model table maps PP_1 in schwarz to SP1, and
// weiss/chrom to GM1 with glas_opt or GM0 without.
const std::map<std::string, KessaTables> kData = {
    {"GREL",
     {{"GREL-ctp",
       "S1~CTP_KESSA_INFOKONSTANTE_L~SEITENSTOLLEN_ANBAUSITUATION~~1\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~PP_1_DZ~SA_DZ\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~PP_1_DX~SA_DX\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~KUERZUNG_UNGUELTIG_DX~glas~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KRANZVARIANTE~PP_K~PLANKRANZ\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KRANZVARIANTE~PP_X~ANDERS\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~X1~PRUEFUNG_ANBAU~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~Z1~PRUEFUNG_ZWISCHENBAU~1\n"},
      {"GREL-aufpreise", "AP1~PP_1~0~2500~0~700\n"},
      {"GREL-q-modellnr", "SP1~PP_1~schwarz\nGM1~weiss~chrom~glas_opt\nGM0~weiss~chrom\n"},
      {"GREL-q-artnr", "GO5~glas_opt\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

class GaRules : public ::testing::Test {
 protected:
  GaRules() { RegisterKessaLibrary(scene.mc()); }

  // A 1000 x 600 x 2000 cabinet of passe-partout type PP_1 in colour "schwarz".
  CPO_QX* Cabinet(const std::string& article, QxPoint pos = {}, QxPoint dim = {1000, 600, 2000}) {
    // Every cabinet belongs to program GREL, so all the rows above apply to it.
    CPO_QX* cabinet = scene.Place(TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr, dim, pos);
    cabinet->AddString(ATTR_PROGRAM_CODE, "GREL", true);
    cabinet->AddString(ATTR_ARTICLE_NO, article, true);
    return cabinet;
  }

  // weiss and chrom match the GM rows, and "glas" matches the shortening row. The type defaults to
  // PP_1, which has side-post, custom-make and surcharge rows.
  static GrelindGaCabinetValues Values(const std::string& passepartoutType = "PP_1") {
    GrelindGaCabinetValues values;
    values.korpus.value = "weiss";
    values.grip.value = "chrom";
    values.absetzung.value = "glas";
    values.passepartoutType.value = passepartoutType;
    values.passepartoutColour = {600, kColourKey, "schwarz"};
    values.design.key = kDesignKey;
    return values;
  }

  // "-" stands for no child at that pair, which lets the cases name a missing end piece.
  static std::string GraphicName(const CPO_QX* cabinet, const std::string& pair) {
    const CPO_QX* piece = KessaChild(cabinet, pair);
    return piece == nullptr ? "-" : piece->GetStringLocal(ATTR_GRAPHIC_NAME, "");
  }

  // Marker message codes, in the order the cabinet holds its marker children.
  static std::vector<std::string> Markers(const CPO_QX* cabinet) {
    std::vector<std::string> codes;
    for (const CPO_QX* child : cabinet->Children()) {
      if (child->GetTypeId() == CLASS_MARKER) codes.push_back(child->GetStringLocal(ATTR_MARKER_MESSAGE, ""));
    }
    return codes;
  }

  static bool HasRedBox(const CPO_QX* cabinet, const std::string& code) {
    const std::vector<std::string>& boxes = cabinet->RedBoxes();
    return std::find(boxes.begin(), boxes.end(), code) != boxes.end();
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(GaRules, SidePostsAtTheOpenEndsOfTheRow) {
  // The message is streamed only when the assertion fails, so front() is read only on a non-empty
  // error list.
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  // kSameType puts a GA cabinet in the left volume table; kOtherType puts a plain GRELIND cabinet
  // there.
  enum class Beside { kNone, kSameType, kOtherType };
  const struct {
    const char* name;
    const char* article;
    const char* form;
    long attachedLeft;
    long attachedRight;
    Beside volumeLeft;
    double height;
    const char* colour;
    std::set<KessaPosition> positions;
    const char* leftPiece;
    const char* rightPiece;
  } cases[] = {
      {"single cabinet",
       "S1",
       "",
       0,
       0,
       Beside::kNone,
       2000,
       "schwarz",
       {{"743535.553", "SP1.AP1", 1}},
       "PP_1_L",
       "PP_1_R"},
      {"corner beside its own type", "S1", "1", 0, 0, Beside::kSameType, 2000, "schwarz", {}, "-", "PP_1_ECK_R"},
      {"corner beside another type",
       "S1",
       "1",
       0,
       0,
       Beside::kOtherType,
       2000,
       "schwarz",
       {{"743535.553", "SP1.AP1", 1}},
       "PP_1_ECK_L",
       "PP_1_ECK_R"},
      {"plain form ignores the volume table",
       "S1",
       "",
       0,
       0,
       Beside::kSameType,
       2000,
       "schwarz",
       {{"743535.553", "SP1.AP1", 1}},
       "PP_1_L",
       "PP_1_R"},
      {"attached on both sides", "S1", "", 1, 1, Beside::kNone, 2000, "schwarz", {}, "-", "-"},
      {"attached on the right",
       "S1",
       "",
       0,
       1,
       Beside::kNone,
       2000,
       "schwarz",
       {{"743535.553", "SP1.AP1", 1}},
       "PP_1_L",
       "-"},
      {"no side posts in the program", "S0", "", 0, 0, Beside::kNone, 2000, "schwarz", {}, "-", "-"},
      {"no surcharge range", "S1", "", 0, 0, Beside::kNone, 2600, "schwarz", {}, "-", "-"},
      {"no side-post model", "S1", "", 0, 0, Beside::kNone, 2000, "weiss", {}, "PP_1_L", "PP_1_R"},
  };
  // Each case moves 5000 along x so no cabinet lies beside another from an earlier case.
  double x = 0.0;
  for (const auto& c : cases) {
    x += 5000.0;
    CPO_QX* cabinet = Cabinet(c.article, {x, 0, 0}, {1000, 600, c.height});
    cabinet->F_SS(QX_CFT, c.form);
    cabinet->AddLong(ATTR_GA_LEFT_NEIGHBOUR, c.attachedLeft, true);
    // The right-hand attachment goes under ATTR_GA_SIDE_POSITION while the left one uses
    // ATTR_GA_LEFT_NEIGHBOUR. The "attached on the right" case shows that this drops only the
    // right piece.
    cabinet->AddLong(ATTR_GA_SIDE_POSITION, c.attachedRight, true);
    if (c.volumeLeft != Beside::kNone) {
      // The neighbour stands 1000 to the left and is handed to the rules only through the
      // "Nachbarn_Vol_Links" table. For a corner form, a same-type neighbour removes the left
      // piece and the post surcharge.
      const long type = c.volumeLeft == Beside::kSameType ? TYPEID_GRELIND_GA_DREHTUERSCHRANK : TYPEID_GRELIND_SCHRANK;
      const CPO_QX* left = scene.Place(type, "kessa", nullptr, {1000, 600, 2000}, {x - 1000, 0, 0});
      SetVolumeNeighbours(cabinet, "Nachbarn_Vol_Links", {left});
    }
    GrelindGaCabinetValues values = Values();
    // Only "schwarz" has a side-post model. With "weiss" the end pieces still appear but no
    // surcharge position does.
    values.passepartoutColour.value = c.colour;

    SetGrelindGaSidePosts(cabinet, values);

    EXPECT_EQ(KessaPositions(cabinet), c.positions) << c.name;
    EXPECT_EQ(GraphicName(cabinet, "90.1"), c.leftPiece) << c.name;
    EXPECT_EQ(GraphicName(cabinet, "90.2"), c.rightPiece) << c.name;
  }
}

// The post's position kind and the corner pieces' geometry come from the cabinet being evaluated,
// here 900 wide.
TEST_F(GaRules, TheSidePostSurchargeAndCornerPiecesTakeTheCabinetsValues) {
  CPO_QX* cabinet = Cabinet("S1", {0, 0, 0}, {900, 600, 2000});

  SetGrelindGaSidePosts(cabinet, Values());

  const CPO_QX* post = KessaChild(cabinet, "743535.553");
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  for (const char* pair : {"90.1", "90.2"}) {
    const CPO_QX* piece = KessaChild(cabinet, pair);
    ASSERT_NE(piece, nullptr) << pair;
    EXPECT_EQ(piece->GetTypeId(), CLASS_GEOMETRY_PART) << pair;
    EXPECT_EQ(piece->GetDim().x, 900.0) << pair;
    EXPECT_EQ(piece->GetDim().y, 600.0) << pair;
    EXPECT_EQ(piece->GetDim().z, 2000.0) << pair;
  }
}

// The default cabinet is 1000 x 600 x 2000. A height maximum only 0.0005 above 2000 still counts
// as equal. A maximum of 2200 adds the height custom make SA_DZ, and a width maximum of 1200 adds
// SA_DX, each next to the post surcharge.
TEST_F(GaRules, SidePostCustomMakesFollowTheMaximumSize) {
  const struct {
    double maxHeight;
    double maxWidth;
    std::set<KessaPosition> positions;
  } cases[] = {
      {2000.0, 1000.0, {{"743535.553", "SP1.AP1", 1}}},
      {2000.0005, 1000.0, {{"743535.553", "SP1.AP1", 1}}},
      {2200.0, 1000.0, {{"743535.553", "SP1.AP1", 1}, {"23465.2435463", "SA_DZ", 1}}},
      {2000.0, 1200.0, {{"743535.553", "SP1.AP1", 1}, {"23465.4565434", "SA_DX", 1}}},
  };
  double x = 0.0;
  for (const auto& c : cases) {
    // The x advance happens inside the argument, so the first cabinet stands at 5000.
    CPO_QX* cabinet = Cabinet("S1", {x += 5000.0, 0, 0});
    cabinet->AddDouble(ATTR_DIM_Z_MAX, c.maxHeight, true);
    cabinet->AddDouble(ATTR_DIM_X_MAX, c.maxWidth, true);

    SetGrelindGaSidePosts(cabinet, Values());

    EXPECT_EQ(KessaPositions(cabinet), c.positions) << c.maxHeight << " " << c.maxWidth;
  }
}

// PP_0 clears the colour key for S0 (no side posts) just as for S1.
TEST_F(GaRules, PassepartoutNoneRemovesTheColourKeyWhateverThePosts) {
  for (const char* article : {"S0", "S1"}) {
    CPO_QX* cabinet = Cabinet(article);
    cabinet->AddKey(kColourKey);

    SetGrelindGaSidePosts(cabinet, Values("PP_0"));

    EXPECT_FALSE(cabinet->IfIsKey(kColourKey)) << article;
  }
  // With PP_1 the key stays, even though S0 has no side posts.
  CPO_QX* kept = Cabinet("S0");
  kept->AddKey(kColourKey);
  SetGrelindGaSidePosts(kept, Values());
  EXPECT_TRUE(kept->IfIsKey(kColourKey));
}

// The host refuses child 90.1 (the left piece) and returns no surcharge. The drop still goes on to
// place the right piece instead of stopping.
TEST_F(GaRules, ASidePostOrCornerPieceTheHostRefusesIsSkipped) {
  CPO_QX* cabinet = Cabinet("S1");
  cabinet->AddDouble(ATTR_DIM_Z_MAX, 2200.0, true);
  scene.faults().RefuseChild(cabinet, 90, 1);
  scene.faults().SurchargeReturnsNone(true);

  SetGrelindGaSidePosts(cabinet, Values());

  EXPECT_EQ(KessaChild(cabinet, "90.1"), nullptr);
  EXPECT_EQ(GraphicName(cabinet, "90.2"), "PP_1_R");
}

// Only a glass front with a width maximum above its 1000 width is flagged. An equal maximum, or a
// "holz" front that has no shortening row, is left alone.
TEST_F(GaRules, AFrontThatMayNotBeShortenedIsFlaggedOffItsMaximumWidth) {
  const struct {
    const char* absetzung;
    double maxWidth;
    bool flagged;
  } cases[] = {{"glas", 1200.0, true}, {"glas", 1000.0, false}, {"holz", 1200.0, false}};
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet("K1");
    cabinet->AddDouble(ATTR_DIM_X_MAX, c.maxWidth, true);
    GrelindGaCabinetValues values = Values();
    values.absetzung.value = c.absetzung;

    CheckGrelindGaCustomMake(cabinet, values);

    EXPECT_EQ(HasRedBox(cabinet, "kuerzungfront"), c.flagged) << c.absetzung << " " << c.maxWidth;
  }
}

// glas_opt finds GM1 with article GO5. "anders" falls back to GM0 with an empty article part. A
// combination-cabinet child, "griff_std" or an empty option adds nothing.
TEST_F(GaRules, TheGripOptionSurcharge) {
  const struct {
    const char* option;
    bool combinationPart;
    std::set<KessaPosition> positions;
  } cases[] = {
      {"glas_opt", false, {{"20240126.92852", "GM1.GO5", 1}}},
      {"anders", false, {{"20240126.92852", "GM0.", 1}}},
      {"glas_opt", true, {}},
      {"griff_std", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet("K1");
    cabinet->AddString(kGripOptionKey, c.option, true);
    // Placed as a child of the cabinet.
    if (c.combinationPart) scene.Place(TYPEID_JT_GRELIND_KOMBISCHRANK_SK, "kessa", cabinet);
    GrelindGaCabinetValues values = Values();
    values.gripOption = {602, kGripOptionKey, c.option};

    SetGrelindGaGripOptionSurcharge(cabinet, values);

    EXPECT_EQ(KessaPositions(cabinet), c.positions) << c.option << " " << c.combinationPart;
  }
}

// Every cabinet starts with an offset of 5. PP_K's plan crown sets it to 28, PP_X's other variant
// leaves it at 5, and PP_1 has no crown row so the offset is removed.
TEST_F(GaRules, ThePlanCrownVariantSetsOrDropsThePassepartoutHeight) {
  const struct {
    const char* type;
    std::optional<double> offset;
  } cases[] = {{"PP_K", 28.0}, {"PP_X", 5.0}, {"PP_1", std::nullopt}};
  double x = 0.0;
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet("K1", {x += 5000.0, 0, 0});
    cabinet->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, 5.0);

    EXPECT_TRUE(ApplyGrelindGaRowRules(cabinet, Values(c.type)));

    EXPECT_EQ(cabinet->FeatureExistsFeatureLocal(FN_KESSA_PP_OFFSET_BEL_DZ_D), c.offset.has_value()) << c.type;
    if (c.offset) {
      EXPECT_EQ(cabinet->F_GD(FN_KESSA_PP_OFFSET_BEL_DZ_D), *c.offset) << c.type;
    }
  }
}

// The neighbour is 560 deep against the cabinet's 600. At y = 0 the fronts line up; at y = 40 the
// backs line up instead (40 + 560 = 600).
TEST_F(GaRules, FrontsFlushWithTheVolumeNeighboursTheHostFinds) {
  enum class Side { kLeft, kRight };
  const struct {
    const char* name;
    Side side;
    double neighbourDepth;
    QxPoint neighbourShift;  // y and z of the neighbour's position
    double neighbourFormDepthLeft;
    bool flush;
  } cases[] = {
      {"left, 40 shallower with the same front", Side::kLeft, 560, {0, 0, 0}, 0, true},
      {"left, 1 mm higher", Side::kLeft, 560, {0, 0, 1}, 0, false},
      {"left, shallower with the same back", Side::kLeft, 560, {0, 40, 0}, 0, false},
      {"right, the same back", Side::kRight, 560, {0, 40, 0}, 0, true},
      {"right, 40 shallower with the same front", Side::kRight, 560, {0, 0, 0}, 0, false},
      {"right, corner depth reaching the front", Side::kRight, 560, {0, 0, 0}, 600, true},
      {"right, 1 mm higher", Side::kRight, 560, {0, 40, 1}, 0, true},
  };
  double x = 0.0;
  for (const auto& c : cases) {
    x += 5000.0;
    CPO_QX* cabinet = Cabinet("K1", {x, 0, 0});
    // The neighbour stands directly beside the cabinet, 1000 to the left or right.
    const double neighbourX = c.side == Side::kLeft ? x - 1000 : x + 1000;
    CPO_QX* neighbour = scene.Place(TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr, {1000, c.neighbourDepth, 2000},
                                    {neighbourX, c.neighbourShift.y, c.neighbourShift.z});
    // A left corner depth of 600 lets a neighbour with a 40-shallower front still count as flush
    // on the right.
    if (c.neighbourFormDepthLeft > 0) neighbour->F_SD(QX_CFT_CL, c.neighbourFormDepthLeft);
    // The neighbour tables must be written before the rules run, because the rules read the
    // neighbours only from them. The flags are set to 1 so each case shows whether the rules keep
    // or remove them.
    CQXBasicTools::CheckNeighboursAndWriteToTable(cabinet, false, false);
    cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1);
    cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1);

    ApplyGrelindGaRowRules(cabinet, Values());

    const bool left = cabinet->FeatureExistsFeatureLocal(FN_KESSA_GA_FRONTBUENDIG_LINKS_L);
    const bool right = cabinet->FeatureExistsFeatureLocal(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L);
    // The rules remove the flag on the side that has no neighbour. On the left, a 1 mm height
    // difference removes it too, while on the right the same difference does not.
    EXPECT_EQ(left, c.side == Side::kLeft && c.flush) << c.name;
    EXPECT_EQ(right, c.side == Side::kRight && c.flush) << c.name;
    if (c.flush) {
      EXPECT_EQ(
          cabinet->F_GL(c.side == Side::kLeft ? FN_KESSA_GA_FRONTBUENDIG_LINKS_L : FN_KESSA_GA_FRONTBUENDIG_RECHTS_L),
          1)
          << c.name;
    }
  }
}

// X1 is flagged whenever either neighbour GUID is empty; a GUID naming no object ("gone") still
// counts. Z1 is flagged with only a right neighbour, and K1 has no row.
TEST_F(GaRules, TypesThatMayOnlyStandAttachedOrBetweenNeighbours) {
  const struct {
    const char* article;
    const char* leftGuid;
    const char* rightGuid;
    std::vector<std::string> redBoxes;
  } cases[] = {
      {"X1", "L", "", {"anbautypexklusiv"}},
      {"X1", "", "", {"anbautypexklusiv"}},
      {"X1", "L", "R", {}},
      {"X1", "gone", "R", {}},
      {"Z1", "", "R", {"zwischenbauexklusiv"}},
      {"K1", "", "", {}},
  };
  double x = 0.0;
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.article, {x += 5000.0, 0, 0});
    cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, c.leftGuid);
    cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, c.rightGuid);

    ApplyGrelindGaRowRules(cabinet, Values());

    EXPECT_EQ(cabinet->RedBoxes(), c.redBoxes) << c.article << " " << c.leftGuid << "|" << c.rightGuid;
  }
}

// Design beside design gives "anbaudesignandesign", and a design front with no left neighbour
// gives "anbaulinksdesign". Against plain neighbours the hinge may be flipped instead, e.g. L
// beside a plain L on the left becomes R.
TEST_F(GaRules, DesignFrontRules) {
  enum class Neighbour { kNone, kPlain, kDesign };
  const struct {
    const char* name;
    bool design;
    const char* hinge;
    Neighbour left;
    const char* leftHinge;
    Neighbour right;
    const char* rightHinge;
    const char* hingeAfter;
    std::vector<std::string> markers;
  } cases[] = {
      {"design beside design on the left",
       true,
       "L",
       Neighbour::kDesign,
       "L",
       Neighbour::kNone,
       "",
       "L",
       {"anbaudesignandesign"}},
      {"design beside design on the right, left end",
       true,
       "L",
       Neighbour::kNone,
       "",
       Neighbour::kDesign,
       "L",
       "L",
       {"anbaudesignandesign", "anbaulinksdesign"}},
      {"hinge L beside a plain L on the left", true, "L", Neighbour::kPlain, "L", Neighbour::kNone, "", "R", {}},
      {"hinge R beside a plain R on the right", true, "R", Neighbour::kPlain, "L", Neighbour::kPlain, "R", "L", {}},
      {"hinge L beside a plain R on the left", true, "L", Neighbour::kPlain, "R", Neighbour::kPlain, "L", "L", {}},
      {"hinge R beside a plain R on the left", true, "R", Neighbour::kPlain, "R", Neighbour::kNone, "", "R", {}},
      {"design alone at the left end",
       true,
       "L",
       Neighbour::kNone,
       "",
       Neighbour::kNone,
       "",
       "L",
       {"anbaulinksdesign"}},
      {"plain cabinet", false, "L", Neighbour::kPlain, "L", Neighbour::kDesign, "R", "L", {}},
  };
  double x = 0.0;
  for (const auto& c : cases) {
    x += 5000.0;
    CPO_QX* cabinet = Cabinet("K1", {x, 0, 0});
    cabinet->AddString(ATTR_HINGE_SIDE, c.hinge, true);
    if (c.design) cabinet->AddKey(kDesignKey);
    GrelindGaCabinetValues values = Values();
    // No neighbour for kNone. Otherwise a K1 cabinet stands 1000 to that side with its own hinge,
    // plus the design key for kDesign.
    const auto place = [&](Neighbour kind, const char* hinge, double at) -> CPO_QX* {
      if (kind == Neighbour::kNone) return nullptr;
      CPO_QX* neighbour = Cabinet("K1", {at, 0, 0});
      neighbour->AddString(ATTR_HINGE_SIDE, hinge, true);
      if (kind == Neighbour::kDesign) neighbour->AddKey(kDesignKey);
      return neighbour;
    };
    values.leftNeighbour = place(c.left, c.leftHinge, x - 1000);
    values.rightNeighbour = place(c.right, c.rightHinge, x + 1000);
    // The GUID features are written alongside the neighbour pointers in the values, so both ways
    // of finding the neighbours agree.
    if (values.leftNeighbour != nullptr) cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, values.leftNeighbour->GetGUID());
    if (values.rightNeighbour != nullptr) {
      cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, values.rightNeighbour->GetGUID());
    }

    EXPECT_TRUE(ApplyGrelindGaRowRules(cabinet, values)) << c.name;

    EXPECT_EQ(cabinet->GetStringLocal(ATTR_HINGE_SIDE, ""), c.hingeAfter) << c.name;
    EXPECT_EQ(Markers(cabinet), c.markers) << c.name;
  }
}

// The marker is 32 deeper than the 600 cabinet (632) and starts 32 in front of it (y = -32), so it
// covers the front.
TEST_F(GaRules, ADesignMarkerStandsInFrontOfTheCabinet) {
  CPO_QX* cabinet = Cabinet("K1", {0, 0, 0}, {900, 600, 2000});
  cabinet->AddKey(kDesignKey);

  ApplyGrelindGaRowRules(cabinet, Values());

  const CPO_QX* marker = KessaChild(cabinet, "3567.345356");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetDim().x, 900.0);
  EXPECT_EQ(marker->GetDim().y, 632.0);
  EXPECT_EQ(marker->GetDim().z, 2000.0);
  EXPECT_EQ(marker->GetPos().y, -32.0);
}

// With a design neighbour on the left the host refuses child 1272.35675; otherwise it refuses the
// front marker 3567.345356 seen above.
TEST_F(GaRules, ARefusedDesignMarkerEndsTheRules) {
  const struct {
    bool designLeft;
    long main;
    long sub;
  } cases[] = {{true, 1272, 35675}, {false, 3567, 345356}};
  double x = 0.0;
  for (const auto& c : cases) {
    x += 5000.0;
    // The depth is 500 against the left neighbour's 600 with role "A", so the size check would
    // flag "10" if it ran.
    CPO_QX* cabinet = Cabinet("K1", {x, 0, 0}, {1000, 500, 2000});
    cabinet->AddKey(kDesignKey);
    cabinet->AddString(ATTR_GA_ROLE, "A", true);
    CPO_QX* left = Cabinet("K1", {x - 1000, 0, 0});
    if (c.designLeft) {
      left->AddKey(kDesignKey);
      cabinet->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, left->GetGUID());
    }
    GrelindGaCabinetValues values = Values();
    values.leftNeighbour = left;
    scene.faults().RefuseChild(cabinet, c.main, c.sub);

    // A refused child makes the rules return false straight away.
    EXPECT_FALSE(ApplyGrelindGaRowRules(cabinet, values)) << c.main;

    // The size check after the design rules does not run: the attachment element is 100 shallower.
    EXPECT_FALSE(HasRedBox(cabinet, "10")) << c.main;
  }
}

TEST_F(GaRules, AnAttachmentElementMatchesItsLeftNeighbour) {
  const struct {
    const char* role;
    const char* form;
    const char* leftForm;
    double depth;
    bool flagged;
  } cases[] = {
      {"A", "", "", 600.0, false}, {"A", "", "", 600.0005, false}, {"A", "", "", 601.0, true},
      {"G", "", "", 601.0, false}, {"A", "1", "", 601.0, false},   {"A", "", "1", 601.0, false},
  };
  double x = 0.0;
  for (const auto& c : cases) {
    x += 5000.0;
    CPO_QX* cabinet = Cabinet("K1", {x, 0, 0}, {1000, c.depth, 2000});
    cabinet->AddString(ATTR_GA_ROLE, c.role, true);
    cabinet->F_SS(QX_CFT, c.form);
    CPO_QX* left = Cabinet("K1", {x - 1000, 0, 0});
    left->F_SS(QX_CFT, c.leftForm);
    // Links the two cabinets into a row, left first, so the rules find the left neighbour for the
    // size match.
    LinkGaRow({left, cabinet});
    GrelindGaCabinetValues values = Values();
    values.leftNeighbour = left;

    ApplyGrelindGaRowRules(cabinet, values);

    EXPECT_EQ(HasRedBox(cabinet, "10"), c.flagged) << c.role << " " << c.form << " " << c.leftForm << " " << c.depth;
  }
}

}  // namespace
