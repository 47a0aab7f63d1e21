// The shelf element and the chest-wardrobe: their model numbers by program (every model-line program of each), the
// marker "9" in place of a complete article number, the body, the finish keys and the outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddonScene.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Every piece has article "R40", so a complete article number reads "<model number>.R40".
class BeimoebelRegal : public AddonTest {
 protected:
  // placed_ counts per test, setting each piece 3000 further along x so no two pieces of a test
  // overlap.
  CPO_QX* Piece(long type, const std::string& program, const std::map<long, std::string>& finishes) {
    return Place(type, program, {600, 400, 800}, {3000.0 * ++placed_, 0, 0}, finishes, "R40");
  }

  int placed_ = 0;
};

constexpr long kShelf = TYPEID_BEIMOEBEL_REGALELEMENT;
constexpr long kChest = TYPEID_BEIMOEBEL_KOMMODENGARDEROBE;

// Each case places a new piece in the same scene and runs one pass. An empty complete number must
// come with the marker "9" under 1272.125, a found one with no marker. For 31BX the row's model
// number "K123" comes out as "KA23", its second character replaced by A, while the one-character
// "K" stays as it is.
TEST_F(BeimoebelRegal, ModelNumberByProgram) {
  const struct {
    long type;
    const char* program;
    std::map<long, std::string> finishes;
    const char* complete;  // "" none
    const char* name;
  } cases[] = {
      {kShelf, "31BX", {{511, "regalweiss"}, {520, "holz_dekor"}}, "KA23.R40", "31BX: second character A"},
      {kShelf, "31BX", {{511, "regalrot"}, {520, "holz_dekor"}}, "K.R40", "31BX: one character stays"},
      {kChest, "31BX", {{511, "regalweiss"}, {520, "holz_dekor"}}, "KA23.R40", "31BX chest-wardrobe"},
      {kShelf, "LUDA", {{528, "lx"}, {530, "ly"}, {511, "ox"}, {513, "oy"}}, "L2.R40", "LUDA: the second query"},
      {kShelf, "LUDA", {{528, "ox"}, {530, "oy"}}, "", "LUDA: the empty second query replaces the first"},
      {kChest, "LUDA", {{528, "ox"}, {530, "oy"}}, "L3.R40", "LUDA chest-wardrobe: one query"},
      {kShelf, "5823", {{511, "x"}, {513, "y"}, {520, "z"}}, "M58.R40", "5823 shelf: -q-modellnr"},
      {kChest, "5823", {{511, "x"}, {513, "y"}, {520, "z"}}, "B58.R40", "5823 chest: -q-beimmodellnr"},
  };
  // Pieces of earlier cases stay in the scene and are run again by each pass, but only the new
  // piece is checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* piece = Piece(c.type, c.program, c.finishes);
    Pass();
    EXPECT_EQ(piece->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(AddonMarker(piece, "1272.125"), std::string(c.complete).empty() ? "9" : "");
  }
}

// Each model-line program of the shelf element and of the chest-wardrobe, and a program outside them, with the same
// finishes and query rows: the model-line programs ask the model query ("LUDA" shelves its second form), the others
// the add-on query.
TEST(BeimoebelRegalPrograms, EveryModelLineProgramAsksTheModelQuery) {
  // The programs need key ranges of their own, so this test builds its own scene and data instead
  // of the fixture. "ML" expects the model query row "ML~x~y", "MLL" the row "MLL~x~~y" and "BM"
  // the add-on query row.
  const struct {
    const char* program;
    const char* shelf;
    const char* chest;
  } cases[] = {
      {"SOLT", "ML", "ML"}, {"GLUV", "ML", "ML"}, {"VURM", "ML", "ML"}, {"LUDA", "MLL", "ML"},
      {"5823", "ML", "BM"}, {"SOLW", "ML", "ML"}, {"PUSK", "BM", "BM"},
  };
  const std::map<long, std::string> finishes = {{511, "x"}, {513, "y"}, {520, "z"}, {528, "x"}, {530, "y"}};
  std::vector<std::string> programs;
  for (const auto& c : cases) programs.push_back(c.program);
  // Every program gets the same finish rows and query tables; only the finish keys differ, by case
  // index.
  const std::map<std::string, KessaTables> tables =
      AddonCaseTables(programs, {511, 513, 520, 528, 530},
                      {{"-q-modellnr", "MLL~x~~y\nML~x~y\n"}, {"-q-beimmodellnr", "BM~x~uni~z\n"}});
  QxTestScene scene;
  KessaTestData data(tables);
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  RegisterKessaLibrary(scene.mc());
  double x = 0;
  // x is captured by reference, so each call moves the next piece 3000 further; i must be the case
  // index so the finishes land under that program's keys.
  const auto place = [&](long type, std::size_t i) {
    CPO_QX* piece = scene.Place(type, "kessa", nullptr, {600, 400, 800}, {x += 3000, 0, 0});
    piece->AddString(ATTR_PROGRAM_CODE, cases[i].program, true);
    piece->AddString(ATTR_ARTICLE_NO, "R40", true);
    for (const auto& [property, finish] : finishes) piece->AddString(AddonCaseFinishKey(i, property), finish, true);
    return piece;
  };
  std::vector<std::pair<CPO_QX*, CPO_QX*>> pieces;
  // All fourteen pieces, a shelf and a chest for each of the seven programs, are placed before the
  // one evaluation.
  for (std::size_t i = 0; i < std::size(cases); ++i) pieces.emplace_back(place(kShelf, i), place(kChest, i));

  scene.mc().Evaluate();

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].program);
    EXPECT_EQ(pieces[i].first->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), std::string(cases[i].shelf) + ".R40");
    EXPECT_EQ(pieces[i].second->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), std::string(cases[i].chest) + ".R40");
  }
}

