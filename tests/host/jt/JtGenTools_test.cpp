/*
 * Checks the generated-line tools against a JtTestScene. Lines registered by key and the lines an
 * object holds are both kept only until the next evaluation pass of the scene's controller, so
 * callers must enter them again on each pass. Profile requests are recorded by the host recorder
 * rather than answered.
 */
#include "qx/jt/JtGenTools.h"

#include <gtest/gtest.h>

#include "JtTestScene.h"

namespace {

class GenToolsTest : public ::testing::Test {
 protected:
  JtTestScene scene;
};

TEST_F(GenToolsTest, LinesByKeyAreRegisteredOncePerKeyAndRenewedEachPass) {
  CPO_QX* a = scene.Own("a", JtTestScene::kMaster);
  JtGenTools::AddGenlineByKey(a, "weiss_1_KOMPLETT", "");
  JtGenTools::AddGenlineByKey(a, "weiss_1", "L");
  // Entering the same key with the same second value again adds nothing, so the expected list
  // below holds two entries and keeps the order of first registration.
  JtGenTools::AddGenlineByKey(a, "weiss_1_KOMPLETT", "");
  // A null owner is accepted without effect; nothing shows up on a.
  JtGenTools::AddGenlineByKey(nullptr, "lost", "");

  EXPECT_EQ(a->GenLineKeys(), (std::vector<QxKeyedGenLine>{{"weiss_1_KOMPLETT", ""}, {"weiss_1", "L"}}));
  // The pass drops every keyed line, which is why the list is empty afterwards.
  scene.mc().EvaluatePass();
  EXPECT_TRUE(a->GenLineKeys().empty());
}

TEST_F(GenToolsTest, AnObjectsLineListKeepsItsLines) {
  CPO_QX* crown = scene.Own("crown", JtTestScene::kComponent, nullptr, {1000, 580, 100});
  CGenLine line;
  line.start = crown->GetP5();
  line.end = crown->GetP6();
  line.depthPoint = crown->GetP8();
  line.switches = {1, 1, 1};
  line.owner = crown;
  line.ownerClassId = 4000107;
  line.depth = 200.0;
  line.SetPolyIdGuid("KRANZ");
  line.SetManufacturer("kessa");
  crown->GetGenLines().Add(line);
  // The list holds its own copy: after the local line is reset, the stored entry still reads
  // KRANZ.
  line.Reset();

  const CGenLines& lines = crown->GetGenLines();
  ASSERT_EQ(lines.size(), 1u);
  // P6 of a box 1000 wide and 100 high at the origin is {1000, 0, 100}.
  EXPECT_EQ(lines.at(0).end, (QxPoint{1000, 0, 100}));
  EXPECT_EQ(lines.at(0).GetPolyIdGuid(), "KRANZ");
  EXPECT_EQ(lines.at(0).owner, crown);
  EXPECT_EQ(line.GetPolyIdGuid(), "");
  scene.mc().EvaluatePass();
  EXPECT_EQ(crown->GetGenLines().size(), 0u);
}

TEST_F(GenToolsTest, ProfileRequestIsRecordedWithTheSection) {
  CPO_QX* section = scene.Own("s", JtTestScene::kComponent);
  CQxGenlineProfileManager manager(section);
  EXPECT_EQ(manager.CreateGenlineProfile("PROFIL_A", "PROFIL_A", 1), 1);
  // The recorded arguments are text: the section GUID first, then an empty string, the two names
  // and the number.
  EXPECT_EQ(scene.recorder().CallsNamed("CreateGenlineProfile")[0].args,
            (std::vector<std::string>{"s", "", "PROFIL_A", "PROFIL_A", "1"}));
}

}  // namespace
