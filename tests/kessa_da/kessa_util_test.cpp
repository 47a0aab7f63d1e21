// The rule library's shared instance.
#include "KessaUtil/KessaUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(KessaUtilInstance, EveryCallerGetsTheSameInstance) {
  KessaUtil* first = GetKessaUtil();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetKessaUtil(), first);
}

}  // namespace
