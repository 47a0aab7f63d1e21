// The crown bond of hinged-door base-and-attachment rows: measured from the row's first cabinet over the cabinets of
// its type and height, priced by length and height, with the model number of the carcass finish when it applies.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaNeighbourRows.h"
#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Key of the carcass finish. The M1-ausfuehrungen row pairs finish number 624 with it, and the
// M1-ap row names 624 for article KV1800.
constexpr long kCarcassKey = 4100624;

// As the tests read these tables, a row 1800 long and 2000 high falls in KV1800's ranges 1700–1800
// and 1999–2001, and a 1200 long one falls in KV1200's. The graphic PP1_Dreher comes from the
// second column, and MK1 answers a white carcass.
const std::map<std::string, KessaTables> kData = {
    {"M1",
     {{"M1-aufpreise", "KV1800~PP1_Dreher~1700~1800~1999~2001\nKV1200~PP1_Dreher~1000~1200~1999~2001\n"},
      {"M1-ausfuehrungen", "624~4100624\n"},
      {"M1-q-modellnr", "MK1~KORPUS~weiss\n"},
      {"M1-ap", "KV1800~QX_AUSFBIT~624\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

class CrownBond : public ::testing::Test {
 protected:
  // The library is registered once per test, before any cabinet is placed or any Kessa function is
  // called.
  CrownBond() { RegisterKessaLibrary(scene.mc()); }

  // A row of three 600 wide cabinets; the third's type and height as given.
  std::vector<CPO_QX*> Row(long thirdType = TYPEID_MURVEN_GA_DREHTUERSCHRANK, double thirdHeight = 2000) {
    std::vector<CPO_QX*> row;
    for (int i = 0; i < 3; ++i) {
      // Cabinets "a", "b" and "c" stand at x 0, 600 and 1200, so each touches the next. Only the
      // third may differ in type or height.
      CPO_QX* cabinet = scene.PlaceNamed(std::string(1, static_cast<char>('a' + i)),
                                         i == 2 ? thirdType : TYPEID_MURVEN_GA_DREHTUERSCHRANK, "kessa", nullptr,
                                         {600, 600, i == 2 ? thirdHeight : 2000}, {600.0 * i, 0, 0});
      // The program code M1 makes the crown method read the M1 tables.
      cabinet->AddString(ATTR_PROGRAM_CODE, "M1", true);
      row.push_back(cabinet);
    }
    // Links the three into one row, so the crown method can walk from the first cabinet over its
    // right neighbours.
    LinkVolumeRow(row);
    return row;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(CrownBond, TheFirstCabinetCarriesTheCrownOfTheWholeRow) {
  const std::vector<CPO_QX*> row = Row();
  // Key and finish on the first cabinet give the position the model number MK1 and the carcass
  // key.
  row[0]->AddKey(kCarcassKey);
  row[0]->AddString(kCarcassKey, "weiss", true);
  // Form type 1 on the middle cabinet is what the first cabinet later reports as
  // "passepartoutcft".
  row[1]->F_SS(QX_CFT, "1");
  // Called on every cabinet, yet only the first gets parts and red boxes.
  for (CPO_QX* cabinet : row) GetKessaUtil()->SetzeDrehtuerGAKranzverbund(cabinet, "PP1");

  const CPO_QX* part = KessaChild(row[0], "34534.345345");
  ASSERT_NE(part, nullptr);
  // The length is 3 x 600 = 1800; depth and height are those of the cabinets.
  EXPECT_EQ(part->GetDim(), (QxPoint{1800, 600, 2000}));
  EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "PP1_Dreher");
  const CPO_QX* position = KessaChild(row[0], "45654.45645");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "MK1.KV1800");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 1800);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 600);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 2000);
  EXPECT_TRUE(position->IfIsKey(kCarcassKey));
  // The shaped middle cabinet is reported on the first.
  EXPECT_EQ(row[0]->RedBoxes(), std::vector<std::string>{"passepartoutcft"});
  for (const CPO_QX* other : {row[1], row[2]}) {
    EXPECT_TRUE(other->Children().empty());
    EXPECT_TRUE(other->RedBoxes().empty());
  }
}

TEST_F(CrownBond, TheRowEndsAtAnotherTypeOrHeight) {
  // 2000.0005 lies within 0.001 of 2000, so the third cabinet still joins (1800). 2000.002 does
  // not, nor does another type, and the row stops at 1200.
  const struct {
    const char* name;
    long thirdType;
    double thirdHeight;
    double length;
  } cases[] = {
      {"same type and height", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 2000, 1800},
      {"height within 0.001 mm", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 2000.0005, 1800},
      {"height 0.002 mm more", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 2000.002, 1200},
      {"another type", TYPEID_MURVEN_GA_REGAL, 2000, 1200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CPO_QX*> row = Row(c.thirdType, c.thirdHeight);
    GetKessaUtil()->SetzeDrehtuerGAKranzverbund(row[0], "PP1");
    const CPO_QX* part = KessaChild(row[0], "34534.345345");
    ASSERT_NE(part, nullptr);
    EXPECT_DOUBLE_EQ(part->GetDimX(), c.length);
    // Each case places its row at the same spots and names, so the previous row is removed first.
    for (CPO_QX* cabinet : row) scene.mc().DeleteObject(cabinet);
  }
}

TEST_F(CrownBond, WithoutTheCarcassKeyTheRowsBaseModelNumberIsUsed) {
  const std::vector<CPO_QX*> row = Row();
  row[0]->AddString(kCarcassKey, "weiss", true);
  // Without kCarcassKey on the cabinet, this row model number takes the place of MK1.
  row[0]->F_SS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S, "BM");
  GetKessaUtil()->SetzeDrehtuerGAKranzverbund(row[0], "PP1");

  const CPO_QX* position = KessaChild(row[0], "45654.45645");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "BM.KV1800");
  // With no carcass key, no finish-bit properties are set.
  EXPECT_TRUE(scene.recorder().CallsNamed("SetPropertyKeysViaAusfBit").empty());
}

TEST_F(CrownBond, ACabinetWithALeftNeighbourOrARowWithoutArticleGetsNoCrown) {
  const std::vector<CPO_QX*> row = Row();
  // Form type 2 on the third cabinet is reported on the first cabinet only.
  row[2]->F_SS(QX_CFT, "2");
  // The middle cabinet has a left neighbour, so it gets nothing.
  GetKessaUtil()->SetzeDrehtuerGAKranzverbund(row[1], "PP1");
  EXPECT_TRUE(row[1]->Children().empty());
  EXPECT_TRUE(row[1]->RedBoxes().empty());

  // PP9 matches no aufpreise row, so no part is made, and the length misfit is reported before the
  // form type.
  GetKessaUtil()->SetzeDrehtuerGAKranzverbund(row[0], "PP9");
  EXPECT_TRUE(row[0]->Children().empty());
  EXPECT_EQ(row[0]->RedBoxes(), (std::vector<std::string>{"passepartoutlaengeunpassend", "passepartoutcft"}));
}

}  // namespace
