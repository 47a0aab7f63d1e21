// Finish keys, finish values and families from the product data, and the product values behind global reads.
#include "qx/tables/QxFinishService.h"

#include <gtest/gtest.h>

#include <vector>

#include "KessaData.h"
#include "QxTestScene.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/CQxProductValues.h"

namespace {

// Each test starts from the bundled product data loaded into the host, and its calls share the
// fixture's scene and the finish service singleton.
class FinishTest : public ::testing::Test {
 protected:
  // Loading returns its errors, so comparing with an empty vector fails on any row that did not
  // load, and ASSERT stops the test before lookups run against incomplete data.
  void SetUp() override { ASSERT_EQ(QxLoadProductData(KessaDataFolder()), std::vector<std::string>{}); }

  // The object is placed through the scene and then given its identity by AsProductObject; an
  // empty program or article adds no string, so a front made with "" has no program of its own and
  // gets the wardrobe as parent instead.
  CPO_QX* Object(long typeId, const std::string& program, const std::string& article = "", CPO_QX* parent = nullptr) {
    return AsProductObject(scene.Place(30000, "_global", parent), typeId, program, article);
  }

  QxTestScene scene;
  QxFinishService& finish = *GetQxFinishService();
};

// Keys are the program's number followed by the property: 501 under KVT1 gives 4100501. The front
// without a program gives the same key as its parent wardrobe. Property 624 gives 0 for KVT1 but
// 4100624 for SKR1, so a key comes back only for a property the object's program defines; property
// 0 and a null object both give 0.
TEST_F(FinishTest, FinishKeysComeFromTheObjectsProgram) {
  CPO_QX* wardrobe = Object(4000141, "KVT1");
  CPO_QX* cabinet = Object(4000100, "SKR1");
  CPO_QX* front = Object(4000143, "", "", wardrobe);

  EXPECT_EQ(finish.GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, 501, false, false), 4100501);
  EXPECT_EQ(finish.GetAusfKey_With_DaModellNr(wardrobe, 503), 4100503);
  EXPECT_EQ(finish.GetAusfKey_Von_VI_Mit_DaModellNr(front, 501, false, false), 4100501);
  EXPECT_EQ(finish.GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, 624, false, false), 0);  // not a KVT1 property
  EXPECT_EQ(finish.GetAusfKey_Von_VI_Mit_DaModellNr(cabinet, 624, false, false), 4100624);
  EXPECT_EQ(finish.GetAusfKey_Von_VI_Mit_DaModellNr(wardrobe, 0, false, false), 0);
  EXPECT_EQ(finish.GetAusfKey_Von_VI_Mit_DaModellNr(nullptr, 501, false, false), 0);
}

// The property index comes from the CTP row for SCHRANK_FRONT. The finish call writes the key into
// its out parameter and returns the value under it: first the data's "weiss", then the wardrobe's
// own string once one is stored under 4100501, which the front child reads as well.
TEST_F(FinishTest, ActiveFinishLookupReadsTheValueUnderTheKey) {
  CPO_QX* wardrobe = Object(4000141, "KVT1");
  CPO_QX* front = Object(4000143, "", "", wardrobe);
  const long index = GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, "CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L", 0,
                                                             "SCHRANK_FRONT", "", true);
  ASSERT_EQ(index, 501);

  long key = -1;
  EXPECT_EQ(finish.GetAusf_Von_VI_Mit_DaModellNr(wardrobe, index, key, true, false, "", false), "weiss");  // data
  EXPECT_EQ(key, 4100501);
  // A string stored on the object under the key takes precedence over the product data value.
  wardrobe->AddString(4100501, "spiegel");
  key = 777;  // whatever the variable held is replaced
  EXPECT_EQ(finish.GetAusf_Von_VI_Mit_DaModellNr(wardrobe, index, key, true, false, "", false), "spiegel");
  EXPECT_EQ(key, 4100501);
  EXPECT_EQ(finish.GetAusf_Von_VI_Mit_DaModellNr(front, index, key, true, false, "", false), "spiegel");

  // A property the program does not define: index 0, no key, no value.
  const long none = GetQxInfoCenter()->CtpTableGetInfoValue(wardrobe, "CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L", 0,
                                                            "PASSEPARTOUT_FARBE", "", true);
  // With index 0 the call returns an empty value and also resets the key to 0 instead of leaving
  // -1.
  EXPECT_EQ(none, 0);
  key = -1;
  EXPECT_EQ(finish.GetAusf_Von_VI_Mit_DaModellNr(wardrobe, none, key, true, false, "", false), "");
  EXPECT_EQ(key, 0);
}

