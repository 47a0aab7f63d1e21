// Lighting sets, front surfaces, complete interior lighting and the insert transfer as an accessory article.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// This is the key that the "LB-ausfuehrungen" row maps finish 513 to, so strings under it are read
// as LB front finishes.
constexpr long kFrontKey = 4100513;

// Product data of program "LB". The progproperties rows give the front finishes their families:
// eiche to holz, dekorweiss to dekor and lack to hg. The one accessory row offers SE1 for inserts
// of program I1, and "_global" marks "-ArtNr-Zubehoer" tables as ZWEIBEREICHE.
const std::map<std::string, KessaTables> kData = {
    {"LB",
     {{"LB-ctp", "*~CTP_KESSA_INFOKONSTANTE_L~BELEUCHTUNG_EINZELSET_MOEGLICH~EINZEL~1\n"},
      {"LB-ausfuehrungen", "513~4100513\n"},
      {"LB-progproperties", "4100513~eiche~~~~~holz\n4100513~dekorweiss~~~~~dekor\n4100513~lack~~~~~hg\n"},
      {"LB-ArtNr-Zubehoer", "SE1~SCHUBEINTEILUNG_I1~0~1000~0~600\n"}}},
    {"_global", {{"tabellenarten", "-ArtNr-Zubehoer~ZWEIBEREICHE\n"}}},
};

class LightingAndInserts : public ::testing::Test {
 protected:
  // The library is registered on the fixture's own scene before any test body runs.
  LightingAndInserts() { RegisterKessaLibrary(scene.mc()); }

  // A catalogue part of the class (carrying its type id as key) below the parent.
  CPO_QX* Part(long type, CPO_QX* parent = nullptr, QxPoint dim = {800, 500, 400}) {
    // The type id is added as a key and the program code is set to "LB", so lookups resolve
    // against the tables above.
    CPO_QX* part = scene.Place(type, "kessa", parent, dim);
    part->AddKey(type);
    part->AddString(ATTR_PROGRAM_CODE, "LB", true);
    return part;
  }

  CPO_QX* Lamp(const std::string& setKey) {
    CPO_QX* lamp = Part(TYPEID_SCH_EIGENSCH_LAMPEN);
    // String 4001005 holds the set key that groups lamps.
    lamp->AddString(ATTR_STRING_4001005, setKey, true);
    return lamp;
  }

  static std::string SetKey(const CPO_QX* lighting) {
    return lighting->ExistsStringLocal(ATTR_STRING_4001005) ? lighting->GetStringLocal(ATTR_STRING_4001005, "")
                                                            : "<none>";
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// The first "S1" lamp is checked while it is still alone, so it fails with "39" unless "EINZEL"
// allows single sets. A second "S1" lamp then has a partner and passes.
TEST_F(LightingAndInserts, ALampAloneInItsSetNeedsSingleSetsAllowed) {
  CPO_QX* alone = Lamp("S1");
  EXPECT_FALSE(GetKessaUtil()->PruefeBeleuchtungSets(alone, ""));
  EXPECT_EQ(alone->RedBoxes(), std::vector<std::string>{"39"});

  CPO_QX* allowed = Lamp("S2");
  EXPECT_TRUE(GetKessaUtil()->PruefeBeleuchtungSets(allowed, "EINZEL"));
  EXPECT_TRUE(allowed->RedBoxes().empty());

  CPO_QX* partner = Lamp("S1");
  EXPECT_TRUE(GetKessaUtil()->PruefeBeleuchtungSets(partner, ""));
  EXPECT_TRUE(partner->RedBoxes().empty());
}

TEST_F(LightingAndInserts, AnObjectInASceneWithoutLampsPasses) {
  CPO_QX* cabinet = Part(TYPEID_SCHRANK);
  EXPECT_TRUE(GetKessaUtil()->PruefeBeleuchtungSets(cabinet, ""));
  EXPECT_TRUE(cabinet->RedBoxes().empty());
}

// The interior lighting is complete when every interior lighting under the cabinet has a set key,
// including one nested under an insert. With none it is complete and long 4001182 is 1; when any
// key is absent, 4001182 is removed. Modes 1, 0 and 2 give both lightings the key, and -1 removes
// it from both.
TEST_F(LightingAndInserts, InteriorLightingIsCompleteWhenEveryLightingHasASetKey) {
  CPO_QX* cabinet = Part(TYPEID_SCHRANK);
  EXPECT_TRUE(GetKessaUtil()->PruefeInnenbeleuchtungKomplett(cabinet));
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_4001182, 0), 1);

