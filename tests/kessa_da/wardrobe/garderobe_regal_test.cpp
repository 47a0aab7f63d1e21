// The hall wardrobe unit's model number, body and complete article number, and the KVT shelf's finish keys, body and
// neighbour check.
#include <gtest/gtest.h>

#include <string>

#include "KessaKvtScene.h"

namespace {

// Fixture for the hall-unit and shelf tests: every object placed in these tests uses program
// "GAR1", whose three tables are set up in the constructor.
class GarderobeRegal : public KessaKvtTest {
 protected:
  // The tables are keyed by program "GAR1": "-ausfuehrungen" maps keys 500, 503 and 520 to the
  // attributes 9200500, 9200503 and 9200520, "-ctp" holds rows for "*" and for single articles,
  // and "-q-modellnr" lists model numbers, each followed by finishes.
  GarderobeRegal()
      : tables({{"GAR1",
                 {{"GAR1-ausfuehrungen", "500~9200500\n503~9200503\n520~9200520\n"},
                  {"GAR1-ctp",
                   "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
                   "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~REGALELEMENT_ABSETZUNG~~520\n"
                   "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_GRIFF~~503\n"
                   "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~\n"
                   "T1~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~503\n"
                   "T1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~T1~31TD\n"
                   "KA1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~KA1~KORPUS_ABSETZUNG\n"
                   "K3~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~K3~K3W2\n"
                   "4000142~CTP_KESSA_FRONT_VORH_L~~~0\n"
                   "F1~CTP_KESSA_FRONT_VORH_L~~~1\n"},
                  {"GAR1-q-modellnr",
                   "GK3~weiss~eiche~chrom\nGS1~weiss~eiche\nGBCDE~weiss\nG4XY~eiche\nGM6789~buche\n"}}}}) {}

  // Holds the program's tables; as a member it lives as long as each test's fixture.
  KessaTestData tables;
};

TEST_F(GarderobeRegal, HallUnitModelAndArticle) {
  const struct {
    const char* article;
    const char* carcass;
    const char* body;  // "" none
    const char* complete;
  } cases[] = {
      {"A1234", "weiss", "A1234", "GACDE.A123"},  // five characters: "A" second
      {"A1234", "eiche", "A1234", "G4XY.A123"},   // four characters stay
      {"A1234", "buche", "A1234", "GM6789.A123"},
      {"ABC", "weiss", "", "GACDE."},  // no article part, no body
      {"ABCDEFG", "weiss", "ABCDEFG", "GACDE.ABCD"},
      {"T1", "weiss", "", "."},  // "31TD": the second query wins even when it finds nothing
      {"KA1", "weiss", "", "GS1."},
      {"K3", "weiss", "", "GK3."},
  };
  // Each unit gets its own name and starts 3000 further along x, so the 1200-wide units never
  // touch one another.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " " + c.carcass);
    CPO_QX* unit =
        Place("g" + std::to_string(n), TYPEID_GARDEROBE, {1200, 400, 2000}, {3000.0 * n, 0, 0}, c.article, "GAR1");
    ++n;
    // Sets the finishes under the attributes that "-ausfuehrungen" maps from 500, 520 and 503. In
    // the weiss case of "A1234" the expected model "GACDE" is the table's "GBCDE~weiss" with "A"
    // in second place.
    unit->AddString(9200500, c.carcass, true);
    unit->AddString(9200520, "eiche", true);
    unit->AddString(9200503, "chrom", true);
    Run(unit);
    EXPECT_EQ(PartName(unit, "10.0"), c.body);
    // The complete number is the model, a dot, then the article's first four characters: "ABCDEFG"
    // with weiss gives "GACDE.ABCD".
    EXPECT_EQ(unit->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_TRUE(unit->IfIsKey(9200500));
  }
}

TEST_F(GarderobeRegal, ShelfNeedsANeighbourOnBothSides) {
  // Each case says whether a wardrobe stands against the shelf's left side and against its right
  // side.
  const struct { bool left, right; } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  int n = 0;
  for (const auto& c : cases) {
    // The 10000 step keeps each case's shelf and neighbours clear of the other cases.
    const double x = 10000.0 * n++;
    CPO_QX* shelf = Place("s" + std::to_string(n), TYPEID_REGAL_KVT, {500, 600, 2200}, {x, 0, 0}, "", "GAR1");
    shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "RK");
    // The left wardrobe is 1000 wide at x - 1000, so it ends exactly at the shelf's left edge; the
    // right one starts at x + 500, the 500-wide shelf's right edge.
    if (c.left) Place("l" + std::to_string(n), TYPEID_DREHER, {1000, 600, 2200}, {x - 1000, 0, 0}, "", "GAR1");
    if (c.right) Place("r" + std::to_string(n), TYPEID_SCHWEBER, {1000, 600, 2200}, {x + 500, 0, 0}, "", "GAR1");
    Run(shelf);
    // Red box "45" is expected unless both sides have a neighbour.
    EXPECT_EQ(HasRedBox(shelf, "45"), !(c.left && c.right)) << c.left << c.right;
    EXPECT_EQ(PartName(shelf, "10.0"), "RK");
  }
}

TEST_F(GarderobeRegal, ShelfFinishKeysFollowTheFronts) {
  CPO_QX* plain = Place("plain", TYPEID_REGAL_KVT, {500, 600, 2200}, {}, "", "GAR1");
  // "F1" has a "CTP_KESSA_FRONT_VORH_L" row of 1 in "GAR1-ctp"; the plain shelf has no article.
  CPO_QX* fronted = Place("fronted", TYPEID_REGAL_KVT, {500, 600, 2200}, {5000, 0, 0}, "F1", "GAR1");
  Run(plain);
  Run(fronted);
  EXPECT_TRUE(plain->IfIsKey(9200500));
  EXPECT_FALSE(plain->IfIsKey(9200503));
  EXPECT_TRUE(fronted->IfIsKey(9200503));
  // The plain shelf was never given a construction type, so no body part "10.0" is made.
  EXPECT_EQ(KessaChild(plain, "10.0"), nullptr) << "no construction type, no body";
  EXPECT_TRUE(HasRedBox(plain, "45"));
}

}  // namespace
