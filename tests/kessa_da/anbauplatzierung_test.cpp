// How a row element stands against its neighbours: join codes, room for the outer sides, full support from below,
// free shelf sides and front-flush shelves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// A gap of 19 mm is one middle side and 38 mm is two; the join-code cases are set around these
// values.
constexpr double kMiddleSide = 19.0;

// A scene of row elements made through the plug-in's factory or as plain host volumes.
struct Row {
  // The library is registered in the constructor, before any element of the row is placed.
  Row() { RegisterKessaLibrary(scene.mc()); }

  // A 1000 x 600 x height element at x, with a middle side of 19 mm.
  CPO_QX* Element(const std::string& id, double x, long type = CLASS_PLAIN_VOLUME, double height = 2000.0) {
    // Plain volumes are placed under "_global" and every other type under "kessa". Every element
    // gets the 19 mm middle-side thickness the checks measure against.
    CPO_QX* element = scene.PlaceNamed(id, type, type == CLASS_PLAIN_VOLUME ? "_global" : "kessa", nullptr,
                                       {1000, 600, height}, {x, 0, 0});
    element->F_SD(FN_QX_GA_MASTERPO_MITTELSEITEN_STAERKE_D, kMiddleSide);
    return element;
  }

  QxTestScene scene;
};

// This appends the neighbour's GUID as a one-column row, creating the table on first use. This is
// how the checks below learn which objects stand beside the element.
void AddNeighbour(CPO_QX* object, const char* table, const CPO_QX* neighbour) {
  object->GetTableContainer().GetOrCreateTable(table).AddRow({neighbour->GetGUID()});
}

long Code(const CPO_QX* object, const char* feature) {
  return object->F_GL(feature, -1, 0, false, false);
}

// The checks add red boxes by code: "10" for bad joins and "49" for missing support from below.
long RedBoxCount(const CPO_QX* object, const std::string& code) {
  return std::count(object->RedBoxes().begin(), object->RedBoxes().end(), code);
}

TEST(RowJoinCodes, TheGapToTheLeftNeighbourGivesTheJoinCode) {
  constexpr long kPlain = CLASS_PLAIN_VOLUME;
  constexpr long kShelf = TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA;
  struct Case {
    const char* name;
    double gap;
    const char* ownFormType;
    long type;
    double neighbourHeight;
    long code;
  };
  // The left neighbour always ends exactly c.gap before the element. A plain volume at one middle
  // side gives 1, and at two middle sides gives 3. Less than one gives 99. Form type "2" needs at
  // least two middle sides and gives 2 at exactly 38 mm. A different height at 38 mm gives 2. Two
  // built-in shelf elements need 38 mm, and 19 mm gives 99.
  const Case cases[] = {
      {"one middle side", 19.0, "", kPlain, 2000, 1},
      {"within the tolerance of one middle side", 19.0005, "", kPlain, 2000, 1},
      {"both middle sides while the full join holds", 38.0, "", kPlain, 2000, 3},
      {"less than one middle side", 18.9, "", kPlain, 2000, 99},
      {"form type 2 at both middle sides", 38.0, "2", kPlain, 2000, 2},
      {"form type 2 below both middle sides", 37.9, "2", kPlain, 2000, 99},
      {"form type 2 above both middle sides", 40.0, "2", kPlain, 2000, 3},
      {"another height at both middle sides", 38.0, "", kPlain, 2100, 2},
      {"two built-in shelf elements at one middle side", 19.0, "", kShelf, 2000, 99},
      {"two built-in shelf elements at both middle sides", 38.0, "", kShelf, 2000, 2},
  };
  for (const Case& c : cases) {
    Row row;
    // The element spans 1000 to 2000. The neighbour at -gap spans -gap to 1000 - gap, so its right
    // side is c.gap short of the element's left side.
    CPO_QX* element = row.Element("e", 1000, c.type);
    CPO_QX* left = row.Element("l", -c.gap, c.type, c.neighbourHeight);
    element->F_SS(QX_CFT, c.ownFormType);
    AddNeighbour(element, "Nachbarn_Vol_Links", left);

    GetKessaUtil()->PruefeKessaGrundAnbauSituation(element);

    EXPECT_EQ(Code(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L), c.code) << c.name;
    // No right-neighbour table was filled, so the right code stays 0.
    EXPECT_EQ(Code(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_RECHTS_L), 0) << c.name;
    // A red box "10" appears exactly when the left code is 99.
    EXPECT_EQ(RedBoxCount(element, "10"), c.code == 99 ? 1 : 0) << c.name;
  }
}

// The element spans 0 to 1000 and the neighbour starts at 1019. The gap of 19 mm is one middle
// side, so the right code is 1.
TEST(RowJoinCodes, TheRightNeighbourIsMeasuredFromTheElementsRightSide) {
  Row row;
  CPO_QX* element = row.Element("e", 0);
  CPO_QX* right = row.Element("r", 1019);
  AddNeighbour(element, "Nachbarn_Vol_Rechts", right);

  GetKessaUtil()->PruefeKessaGrundAnbauSituation(element);

  EXPECT_EQ(Code(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L), 0);
  EXPECT_EQ(Code(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_RECHTS_L), 1);
}

