// Line-front finishes of a sliding-door wardrobe and the accessory-package hand-over of a master.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Matches the P1-ausfuehrungen row "501~4100501", the key that finish property 501 maps to.
constexpr long kFrontFinishKey = 4100501;
// String attribute holding the transfer data as "name#values". The same number shows up as the
// second AddPickLevel argument.
constexpr long kPackageTransfer = 4002039;

// The ctp row is keyed by SYSTEM and article ART1. The package test expects keys 12 and 40 on the
// master from "12.9#40", with 12.9 cut to its whole part.
const KessaTables kProgramTables = {
    {"P1-ausfuehrungen", "501~4100501\n"},
    {"P1-ctp", "*~CTP_KESSA_INNENAUSSTATTUNG_ZUBEHOERPAKET_KEYS_S~SYSTEM~ART1~12.9#40\n"},
};

class AusfLineZubehoer : public ::testing::Test {
 protected:
  // The library is registered before the master is placed. Program P1 and article ART1 are what
  // let both P1 tables apply to this master.
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    master = scene.PlaceNamed("w1", TYPEID_QOLB_SCHWEBER, "kessa", nullptr, {2400, 650, 2200});
    master->AddString(ATTR_PROGRAM_CODE, "P1", true);
    master->AddString(ATTR_ARTICLE_NO, "ART1", true);
  }

  // A sliding-door front of the wardrobe with its position code.
  CPO_QX* PlaceFront(const std::string& id, const std::string& code) {
    // Fronts are children of the master from the "_global" library. The front key and the position
    // code are what the finish calls check.
    CPO_QX* front = scene.PlaceNamed(id, CLASS_PLAIN_VOLUME, "_global", master);
    front->AddKey(TYPEID_QOLB_SCHWEBERFRONT);
    front->AddString(ATTR_STRING_4001176, code, true);
    return front;
  }

  // Only accessories given key 2000 are expected to take a package value. They receive the values
  // in the order they were placed.
  CPO_QX* PlaceAccessory(const std::string& id, bool takesValue) {
    CPO_QX* accessory = scene.PlaceNamed(id, CLASS_PLAIN_VOLUME, "_global", master);
    accessory->AddKey(100030);
    if (takesValue) accessory->AddKey(2000);
    return accessory;
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}}};
  CPO_QX* master = nullptr;
};

// Expected: A1 and A4 get the outer finish, A2 and A3 the inner one, while A14 and "1" get none.
// The master itself never gets the finish key, though both calls run on it.
TEST_F(AusfLineZubehoer, OuterAndInnerTwinsWriteTheirLinePositions) {
  const struct {
    const char* code;
    const char* expected;  // finish after both twins ran; "" for none
  } fronts[] = {{"A1", "aussen"}, {"A2", "innen"}, {"A3", "innen"}, {"A4", "aussen"}, {"A14", ""}, {"1", ""}};
  std::vector<CPO_QX*> placed;
  for (const auto& f : fronts) placed.push_back(PlaceFront(std::string("front ") + f.code, f.code));

  GetKessaUtil()->SetzeAusfLineAussen(master, "aussen");
  GetKessaUtil()->SetzeAusfLineInnen(master, "innen");

  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(fronts[i].code);
    EXPECT_EQ(placed[i]->GetStringLocal(kFrontFinishKey, ""), fronts[i].expected);
  }
  EXPECT_FALSE(master->ExistsStringLocal(kFrontFinishKey));
}

TEST_F(AusfLineZubehoer, AWardrobeWithoutFrontFinishWritesNoFinishAnywhere) {
  // P0 has no folder in the test data, so there is no finish key to write. The front keeps only
  // the code it was placed with.
  master->AddString(ATTR_PROGRAM_CODE, "P0", true);
  CPO_QX* front = PlaceFront("f1", "A1");
  GetKessaUtil()->SetzeAusfLineAussen(master, "aussen");
  EXPECT_TRUE(front->Strings().count(0) == 0);
  EXPECT_EQ(front->Strings().size(), 1u);  // only its position code
}

// Worked trace: "PAKET#v1;v2;v3" gives v1 to a1 and v2 to a3. a2 lacks key 2000 and is skipped,
// and v3 has no taker. Each receiver also gets 14452 set to 1, and the transfer attribute is
// removed afterwards.
TEST_F(AusfLineZubehoer, PackageKeysAreAddedTruncatedAndSelectedValuesReachTheAccessories) {
  CPO_QX* first = PlaceAccessory("a1", true);
  CPO_QX* plain = PlaceAccessory("a2", false);
  CPO_QX* second = PlaceAccessory("a3", true);
  master->AddString(kPackageTransfer, "PAKET#v1;v2;v3", true);

  GetKessaUtil()->ZubehoerpaketUebertragung(master);

  EXPECT_TRUE(master->IfIsKey(12));
  EXPECT_TRUE(master->IfIsKey(40));
  EXPECT_EQ(scene.recorder().CallsNamed("AddPickLevel").at(0).args, (std::vector<std::string>{"w1", "4002039"}));
  EXPECT_EQ(first->GetStringLocal(14125, ""), "v1");
  EXPECT_EQ(first->GetLongLocal(14452, 0), 1);
  EXPECT_FALSE(plain->ExistsStringLocal(14125));
  EXPECT_EQ(second->GetStringLocal(14125, ""), "v2");
  EXPECT_FALSE(master->ExistsStringLocal(kPackageTransfer));
}

// A second '#' makes the data unreadable. It is deleted and no value is handed on.
TEST_F(AusfLineZubehoer, MalformedTransferDataIsDiscardedAndWithoutPackageNothingHappens) {
  CPO_QX* accessory = PlaceAccessory("a1", true);
  master->AddString(kPackageTransfer, "PAKET#v1#v2", true);
  GetKessaUtil()->ZubehoerpaketUebertragung(master);
  EXPECT_FALSE(master->ExistsStringLocal(kPackageTransfer));
  EXPECT_FALSE(accessory->ExistsStringLocal(14125));

  // An article without a package leaves the transfer data where it is.
  master->AddString(ATTR_ARTICLE_NO, "ART2", true);
  // ART2 has no package row in the ctp table, so the call returns before touching the transfer
  // attribute.
  master->AddString(kPackageTransfer, "PAKET#v1", true);
  GetKessaUtil()->ZubehoerpaketUebertragung(master);
  EXPECT_TRUE(master->ExistsStringLocal(kPackageTransfer));
  EXPECT_FALSE(accessory->ExistsStringLocal(14125));
}

}  // namespace
