// Line fronts of the QOLB sliding-door wardrobe: a two-finish choice spread over the fronts by picture, one order
// position per pair of equal fronts, and the red box of a front whose finish has no partner.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

constexpr long kFrontFinish = 4100501;

// The P1 product tables. Of the picture rows, c1 carries 1 and c3 carries 0. The model rows give
// MA for finish A and MB for finish B. The article rows are keyed by family and line "lineM_H",
// which fits the size classes M and H that Wardrobe sets. ARTX has an empty family, and it is the
// article that finish C, which has no family row, is ordered under.
const std::map<std::string, KessaTables> kData = {
    {"P1",
     {{"P1-ausfuehrungen", "501~4100501\n"},
      {"P1-progproperties", "4100501~A~~~~~famA\n4100501~B~~~~~famB\n"},
      {"P1-q-frontbilder", "1~c1~PK\n0~c3~PK\n"},
      {"P1-q-frontmodellnr", "MA~A\nMB~B\n"},
      {"P1-q-frontartnr", "ARTA~famA~tuerfeld~lineM_H\nARTB~famB~tuerfeld~lineM_H\nARTX~~tuerfeld~lineM_H\n"}}},
};

// An order position of the wardrobe: sub key, article number, quantity and the finish it carries.
using Position = std::tuple<std::string, std::string, long, std::string>;

class LineFronts : public ::testing::Test {
 protected:
  void SetUp() override {
    // gtest streams the message only when the assertion fails, so front() is only reached when the
    // error list is non-empty.
    ASSERT_TRUE(data.errors().empty()) << data.errors().front();
    // The library must be registered in the scene before any KessaUtil call made by the tests.
    RegisterKessaLibrary(scene.mc());
  }

  // A wardrobe of the size classes M and H with fronts of the finishes (each with its picture code).
  CPO_QX* Wardrobe(const std::vector<std::string>& finishes, const std::vector<std::string>& pictures = {}) {
    // Each wardrobe of a test is shifted 3000 further along x: the first at 0, the next at 3000,
    // and so on.
    CPO_QX* wardrobe =
        scene.Place(TYPEID_QOLB_SCHWEBER, "kessa", nullptr, {2000, 650, 2200}, {3000.0 * placed++, 0, 0});
    wardrobe->AddString(ATTR_PROGRAM_CODE, "P1", true);
    wardrobe->F_SS(FN_KESSA_DX_MERKMAL_S, "M");
    wardrobe->F_SS(FN_KESSA_DZ_MERKMAL_S, "H");
    for (std::size_t i = 0; i < finishes.size(); ++i) {
      // Fronts are plain volumes under the wardrobe, tagged with the front key; Fronts finds them
      // again by that key alone.
      CPO_QX* front = scene.Place(CLASS_PLAIN_VOLUME, "_global", wardrobe, {500, 20, 2100});
      front->AddKey(TYPEID_QOLB_SCHWEBERFRONT);
      front->AddString(kFrontFinish, finishes[i], true);
      // When fewer pictures than finishes are given, the later fronts get no picture attribute.
      if (i < pictures.size()) front->AddString(ATTR_STRING_4001176, pictures[i], true);
    }
    return wardrobe;
  }

  // The result keeps the order of Children, so the tests compare finishes and marks front by front
  // in placement order.
  static std::vector<CPO_QX*> Fronts(const CPO_QX* wardrobe) {
    std::vector<CPO_QX*> fronts;
    for (CPO_QX* child : wardrobe->Children()) {
      if (child->IfIsKey(TYPEID_QOLB_SCHWEBERFRONT)) fronts.push_back(child);
    }
    return fronts;
  }

  static std::vector<std::string> FrontFinishes(const CPO_QX* wardrobe) {
    std::vector<std::string> finishes;
    // "-" stands for a front that carries no finish.
    for (const CPO_QX* front : Fronts(wardrobe)) finishes.push_back(front->GetStringLocal(kFrontFinish, "-"));
    return finishes;
  }

  // A set is used so the comparison ignores order. Each position must also have kind 0 and the
  // wardrobe's size.
  static std::set<Position> Positions(const CPO_QX* wardrobe) {
    std::set<Position> positions;
    for (const CPO_QX* child : wardrobe->Children()) {
      if (child->GetTypeId() != CLASS_ARTICLE_POSITION) continue;
      EXPECT_EQ(child->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
      EXPECT_EQ(child->GetDim(), wardrobe->GetDim());
      // Skipping the wardrobe GUID and one separator leaves the sub key, for example "555.0".
      positions.insert({child->GetGUID().substr(wardrobe->GetGUID().size() + 1),
                        child->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""),
                        child->GetLongLocalTemp(ATTR_POS_QUANTITY, -1), child->GetStringLocal(kFrontFinish, "")});
    }
    return positions;
  }