// At a 38 mm gap, a neighbour whose connection depth is set to 450 gives code 2 instead of the 3
// that two same-depth plain volumes give.
TEST(RowJoinCodes, DifferentConnectionDepthsAreJoinedOnOwnMiddleSides) {
  Row row;
  CPO_QX* element = row.Element("e", 1000);
  CPO_QX* left = row.Element("l", -38);
  left->F_SD(QX_CFT_CR, 450);
  AddNeighbour(element, "Nachbarn_Vol_Links", left);

  GetKessaUtil()->PruefeKessaGrundAnbauSituation(element);

  EXPECT_EQ(Code(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L), 2);
}

// The left neighbour spans 5 to 1005, 5 mm into the element at 1000 to 2000. The right one starts
// at 1990, 10 mm inside. Both sides get 99, but there is only one red box "10".
TEST(RowJoinCodes, AnOverlapOnBothSidesGivesOneRedBoxAndAMissingNeighbourCountsAsNone) {
  Row row;
  CPO_QX* element = row.Element("e", 1000);
  CPO_QX* left = row.Element("l", 5);
  CPO_QX* right = row.Element("r", 1990);
  AddNeighbour(element, "Nachbarn_Vol_Links", left);
  AddNeighbour(element, "Nachbarn_Vol_Rechts", right);

  GetKessaUtil()->PruefeKessaGrundAnbauSituation(element);

  EXPECT_EQ(Code(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L), 99);
  EXPECT_EQ(Code(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_RECHTS_L), 99);
  EXPECT_EQ(RedBoxCount(element, "10"), 1);

  // A GUID that matches no object and an empty right table both count as no neighbour: codes 0 and
  // no red box.
  CPO_QX* lone = row.Element("lone", 5000);
  lone->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Links").AddRow({"no-such-guid"});
  lone->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts");
  GetKessaUtil()->PruefeKessaGrundAnbauSituation(lone);
  EXPECT_EQ(Code(lone, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L), 0);
  EXPECT_EQ(Code(lone, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_RECHTS_L), 0);
  EXPECT_TRUE(lone->RedBoxes().empty());
}

// With no code written yet the join is valid. Of the codes 0, 1, 2, 3 and 99, only 3 and 99 are
// invalid.
TEST(RowJoinCodes, OnlyGapsAndOverlapsAreInvalidJoins) {
  Row row;
  CPO_QX* element = row.Element("e", 0);
  EXPECT_TRUE(GetKessaUtil()->AnbauNachbarGueltig(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L));
  for (long code : {0L, 1L, 2L, 3L, 99L}) {
    element->F_SL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L, code);
    EXPECT_EQ(GetKessaUtil()->AnbauNachbarGueltig(element, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L),
              code != 3 && code != 99)
        << code;
  }
}

TEST(RowJoinCodes, ABaseElementNeedsRoomForBothOuterSidesAtItsLeft) {
  struct Case {
    const char* name;
    const char* role;
    double neighbourRight;  // x of the left neighbour's right side; the element starts at 0
    bool redBox;
  };
  // Both outer sides are 10 mm, so a base element of role "G" needs a 20 mm gap to its left.
  // -19.998 passes within the tolerance, and -15 lacks 5 mm and gets a red box. Role "A" is not
  // checked. A neighbour reaching to x = 5 overlaps and gives no red box here.
  const Case cases[] = {
      {"gap of both outer sides", "G", -20.0, false},
      {"gap within the tolerance", "G", -19.998, false},
      {"gap 5 mm short", "G", -15.0, true},
      {"not a base element", "A", -15.0, false},
      // A neighbour reaching into the element leaves no gap to measure.
      {"neighbour corner right of the origin", "G", 5.0, false},
  };
  for (const Case& c : cases) {
    Row row;
    CPO_QX* element = row.Element("e", 0);
    // The neighbour is 1000 wide, so placing it at neighbourRight - 1000 puts its right side at
    // neighbourRight.
    CPO_QX* left = row.Element("l", c.neighbourRight - 1000);
    element->AddString(ATTR_GA_ROLE, c.role, true);
    element->F_SD(FN_QX_GA_MASTERPO_AUSSENSEITEN_STAERKE_D, 10.0);
    left->F_SD(FN_QX_GA_MASTERPO_AUSSENSEITEN_STAERKE_D, 10.0);
    AddNeighbour(element, "Nachbarn_Vol_Links", left);

    GetKessaUtil()->AnbauPlatzierungGlobalGA(element);

    EXPECT_EQ(RedBoxCount(element, "10"), c.redBox ? 1 : 0) << c.name;
  }
}

