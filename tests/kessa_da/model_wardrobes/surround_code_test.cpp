// The surround article code of the LUDA wardrobe: "PP_ABS" replaces the first two characters of the code by "25" and
// keeps at most two more; a code too short for that gives "25" alone, never a read past its end.

#include <gtest/gtest.h>

#include <string>

#include "lines/luda/C_KESSA_LUDA_SCHWEBER.h"

namespace {

struct SurroundCodeCase {
  std::string variant;
  std::string code;
  std::string expected;
};

TEST(LudaSurroundCode, AbsReplacesThePrefixAndOtherVariantsKeepTheCode) {
  const SurroundCodeCase cases[] = {
      {"PP_ABS", "123456", "2534"}, {"PP_ABS", "1234", "2534"}, {"PP_ABS", "123", "253"},       {"PP_ABS", "12", "25"},
      {"PP_ABS", "1", "25"},        {"PP_ABS", "", "25"},       {"PP_BEL", "123456", "123456"}, {"PP_BEL", "", ""},
  };
  for (const SurroundCodeCase& c : cases) {
    EXPECT_EQ(LudaSurroundCode(c.variant, c.code), c.expected) << c.variant << " " << c.code;
  }
}

}  // namespace
