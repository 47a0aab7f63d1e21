#include "qx/jt/JtGenTools.h"

#include <gtest/gtest.h>

#include "JtTestScene.h"

namespace {

class GenToolsTest : public ::testing::Test {
 protected:
  JtTestScene scene;
};

TEST_F(GenToolsTest, LinesByKeyAreRegisteredOncePerOwnerInOrderAndDroppedWithTheOwner) {
  CPO_QX* a = scene.Own("a", JtTestScene::kMaster);
  CPO_QX* b = scene.Own("b", JtTestScene::kMaster);
  JtGenTools::AddGenlineByKey(a, "weiss_1_KOMPLETT", "");
  JtGenTools::AddGenlineByKey(b, "weiss_1", "");
  JtGenTools::AddGenlineByKey(a, "weiss_1_KOMPLETT", "");
  JtGenTools::AddGenlineByKey(nullptr, "lost", "");

  QxGenLineRegistry& registry = QxGenLineRegistry::Get();
  ASSERT_EQ(registry.KeyedLines().size(), 2u);
  EXPECT_EQ(registry.KeyedLines()[0].owner, a);
  EXPECT_EQ(registry.KeyedLines()[0].key, "weiss_1_KOMPLETT");
  EXPECT_EQ(registry.KeyedLines()[1].owner, b);

  scene.mc().DeleteObject(a);
  ASSERT_EQ(registry.KeyedLines().size(), 1u);
  EXPECT_EQ(registry.KeyedLines()[0].owner, b);
  registry.ClearKeyed();
  EXPECT_TRUE(registry.KeyedLines().empty());
}

TEST_F(GenToolsTest, AnObjectsLineListKeepsItsLinesAndStaysValid) {
  CPO_QX* crown = scene.Own("crown", JtTestScene::kComponent, nullptr, {1000, 580, 100});
  QxGenLineRegistry& registry = QxGenLineRegistry::Get();
  CGenLines& lines = registry.LinesOf(crown);
  for (int i = 0; i < 20; ++i) registry.LinesOf(scene.Own("o" + std::to_string(i), JtTestScene::kComponent));

  CGenLine line;
  line.Reset();
  line.start = crown->GetP5();
  line.end = crown->GetP6();
  line.depthPoint = crown->GetP8();
  line.switches = {1, 1, 1};
  line.owner = crown;
  line.ownerClassId = 4000107;
  line.depth = 200.0;
  line.SetPolyIdGuid("KRANZ");
  line.SetManufacturer("kessa");
  lines.Add(line);
  line.Reset();

  const CGenLines& again = registry.LinesOf(crown);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.at(0).end, (QxPoint{1000, 0, 100}));
  EXPECT_EQ(again.at(0).GetPolyIdGuid(), "KRANZ");
  EXPECT_EQ(again.at(0).owner, crown);
  EXPECT_EQ(line.GetPolyIdGuid(), "");
  EXPECT_EQ(registry.Lists().front().owner, crown);
  EXPECT_EQ(registry.Lists().size(), 21u);
}

TEST_F(GenToolsTest, ProfileRequestIsRecordedWithTheSection) {
  CPO_QX* section = scene.Own("s", JtTestScene::kComponent);
  CQxGenlineProfileManager manager(section);
  EXPECT_EQ(manager.CreateGenlineProfile("PROFIL_A", "PROFIL_A", 1), 1);
  EXPECT_EQ(scene.recorder().CallsNamed("CreateGenlineProfile")[0].args,
            (std::vector<std::string>{"s", "", "PROFIL_A", "PROFIL_A", "1"}));
}

}  // namespace