  CPO_QX* first = Part(TYPEID_EIGENSCH_INNENBELEUCHTUNG, cabinet);
  CPO_QX* second = Part(TYPEID_EIGENSCH_INNENBELEUCHTUNG, Part(TYPEID_SCH_FITTING_INSERT, cabinet));
  first->AddString(ATTR_STRING_4001005, "innenbeleuchtung", true);
  EXPECT_FALSE(GetKessaUtil()->PruefeInnenbeleuchtungKomplett(cabinet));
  EXPECT_FALSE(cabinet->ExistsLongLocal(ATTR_LONG_4001182));

  const struct {
    long mode;
    const char* expected;
  } modes[] = {{1, "innenbeleuchtung"}, {0, "innenbeleuchtung"}, {2, "innenbeleuchtung"}, {-1, "<none>"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    GetKessaUtil()->SetzeLoescheInnenbeleuchtungKomplett(cabinet, m.mode);
    EXPECT_EQ(SetKey(first), m.expected);
    EXPECT_EQ(SetKey(second), m.expected);
  }
}

// A decor door decides the surface wherever it stands; otherwise the door checked last decides,
// and with no doors the shelf's own "eiche" front gives holz.
TEST_F(LightingAndInserts, ADecorShelfDoorDecidesTheFrontSurface) {
  const struct {
    const char* name;
    std::vector<std::string> doors;
    const char* surface;
  } cases[] = {
      {"no shelf doors: the piece's own front", {}, "holz"},
      {"decor first", {"dekorweiss", "lack"}, "dekor"},
      {"decor last", {"lack", "dekorweiss"}, "dekor"},
      {"no decor: the door found last", {"lack", "eiche"}, "holz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* shelf = Part(TYPEID_BEIMOEBEL_KE3W_REGALELEMENT);
    shelf->AddString(kFrontKey, "eiche", true);
    for (const std::string& finish : c.doors) Part(TYPEID_FITTING_REGALTUER, shelf)->AddString(kFrontKey, finish, true);
    GetKessaUtil()->PruefeFrontOberFlaeche(shelf);
    EXPECT_EQ(shelf->F_GS(FN_KESSA_FRONTOBERFLAECHE_S), c.surface);
  }
}

// Before a choice is made, the call only offers the division: it adds the two keys and records two
// polygons, and creates no children. Once 4001198 is 1, it adds the SE1 part with the insert's
// size and an order position. The position article is "M7.SE1", built from the passed program and
// the accessory article, with kind 1 and the insert's height of 300.
TEST_F(LightingAndInserts, AnInsertOffersItsDrawerDivisionAndOrdersItOnceChosen) {
  CPO_QX* insert = Part(TYPEID_NEUTRAL_FITTING_INSERT, nullptr, {800, 500, 300});
  GetKessaUtil()->PruefeInsertUebertragbarkeiten(insert, "M7", "I1");
  EXPECT_TRUE(insert->IfIsKey(ATTR_LONG_4001198));
  EXPECT_TRUE(insert->IfIsKey(KEY_4001199));
  ASSERT_EQ(insert->RecordedPolygons().size(), 2u);
  EXPECT_EQ(insert->RecordedPolygons()[0].key, "4001198");
  EXPECT_EQ(insert->RecordedPolygons()[1].key, "4001199");
  EXPECT_TRUE(insert->Children().empty());

  insert->AddLong(ATTR_LONG_4001198, 1, true);
  GetKessaUtil()->PruefeInsertUebertragbarkeiten(insert, "M7", "I1");
  ASSERT_EQ(insert->Children().size(), 2u);
  const CPO_QX* part = insert->Children()[0];
  const CPO_QX* position = insert->Children()[1];
  EXPECT_EQ(part->GetGUID(), insert->GetGUID() + "/45654.0");
  EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "SE1");
  EXPECT_EQ(part->GetDim(), (QxPoint{800, 500, 300}));
  EXPECT_EQ(position->GetGUID(), insert->GetGUID() + "/657657.3454");
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "M7.SE1");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, 0), 1);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 300);
}

// At 700 deep the insert gets no accessory article even though it is chosen, so no key, polygon or
// child is added.
TEST_F(LightingAndInserts, AnInsertWithoutTransferArticleGetsNothing) {
  CPO_QX* deep = Part(TYPEID_NEUTRAL_FITTING_INSERT, nullptr, {800, 700, 300});
  deep->AddLong(ATTR_LONG_4001198, 1, true);
  GetKessaUtil()->PruefeInsertUebertragbarkeiten(deep, "M7", "I1");
  EXPECT_FALSE(deep->IfIsKey(KEY_4001199));
  EXPECT_TRUE(deep->RecordedPolygons().empty());
  EXPECT_TRUE(deep->Children().empty());
}

}  // namespace