TEST_F(BeimoebelRegal, LosingTheModelNumberLeavesNoOutdatedArticleNumber) {
  CPO_QX* shelf = Piece(kShelf, "31BX", {{511, "regalweiss"}, {520, "holz_dekor"}});
  Pass();
  ASSERT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "KA23.R40");
  // "unbekannt" matches no query row, so the next pass finds no model number.
  shelf->AddString(AddonFinishKey("31BX", 511), "unbekannt", true);
  Pass();
  EXPECT_EQ(AddonMarker(shelf, "1272.125"), "9");
  // The attribute is removed rather than emptied, hence count instead of reading its value.
  EXPECT_FALSE(shelf->Strings().count(ATTR_COMPLETE_ARTICLE_NO));
  // With a model number again the marker goes.
  shelf->AddString(AddonFinishKey("31BX", 511), "regalweiss", true);
  Pass();
  // The marker child itself goes, not only its message.
  EXPECT_EQ(KessaChild(shelf, "1272.125"), nullptr);
  EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "KA23.R40");
}

// A positive ATTR_DOUBLE_4001155 replaces the outline height both below and above the 800 of the
// dimensions (650, 900); none or -5 keep 800. The outline has two points, from the origin to
// width, depth and height.
TEST_F(BeimoebelRegal, BodyKeysAndOutline) {
  const struct {
    double override;
    double outlineZ;
  } cases[] = {{0, 800}, {-5, 800}, {650, 650}, {900, 900}};
  for (const auto& c : cases) {
    CPO_QX* shelf = Piece(kShelf, "31BX", {{511, "regalweiss"}, {513, "uni"}, {520, "holz_dekor"}});
    // The construction type is what the body child takes as its graphic name.
    shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "RE_OFFEN");
    if (c.override != 0) shelf->AddDouble(ATTR_DOUBLE_4001155, c.override, true);
    Pass();
    const CPO_QX* body = KessaChild(shelf, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "RE_OFFEN");
    for (const long property : {511, 513, 520}) EXPECT_TRUE(shelf->IfIsKey(AddonFinishKey("31BX", property)));
    // The default -1 would show if the run left 10701 unset; it must read 0.
    EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10701, -1.0), 0.0);
    const auto& outline = static_cast<CPO_MASTERPO*>(shelf)->GetPrintPolyline().Vertices();
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_EQ(outline[0].point, (QxPoint{0, 0, 0}));
    EXPECT_EQ(outline[1].point, (QxPoint{600, 400, c.outlineZ})) << c.override;
  }
}

// "unbekannt" leaves no model number, so the run wants the marker; refused by the host, it stops
// there, without the marker and before any outline point.
TEST_F(BeimoebelRegal, AMarkerTheHostRefusesEndsTheRunBeforeTheOutline) {
  CPO_QX* shelf = Piece(kShelf, "31BX", {{511, "unbekannt"}});
  scene.faults().RefuseChild(shelf, 1272, 125);
  Pass();
  EXPECT_EQ(KessaChild(shelf, "1272.125"), nullptr);
  EXPECT_EQ(static_cast<CPO_MASTERPO*>(shelf)->GetPrintPolyline().GetVertexCount(), 0);
}

}  // namespace
