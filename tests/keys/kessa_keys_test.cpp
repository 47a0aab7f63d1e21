// Checks that the shared key names spell their own names and that the numeric ids match the host's numbers.
#include "kessa_keys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct NamedString {
  std::string_view value;
  std::string_view name;
};

// Pairs a string key constant with the spelling of its identifier.
#define KESSA_NAMED(constant) \
  { constant, #constant }

// The test passes only when each constant's value is the spelling of its own identifier; for
// example FN_KESSA_DX_MERKMAL_S must hold the text "FN_KESSA_DX_MERKMAL_S".
TEST(KessaKeys, StringKeysHoldTheirOwnName) {
  const NamedString cases[] = {
      KESSA_NAMED(FN_KESSA_DX_MERKMAL_S),
      KESSA_NAMED(FN_KESSA_KRANZABSCHNITT_START_L),
      KESSA_NAMED(FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S),
      KESSA_NAMED(FN_QX_GA_GUID_NACHBAR_LINKS_S),
      KESSA_NAMED(FN_BG_AS_RECHTS_SEITENHOEHE_DACHSCHR_D),
      KESSA_NAMED(CTP_KESSA_INFOKONSTANTE_S),
      KESSA_NAMED(CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L),
      KESSA_NAMED(CTP_PRUEFUNG_AUSF_NICHT_ERHAELTLICH),
      KESSA_NAMED(CTP_QX_MITTELSEITE_DICKE_D),
      KESSA_NAMED(QX_CFT),
      KESSA_NAMED(QX_CFT_CR),
      KESSA_NAMED(SOCKEL_KUERZUNG_MOEGLICH_L),
  };
  // EXPECT_EQ compares string_views by content, so a constant does not have to share storage with
  // the macro's literal; each mismatch is reported and the loop goes on to the next case.
  for (const auto& c : cases) EXPECT_EQ(c.value, c.name);
}

TEST(KessaKeys, NumericIdsMatchTheHostNumbers) {
  // Both fields are long, so every id, whatever its declared type, is compared as a long against
  // the number written in the table.
  const struct {
    long value;
    long expected;
  } cases[] = {
      {ATTR_MANUFACTURER, 10499},
      {ATTR_PROGRAM_CODE, 10500},
      {ATTR_ARTICLE_NO, 10501},
      {ATTR_COMPLETE_ARTICLE_NO, 10542},
      {ATTR_BACKMAPPING_ARTICLE_NO, 10584},
      {ATTR_TYPE_CODE_5, 10785},
      {ATTR_GRAPHIC_NAME, 1000},
      {ATTR_MARKER_MESSAGE, 4000},
      {ATTR_POS_ARTICLE_NO, 2000},
      {ATTR_POS_DIM_Z, 2050},
      {ATTR_DIM_X_MAX, 10506},
      {ATTR_FRONT_KIND, 4001220},
      {KEY_BOUNDING_CUBOID, 4001229},
      {KEY_CROWN_PASSEPARTOUT_PIECE, 4002038},
      {KEY_PLAN_CROWN_SURCHARGE, 4002040},
      {KEY_RECOMMENDED_ARTICLE, 4002025},
      {CLASS_GEOMETRY_PART, 30000},
      {CLASS_ARTICLE_POSITION, 30010},
      {CLASS_MARKER, 30013},
      {CLASS_PLAIN_VOLUME, 30016},
      {TYPEID_SCHRANK, 4000100},
      {AUSF_PROP_707, 707},
      {POLY_ALL_FACES, 63},
  };
  // The rows are checked one by one, so a single wrong id is reported by itself and does not hide
  // the others.
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected);
}

// Each child identity is a main/sub pair, and both halves are checked; CHILD_BODY, for example, is
// main 10 with sub 0.
TEST(KessaKeys, ChildIdentityPairs) {
  EXPECT_EQ(CHILD_BODY.main, 10);
  EXPECT_EQ(CHILD_BODY.sub, 0);
  EXPECT_EQ(CHILD_POS_102.main, 102);
  EXPECT_EQ(CHILD_POS_102.sub, 12131);
  EXPECT_EQ(CHILD_MARKER_1234_123.main, 1234);
  EXPECT_EQ(CHILD_MARKER_1234_123.sub, 123);
}

}  // namespace