TEST(FullSupport, TheShelfElementsBelowMustCoverTheWholeWidth) {
  struct Span {
    double from, to;
  };
  struct Case {
    const char* name;
    std::vector<Span> supports;
    bool redBox;
  };
  // The element is 1000 wide and sits at z = 500, on top of 500-high shelf elements below it.
  // Overlaps count once. In the fourth case the spans 600 + 400 + 299 sum to 1299 mm, yet they
  // cover only 999 mm because 700 to 701 is open.
  const Case cases[] = {
      {"three without gaps", {{0, 400}, {400, 600}, {600, 1000}}, false},
      {"one reaching past both sides", {{-100, 1100}}, false},
      {"a gap of 1 mm", {{0, 400}, {401, 1000}}, true},
      // Overlapping supports cover their shared part once, so they do not hide the gap.
      {"overlapping supports beside a gap", {{0, 600}, {300, 700}, {701, 1000}}, true},
      {"none", {}, true},
  };
  for (const Case& c : cases) {
    Row row;
    // The same cabinet below is placed in every case, so only the shelf elements decide the red
    // box.
    CPO_QX* element = row.scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {1000, 600, 800}, {0, 0, 500});
    for (const Span& span : c.supports) {
      row.scene.Place(TYPEID_BEIMOEBEL_REGALELEMENT, "kessa", nullptr, {span.to - span.from, 600, 500},
                      {span.from, 0, 0});
    }
    // A cabinet of another type below does not carry the element.
    row.scene.Place(TYPEID_SCHRANK, "kessa", nullptr, {1000, 600, 500}, {0, 0, 0});

    GetKessaUtil()->PruefeObElementVollflaechigAufliegend(element);

    EXPECT_EQ(RedBoxCount(element, "49"), c.redBox ? 1 : 0) << c.name;
  }
}

TEST(ShelfSides, ACabinetWithin16MmClosesASide) {
  struct Case {
    const char* name;
    double leftGap;   // gap to a cabinet at the left; negative: none
    double rightGap;  // the same at the right
    long freeSides;
  };
  // The result is a set of free sides, with left = 1 and right = 2. A cabinet within 16 mm closes
  // its side and 16.5 mm does not, so the values run 0, 2, 1 and 3. The right cabinet at 59 mm
  // still leaves both sides free.
  const Case cases[] = {
      {"cabinets on both sides", 0.0, 16.0, 0},
      {"right cabinet 16.5 mm away", 10.0, 16.5, 2},
      {"left cabinet 16.5 mm away", 16.5, 0.0, 1},
      {"no cabinet within 60 mm", -1.0, 59.0, 3},
  };
  for (const Case& c : cases) {
    Row row;
    CPO_QX* shelf = row.scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {800, 400, 2000}, {0, 0, 0});
    // A cabinet at -600 - leftGap ends exactly leftGap before the shelf's left side at 0. The
    // right cabinet starts rightGap after the shelf's end at 800.
    if (c.leftGap >= 0) row.scene.Place(TYPEID_SCHRANK, "kessa", nullptr, {600, 600, 2000}, {-600 - c.leftGap, 0, 0});
    if (c.rightGap >= 0) row.scene.Place(TYPEID_SCHRANK, "kessa", nullptr, {600, 600, 2000}, {800 + c.rightGap, 0, 0});

    EXPECT_EQ(GetKessaUtil()->RegalCheckForAnbauLinksRechts(shelf), c.freeSides) << c.name;
  }
  // A null shelf gives 0, the same as two closed sides.
  EXPECT_EQ(GetKessaUtil()->RegalCheckForAnbauLinksRechts(nullptr), 0);
}

TEST(ShelfSides, AShelfIsFrontFlushUnlessACabinetStandsOutInFrontOfIt) {
  Row row;
  CPO_QX* shelf = row.scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {800, 400, 2000}, {0, 0, 0});
  // The left cabinet is shifted 50 mm in y, against the shelf's y of 0. The right cabinet shares
  // the shelf's y of 0 and so counts as front-flush.
  row.scene.Place(TYPEID_SCHRANK, "kessa", nullptr, {600, 600, 2000}, {-600, -50, 0});
  row.scene.Place(TYPEID_SCHRANK, "kessa", nullptr, {600, 600, 2000}, {800, 0, 0});

  EXPECT_FALSE(GetKessaUtil()->CheckIfRegalKranzLinksFrontBuendig(shelf));
  EXPECT_TRUE(GetKessaUtil()->CheckIfRegalKranzRechtsFrontBuendig(shelf));
  // Both checks return false for a null shelf.
  EXPECT_FALSE(GetKessaUtil()->CheckIfRegalKranzLinksFrontBuendig(nullptr));
  EXPECT_FALSE(GetKessaUtil()->CheckIfRegalKranzRechtsFrontBuendig(nullptr));
}

}  // namespace