  QxTestScene scene;
  KessaTestData data{kData};
  int placed = 0;
};

// Every case starts from three X fronts with the pictures c1, c2 and c3. Only the three-field
// choice changes the finishes, and the choice attribute must be gone afterwards in every case.
TEST_F(LineFronts, ATwoFinishChoiceIsSpreadOverTheFrontsByPicture) {
  struct Case {
    const char* name;
    const char* choice;
    std::vector<std::string> finishes;
  };
  const Case cases[] = {
      {"three fields", "A#B#PK", {"A", "B", "B"}},
      {"two fields", "A#B", {"X", "X", "X"}},
      {"an empty field", "A##PK", {"X", "X", "X"}},
      {"four fields", "A#B#PK#Z", {"X", "X", "X"}},
  };
  for (const Case& c : cases) {
    CPO_QX* wardrobe = Wardrobe({"X", "X", "X"}, {"c1", "c2", "c3"});
    wardrobe->AddString(ATTR_STRING_4001175, c.choice, true);

    GetKessaUtil()->AssignSpecialLineFront(wardrobe);

    EXPECT_EQ(FrontFinishes(wardrobe), c.finishes) << c.name;
    EXPECT_FALSE(wardrobe->ExistsStringLocal(ATTR_STRING_4001175)) << c.name;
  }
}

// For A, A, B, B the pair of B is ordered at 555.2, and for A, B, A, B at 555.1. So the sub key
// follows the first front of the finish. Six B fronts give one position of quantity 3. With three
// A fronts and one B front nothing at all is ordered.
TEST_F(LineFronts, EachFinishOfAnEvenNumberOfFrontsIsOrderedInPairs) {
  struct Case {
    const char* name;
    std::vector<std::string> finishes;
    std::set<Position> positions;
  };
  const Case cases[] = {
      {"two pairs", {"A", "A", "B", "B"}, {{"555.0", "MA.ARTA", 1, "A"}, {"555.2", "MB.ARTB", 1, "B"}}},
      {"interleaved pairs", {"A", "B", "A", "B"}, {{"555.0", "MA.ARTA", 1, "A"}, {"555.1", "MB.ARTB", 1, "B"}}},
      {"three and one", {"A", "B", "A", "A"}, {}},
      {"six of one finish", {"B", "B", "B", "B", "B", "B"}, {{"555.0", "MB.ARTB", 3, "B"}}},
      // A finish without model number is ordered under its article number alone.
      {"a pair without model number", {"C", "C"}, {{"555.0", ".ARTX", 1, "C"}}},
      {"no fronts", {}, {}},
  };
  for (const Case& c : cases) {
    CPO_QX* wardrobe = Wardrobe(c.finishes);

    GetKessaUtil()->CalculateLineFront(wardrobe);

    EXPECT_EQ(Positions(wardrobe), c.positions) << c.name;
  }
}

// Neither query is tested: a pair for which both find nothing is ordered as ".".
TEST_F(LineFronts, APairWhoseQueriesFindNothingIsStillOrdered) {
  CPO_QX* wardrobe = Wardrobe({"C", "C"});
  // Size class N selects line "lineM_N", for which the article table has no row.
  wardrobe->F_SS(FN_KESSA_DZ_MERKMAL_S, "N");

  GetKessaUtil()->CalculateLineFront(wardrobe);

  EXPECT_EQ(Positions(wardrobe), (std::set<Position>{{"555.0", ".", 1, "C"}}));
}

// A occurs three times and B twice, so each A front is marked and neither B front is. Every front
// is checked on its own.
TEST_F(LineFronts, AFrontWhoseFinishHasNoPartnerIsMarked) {
  CPO_QX* wardrobe = Wardrobe({"A", "B", "A", "A", "B"});
  const std::vector<CPO_QX*> fronts = Fronts(wardrobe);

  for (CPO_QX* front : fronts) GetKessaUtil()->CheckLineFronten(front);

  std::vector<bool> marked;
  // A front counts as marked only when its red boxes are exactly the single box "44".
  for (const CPO_QX* front : fronts) marked.push_back(front->RedBoxes() == std::vector<std::string>{"44"});
  EXPECT_EQ(marked, (std::vector<bool>{true, false, true, true, false}));
}

}  // namespace
