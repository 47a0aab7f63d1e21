// The two member values of the master base: unlisted until written, then listed with what was written, also by a
// base-and-attachment master beside its own members.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "JtTestScene.h"
#include "qx/jt/CPO_JT.h"

namespace {

using Members = std::vector<std::pair<std::string, double>>;

Members MembersOf(const CPO_QX& object) {
  Members members;
  object.CollectMembers(members);
  return members;
}

TEST(MasterMembersTest, TheTwoValuesAreListedOnceWrittenAndKeptAsWritten) {
  JtTestScene scene;
  auto* master = static_cast<CPO_MASTERPO*>(scene.Own("M", JtTestScene::kMaster, nullptr, {600, 400, 800}));
  auto* ga = static_cast<CPO_GA_MASTERPO*>(scene.Own("G", JtTestScene::kGaMaster, nullptr, {600, 580, 2000}));
  EXPECT_TRUE(MembersOf(*master).empty());
  EXPECT_EQ(master->GetMemberDouble1(), 0.0);

  master->SetMemberDouble1(30.0);
  master->SetMemberDouble2(810.0);
  master->SetMemberDouble2(0.0);
  EXPECT_EQ(MembersOf(*master), (Members{{"memberDouble1", 30.0}, {"memberDouble2", 0.0}}));
  EXPECT_EQ(master->GetMemberDouble1(), 30.0);

  ga->SetMemberDouble2(70.0);
  const Members gaMembers = MembersOf(*ga);
  ASSERT_FALSE(gaMembers.empty());
  EXPECT_EQ(gaMembers.front(), (std::pair<std::string, double>{"memberDouble2", 70.0}));
  EXPECT_EQ(gaMembers.size(), 9u) << "the base-and-attachment members follow";
}

}  // namespace