// The last argument picks a column of the progproperties row found by key and value: KVT1,
// 4100501, "spiegel" gives "spiegel" in column 6 and "GLAS" in column 11. An empty column gives
// "", as does a key with no row (4100500), and SKR1 reads its own rows.
TEST_F(FinishTest, FamiliesByFinishKeyValueAndColumn) {
  EXPECT_EQ(finish.GetAusfFamilie_VonProgproperties("kessa", "KVT1", 4100501, "spiegel", true, 6), "spiegel");
  EXPECT_EQ(finish.GetAusfFamilie_VonProgproperties("kessa", "KVT1", 4100501, "spiegel", true, 11), "GLAS");
  EXPECT_EQ(finish.GetAusfFamilie_VonProgproperties("kessa", "KVT1", 4100503, "g2", true, 7), "schwarz");
  EXPECT_EQ(finish.GetAusfFamilie_VonProgproperties("kessa", "KVT1", 4100503, "g2", true, 11), "");
  EXPECT_EQ(finish.GetAusfFamilie_VonProgproperties("kessa", "KVT1", 4100500, "spiegel", true, 6), "");
  EXPECT_EQ(finish.GetAusfFamilie_VonProgproperties("kessa", "SKR1", 4100501, "hg_weiss", true, 6), "hg");
}

// Global reads that find nothing on the object answer from the product values: by the article for
// wardrobe3 only, by type and program otherwise, and from the manufacturer-wide tables for the
// add-on piece without a program. A double stored on the object (1800) replaces the product value
// 2500.
TEST_F(FinishTest, GlobalReadsFallBackToTheProductValues) {
  CPO_QX* wardrobe = Object(4000141, "KVT1");
  CPO_QX* wardrobe3 = Object(4000141, "KVT1", "D300");
  CPO_QX* cabinet = Object(4000100, "SKR1");
  CPO_QX* addOn = Object(4000115, "");

  EXPECT_DOUBLE_EQ(wardrobe->GetDoubleGlobal(10506, 0.0), 2500.0);
  EXPECT_DOUBLE_EQ(wardrobe->GetDimMin(0), 500.0);
  wardrobe->AddDouble(10506, 1800.0);
  EXPECT_DOUBLE_EQ(wardrobe->GetDoubleGlobal(10506, 0.0), 1800.0);
  EXPECT_EQ(wardrobe3->GetStringGlobal(4001229, ""), "ZB01#2#0#-1#500#-1");  // by article
  EXPECT_EQ(wardrobe3->GetStringGlobal(4100503, ""), "g1");                  // by type
  EXPECT_EQ(wardrobe->GetStringGlobal(4001229, "-"), "-");
  EXPECT_EQ(cabinet->F_GS("FN_KESSA_PASSEPARTOUT_KRANZ_GENLINE_SUFFIX_S", ""), "_PP");
  EXPECT_EQ(wardrobe->F_GS("FN_KESSA_PASSEPARTOUT_KRANZ_GENLINE_SUFFIX_S", "-"), "-");
  EXPECT_DOUBLE_EQ(addOn->GetDoubleGlobal(10510, 0.0), 2400.0);  // manufacturer-wide, no program
}

}  // namespace
