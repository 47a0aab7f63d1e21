// The line configurator pass pieces the line masters share: the price plausibility of a complete article number and
// the search tag whose more specific sub-row wins.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"

namespace {

// Prices of M.P0 to M.P4 are 0, 0.0005, 0.002, 9900 and 9900.01. The model search type has a
// general row giving ALLG and a row under sub-row 4000218 giving BETT. The article search type has
// only the general ALLG row.
const std::map<std::string, KessaTables> kData = {
    {"LP",
     {{"LP-artikel", "M.P0~0~~~\nM.P1~0.0005~~~\nM.P2~0.002~~~\nM.P3~9900~~~\nM.P4~9900.01~~~\n"},
      {"LP-ctp",
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~ALLG\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~4000218~BETT\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~ALLG\n"}}},
};

// Per the cases, 0 and 0.0005 count as missing, 0.002 and exactly 9900 count as prices, 9900.01 is
// missing again, and an article absent from LP-artikel is missing.
TEST(LinePass, OnlyAPriceAboveZeroAndUpTo9900CountsAsAPrice) {
  QxTestScene scene;
  KessaTestData data{kData};
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    bool missing;
  } cases[] = {{"M.P0", true}, {"M.P1", true}, {"M.P2", false}, {"M.P3", false}, {"M.P4", true}, {"M.NONE", true}};
  for (const auto& c : cases) EXPECT_EQ(LinePriceMissing("kessa", "LP", c.article), c.missing) << c.article;
}

TEST(LinePass, ASearchTagUnderTheSpecificSubRowWins) {
  QxTestScene scene;
  KessaTestData data{kData};
  CPO_QX* object = scene.Place(CLASS_PLAIN_VOLUME);
  object->AddString(ATTR_PROGRAM_CODE, "LP", true);
  // Sub-row 4000218 has its own row, so BETT wins over the general ALLG.
  EXPECT_EQ(LineSearchTag(object, KessaQueryKind::kModelNumber, "4000218"), "BETT");
  // A sub-row with no row of its own falls back to the general ALLG.
  EXPECT_EQ(LineSearchTag(object, KessaQueryKind::kModelNumber, "4000212"), "ALLG");
  // The article search type has no 4000218 row, so even that sub-row gives ALLG.
  EXPECT_EQ(LineSearchTag(object, KessaQueryKind::kArticleNumber, "4000218"), "ALLG");
}

}  // namespace
