// Distance and filler strips beside sliding-door wardrobes, found with the host's real side rays: the MURVEN strips
// towards a cabinet-system wardrobe exactly 32 mm away (equal within 0.001 mm), and the filler strips of the global
// wardrobe towards neighbours within the configured gap.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// The same number as the property key and price-relevant key in the GS tables. The wardrobe's
// carcass value is stored under it, and the filler position must carry it as a key.
constexpr long kCarcassKey = 4100500;

// The MS program supplies only the price line DL22 for the distance strip. The GS program supplies
// the outer side of 19 and the gap constant of 20, plus the rows that lead from the article DLX
// through the search feature DISTANZLEISTE and the carcass "weiss" to the expected position
// article "MDL.DLX20".
const std::map<std::string, KessaTables> kData = {
    {"MS", {{"MS-aufpreise", "DL22~Distanzleiste~2000~2400~2000~2400\n"}}},
    {"GS",
     {{"GS-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_D~GA_AUSSENSEITE_DX~~19\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~ABSTAND_DISTANZLEISTE_DREHER_SCHWEBER~~20\n"},
      {"GS-artikelnummern", "DLX~4000267~DISTANZLEISTE~*~*~*~*~*~*\n"},
      {"GS-artikel", "DLX~10~~DL~\n"},
      {"GS-propertykeys", "4100500\n"},
      {"GS-propertypricerelevant", "DL~4100500\n"},
      // The position is searched by its search feature, not by its article.
      {"GS-q-artnr", "DLX20~DISTANZLEISTE~weiss\nDLXA~DLX~weiss\n"},
      {"GS-q-modellnr", "MDL~DL~weiss\n"},
      {"GS-ausfuehrungen", "500~4100500\n"},
      {"GS-ap", "DLX~QX_AUSFBIT~500\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

class SideStrips : public ::testing::Test {
 protected:
  // The library is registered with the scene's container before any test places a kessa object.
  SideStrips() { RegisterKessaLibrary(scene.mc()); }

  // A wardrobe 1000 x 600 x 2200 at the origin.
  CPO_QX* Wardrobe(long type, const std::string& program) {
    // Placed at the origin, so the wardrobe's left face is at x = 0 and its right face at x =
    // 1000.
    CPO_QX* wardrobe = scene.PlaceNamed("w", type, "kessa", nullptr, {1000, 600, 2200}, {0, 0, 0});
    wardrobe->AddString(ATTR_PROGRAM_CODE, program, true);
    // "weiss" matches the carcass column of the GS search rows, so the filler position can be
    // found.
    wardrobe->AddString(kCarcassKey, "weiss", true);
    return wardrobe;
  }

  // A neighbour 500 wide whose face is the gap away from the wardrobe's left (negative side) or right face.
  CPO_QX* Neighbour(long type, bool left, double gap, double y = 0.0, double depth = 600.0) {
    // For example, a left neighbour with gap 32 starts at x = -532 and its right face lies at -32,
    // while a right neighbour with gap 20 starts at x = 1020.
    const double x = left ? -gap - 500.0 : 1000.0 + gap;
    return scene.Place(type, "kessa", nullptr, {500, depth, 2200}, {x, y, 0});
  }

  void Clear() {
    // Iterates over a copy of the root's children, since deleting objects may change that list
    // while it is walked.
    for (CPO_QX* object : std::vector<CPO_QX*>(scene.root()->Children())) scene.mc().DeleteObject(object);
    // The recorder is reset as well, so the next case starts with no calls or objects left from
    // this one.
    scene.recorder().Reset();
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(SideStrips, ADistanceStripIsOrderedTowardsACabinetExactly32mmAway) {
  const struct {
    const char* name;
    long type;
    double gap;
    bool strip;
  } cases[] = {
      {"32 mm", TYPEID_SCHRANK, 32.0, true},
      {"31.9995 mm: equal within 0.001", TYPEID_SCHRANK, 31.9995, true},
      {"31.99 mm", TYPEID_SCHRANK, 31.99, false},
      {"32.01 mm", TYPEID_SCHRANK, 32.01, false},
      {"another class at 32 mm", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, 32.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, "MS");
    Neighbour(c.type, true, c.gap);
    // "MOD" becomes the prefix of the position's article number, as in "MOD.DL22".
    GetKessaUtil()->SovelDistanzleistenSetzen(wardrobe, "MOD");

    const CPO_QX* strip = KessaChild(wardrobe, "12543.245");
    const CPO_QX* position = KessaChild(wardrobe, "12544.245");
    ASSERT_EQ(strip != nullptr, c.strip);
    ASSERT_EQ(position != nullptr, c.strip);
    if (c.strip) {
      EXPECT_EQ(strip->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Distanzleiste_Links");
      // The strip takes the wardrobe's own dimensions, not the width of the gap.
      EXPECT_EQ(strip->GetDim(), (QxPoint{1000, 600, 2200}));
      EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "MOD.DL22");
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    }
    // A neighbour on the left alone orders no right strip.
    EXPECT_EQ(KessaChild(wardrobe, "12543.246"), nullptr);
    Clear();
  }
}

// A neighbour on the right gives the strip pair 12543.246 and the position pair 12544.246, and no
// left strip.
TEST_F(SideStrips, TheRightDistanceStripHasItsOwnPair) {
  CPO_QX* wardrobe = Wardrobe(TYPEID_MURVEN_SCHWEBER, "MS");
  Neighbour(TYPEID_SCHRANK, false, 32.0);
  GetKessaUtil()->SovelDistanzleistenSetzen(wardrobe, "MOD");
  ASSERT_NE(KessaChild(wardrobe, "12543.246"), nullptr);
  EXPECT_EQ(KessaChild(wardrobe, "12543.246")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Distanzleiste_Rechts");
  EXPECT_EQ(KessaChild(wardrobe, "12544.246")->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "MOD.DL22");
  EXPECT_EQ(KessaChild(wardrobe, "12543.245"), nullptr);
}

// With the GS gap constant of 20 and outer side of 19, a neighbour 39.5 away still gets a strip
// and one 41 away does not. A TV panel and a MURVEN sliding-door wardrobe never get one.
TEST_F(SideStrips, FillerStripsTowardsNeighboursWithinTheGapShareOnePosition) {
  struct Side {
    long type;  // 0: none
    double gap;
    double y = 0.0;
  };
  const struct {
    const char* name;
    Side left;
    Side right;
    bool leftStrip;
    bool rightStrip;
  } cases[] = {
      {"both sides", {TYPEID_SCHRANK, 20}, {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, 20}, true, true},
      {"only on the right", {0, 0}, {TYPEID_SCHRANK, 20}, false, true},
      {"just within gap and outer allowance", {TYPEID_SCHRANK, 39.5}, {0, 0}, true, false},
      {"beyond the search length", {TYPEID_SCHRANK, 41}, {0, 0}, false, false},
      {"a TV panel and a MURVEN sliding-door wardrobe",
       {TYPEID_BEIMOEBEL_DEMB_TVPANEEL, 20},
       {TYPEID_MURVEN_SCHWEBER, 20},
       false,
       false},
      {"a neighbour behind the probe depth of 100", {TYPEID_SCHRANK, 20, 150}, {0, 0}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* wardrobe = Wardrobe(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "GS");
    // The depth 600 - y keeps a neighbour that is shifted back by y ending at the wardrobe's back
    // face. With y = 150 its front lies behind the probe depth of 100.
    if (c.left.type != 0) Neighbour(c.left.type, true, c.left.gap, c.left.y, 600 - c.left.y);
    if (c.right.type != 0) Neighbour(c.right.type, false, c.right.gap, c.right.y, 600 - c.right.y);
    GetKessaUtil()->PassleistenLinksRechts(wardrobe);

    const CPO_QX* left = KessaChild(wardrobe, "456456.345");
    const CPO_QX* right = KessaChild(wardrobe, "456456.346");
    ASSERT_EQ(left != nullptr, c.leftStrip);
    ASSERT_EQ(right != nullptr, c.rightStrip);
    if (left != nullptr) {
      // The strip is always 20 wide, set by the gap constant rather than the measured gap; even
      // the 39.5 mm neighbour gets a strip from -20 to 0.
      EXPECT_EQ(left->GetPos(), (QxPoint{-20, 0, 0}));
      EXPECT_EQ(left->GetDim(), (QxPoint{20, 600, 2200}));
      EXPECT_EQ(left->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Distanzleiste_Drehtuer_Schwebetuer");
    }
    if (right != nullptr) {
      // The right strip starts at the wardrobe's right face.
      EXPECT_EQ(right->GetPos(), (QxPoint{1000, 0, 0}));
    }

    const CPO_QX* position = KessaChild(wardrobe, "345346.2434");
    // Both strips share one position, so two neighbours give a quantity of 2 and a single
    // neighbour a quantity of 1.
    const long count = (c.leftStrip ? 1 : 0) + (c.rightStrip ? 1 : 0);
    ASSERT_EQ(position != nullptr, count > 0);
    if (position != nullptr) {
      EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "MDL.DLX20");
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), count);
      EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 20);
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 600);
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 2200);
      EXPECT_EQ(position->F_GS(FN_KESSA_ARTNR_SUCH_ID_S), "DISTANZLEISTE");
      EXPECT_TRUE(position->IfIsKey(kCarcassKey));
    }
    Clear();
  }
}

// The global sliding-door wardrobe is given the MS program, whose tables have no GS gap constant,
// so even a touching neighbour leaves it with no children at all.
TEST_F(SideStrips, WithoutAGapConstantNoFillerStripIsMade) {
  CPO_QX* wardrobe = Wardrobe(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "MS");
  Neighbour(TYPEID_SCHRANK, true, 0.0);
  GetKessaUtil()->PassleistenLinksRechts(wardrobe);
  EXPECT_TRUE(wardrobe->Children().empty());
}

}  // namespace
