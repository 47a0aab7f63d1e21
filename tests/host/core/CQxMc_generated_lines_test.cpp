// The line objects the host makes after each pass from the generated lines objects register with a class id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Create makes a LineObject for either of these class ids and a Liner for any other.
constexpr long kLineClass = 777;
constexpr long kOtherLineClass = 778;

// A component that registers, on every run, a line along its top front edge when its long 1 is set: of the class
// in long 1 and the polygon in string 2; twice when its long 4 is set (a corner crown's two sides).
class Liner : public CPO_JT {
 public:
  // The line runs from P5 to P6. With the owner at x, 1000 wide and 2000 high, that is (x, 0,
  // 2000) to (x + 1000, 0, 2000) when the owner is not turned.
  void Run() override {
    const long lineClass = GetLongLocal(1, 0);
    if (lineClass == 0) return;
    CGenLine line;
    line.start = GetP5();
    line.end = GetP6();
    line.ownerClassId = lineClass;
    line.depth = 200.0;
    line.height = 12.0;
    // The polygon id becomes part of the line object's GUID, as in "genline/777/KRANZ/a".
    line.SetPolyIdGuid(GetStringLocal(2, "KRANZ"));
    // The line object is made through the "lines" library, which is why Create returns a
    // LineObject for the line classes.
    line.SetManufacturer("lines");
    GetGenLines().Add(line);
    if (GetLongLocal(4, 0) != 0) GetGenLines().Add(line);
  }
};

// The line object class: counts its runs.
class LineObject : public CPO_JT {
 public:
  void Run() override { ++runs; }
  int runs = 0;
};

int Create(CPO_QX** out, long, long typeId) {
  if (typeId == kLineClass || typeId == kOtherLineClass) {
    *out = new LineObject();
  } else {
    *out = new Liner();
  }
  (*out)->SetTypeId(typeId);
  return 1;
}
void Delete(CPO_QX* object) {
  delete object;
}

class GeneratedLines : public ::testing::Test {
 protected:
  void SetUp() override { scene.mc().RegisterLibrary("lines", &Create, &Delete); }

  // An owner 1000 wide and 580 deep, 2000 high, registering a line of the class.
  CPO_QX* Owner(const std::string& id, double x, long lineClass = kLineClass, QxPoint rot = {}) {
    CPO_QX* owner = scene.PlaceNamed(id, 1, "lines", nullptr, {1000, 580, 2000}, {x, 0, 0}, rot);
    owner->AddLong(1, lineClass, true);
    return owner;
  }

  // Line objects are made directly under the scene root, so only the root's children are checked.
  std::vector<CPO_QX*> LineObjects() {
    std::vector<CPO_QX*> lines;
    for (CPO_QX* object : scene.root()->Children()) {
      if (scene.mc().IsGeneratedLineObject(object)) lines.push_back(object);
    }
    return lines;
  }

  static std::vector<std::vector<std::string>> Owners(CPO_QX* line) {
    // Each owner row holds the owner's GUID, an empty column, and where that owner's part of the
    // line starts and ends along it.
    return line->GetTableContainer().GetOrCreateTable("QX_GENLINEOWNER").Rows();
  }

  QxTestScene scene;
};

TEST_F(GeneratedLines, LinesMeetingEndToStartFormOneLineObject) {
  Owner("a", 0);
  Owner("b", 1000);
  Owner("c", 2000);
  scene.mc().EvaluatePass();
  const std::vector<CPO_QX*> lines = LineObjects();
  ASSERT_EQ(lines.size(), 1u);
  CPO_QX* line = lines[0];
  // Three 1000-long lines meeting at x 1000 and 2000 join into one line object, named from its
  // class, its polygon and its first owner, "a".
  EXPECT_EQ(line->GetGUID(), "genline/777/KRANZ/a");
  EXPECT_EQ(line->GetGUID(), QxGeneratedLineGuid(kLineClass, "KRANZ", "a"));
  EXPECT_EQ(line->GetTypeId(), kLineClass);
  EXPECT_EQ(line->GetParentLO(), scene.root());
  const long ids[] = {-6000, -6001, -6002, -6003, -6004, -6005, -6021, -6022};
  // The joined line starts at (0, 0, 2000) and ends at (3000, 0, 2000); the last two values are
  // the depth 200 and height 12 from Run.
  const double values[] = {0, 0, 2000, 3000, 0, 2000, 200, 12};
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(line->GetDoubleLocal(ids[i], -1), values[i]) << ids[i];
  EXPECT_EQ(line->GetStringLocal(-6012, ""), "a");
  EXPECT_EQ(Owners(line), (std::vector<std::vector<std::string>>{
                              {"a", "", "0", "1000"}, {"b", "", "1000", "2000"}, {"c", "", "2000", "3000"}}));
}

TEST_F(GeneratedLines, TheSameLineObjectRunsInTheNextPasses) {
  Owner("a", 0);
  Owner("b", 1000);
  scene.mc().EvaluatePass();
  CPO_QX* first = LineObjects().at(0);
  scene.mc().EvaluatePass();
  scene.mc().EvaluatePass();
  ASSERT_EQ(LineObjects().size(), 1u);
  EXPECT_EQ(LineObjects()[0], first);
  // The line object is made after the first pass, so only passes two and three run it: 2 runs, and
  // the same object is kept.
  EXPECT_EQ(static_cast<LineObject*>(first)->runs, 2);
  EXPECT_EQ(Owners(first).size(), 2u);
}

TEST_F(GeneratedLines, LinesThatDoNotMeetOrDifferFormSeparateObjects) {
  const struct {
    const char* name;
    double secondX;
    long secondClass;
    QxPoint secondRot;
    size_t objects;
  } cases[] = {
      {"meeting", 1000, kLineClass, {}, 1},
      {"within 0.01 mm", 1000.005, kLineClass, {}, 1},
      {"gap", 1000.5, kLineClass, {}, 2},
      {"other class", 1000, kOtherLineClass, {}, 2},
      {"turned back", 2000, kLineClass, {0, 0, 180}, 2},
  };
  for (const auto& c : cases) {
    // The children are copied first, because deleting an object changes the list being walked.
    for (CPO_QX* object : std::vector<CPO_QX*>(scene.root()->Children())) scene.mc().DeleteObject(object);
    Owner("a", 0);
    Owner("b", c.secondX, c.secondClass, c.secondRot);
    scene.mc().EvaluatePass();
    EXPECT_EQ(LineObjects().size(), c.objects) << c.name;
  }
}

TEST_F(GeneratedLines, TurnedOwnersGiveTheLineInWorldCoordinates) {
  Owner("a", 0, kLineClass, {0, 0, 90});
  scene.mc().EvaluatePass();
  CPO_QX* line = LineObjects().at(0);
  // Turned 90°, the 1000-long edge lies along world y, so the end point is at x 0 and y 1000.
  EXPECT_NEAR(line->GetDoubleLocal(-6003, -1), 0.0, 1e-9);
  EXPECT_NEAR(line->GetDoubleLocal(-6004, -1), 1000.0, 1e-9);
}

TEST_F(GeneratedLines, LinesWithoutClassOrLengthMakeNoObject) {
  CPO_QX* keyed = Owner("a", 0, 0);
  keyed->AddGenLineKey("weiss_1", "");
  CPO_QX* point = Owner("b", 3000);
  point->SetDimX(0.0);
  scene.mc().EvaluatePass();
  // Owner a has class 0, so its Run returns before adding a line. Owner b's width of 0 gives a
  // line of no length. Neither makes an object.
  EXPECT_TRUE(LineObjects().empty());
}

TEST_F(GeneratedLines, LineObjectGoesWhenItsLinesAreNoLongerRegistered) {
  CPO_QX* a = Owner("a", 0);
  CPO_QX* b = Owner("b", 1000);
  CPO_QX* placed = scene.PlaceNamed("placed", kLineClass, "lines");
  scene.mc().EvaluatePass();
  ASSERT_EQ(LineObjects().size(), 1u);

  // The first owner stops: the rest of the chain is a line object of its own, the old one goes.
  a->AddLong(1, 0, true);
  scene.mc().EvaluatePass();
  ASSERT_EQ(LineObjects().size(), 1u);
  // With a gone, the chain starts at b, so the new object is named after b, and the one named
  // after a is deleted.
  EXPECT_EQ(LineObjects()[0]->GetGUID(), "genline/777/KRANZ/b");
  EXPECT_EQ(scene.mc().SearchLObyGuid("genline/777/KRANZ/a"), nullptr);

  b->AddLong(1, 0, true);
  scene.mc().EvaluatePass();
  EXPECT_TRUE(LineObjects().empty());
  // An object placed with the line class but not made by the host is never taken for a line
  // object, so it survives when the lines stop.
  EXPECT_TRUE(scene.mc().IsAlive(placed));
  EXPECT_FALSE(scene.mc().IsGeneratedLineObject(placed));
}

// Clearing the scene forgets its line objects: an object given one of their names afterwards is an ordinary object,
// saved with the plan and left as it is by the passes, even when the same line is registered again.
TEST_F(GeneratedLines, AfterTheSceneIsClearedALineObjectsNameHoldsAnOrdinaryObject) {
  Owner("a", 0);
  scene.mc().EvaluatePass();
  ASSERT_EQ(LineObjects().size(), 1u);
  const std::string guid = LineObjects()[0]->GetGUID();
  scene.mc().DeleteAllObjects();

  CPO_QX* placed = scene.PlaceNamed(guid, 30012);
  ASSERT_EQ(placed->GetGUID(), guid);
  Owner("a", 0);
  EXPECT_FALSE(scene.mc().IsGeneratedLineObject(placed));
  QxTempFolder folder;
  ASSERT_TRUE(scene.mc().SaveFile((folder / "plan.qxp").string(), false, nullptr));
  // The saved plan holds the placed object's GUID in quotes.
  EXPECT_NE(ReadBytes(folder / "plan.qxp").find("\"" + guid + "\""), std::string::npos);

  scene.mc().EvaluatePass();
  EXPECT_TRUE(scene.mc().IsAlive(placed));
  EXPECT_FALSE(scene.mc().IsGeneratedLineObject(placed));
  // The pass leaves the object as it was: it gains no line values and no owner table.
  EXPECT_EQ(placed->GetDoubleLocal(-6003, -1), -1);
  EXPECT_EQ(placed->GetTableContainer().GetTablePointer("QX_GENLINEOWNER"), nullptr);
}

TEST_F(GeneratedLines, TwoChainsOfOneOwnerGetNumberedNames) {
  Owner("a", 0)->AddLong(4, 1, true);
  scene.mc().EvaluatePass();
  std::vector<std::string> guids;
  for (const CPO_QX* line : LineObjects()) guids.push_back(line->GetGUID());
  // Long 4 registers the line twice; the second chain from the same first owner gets "/2" added to
  // its name.
  EXPECT_EQ(guids, (std::vector<std::string>{"genline/777/KRANZ/a", "genline/777/KRANZ/a/2"}));
}

TEST_F(GeneratedLines, DrawingCallsAreRecorded) {
  CPO_QX* a = Owner("a", 0);
  a->Graphics().AddLine({0, 0, 0}, {1, 0, 0});
  CQxExportViewData view;
  a->InitGrafic();
  a->CopyGeometry2GraphicObject(&view, -1);
  EXPECT_EQ(view.graphics.Items().size(), 1u);
  EXPECT_TRUE(a->GetProfiles3D().empty());
  a->AddProfil3D(CProfil3D({1, 2, 3}, {4, 5, 6}));
  QxPoint q;
  EXPECT_TRUE(a->GetProfiles3D()[0].GetProjectedPoint(1, q));
  EXPECT_EQ(q, (QxPoint{4, 5, 6}));
  // Index 1 gives the profile's second point, (4, 5, 6); index 2 returns false.
  EXPECT_FALSE(a->GetProfiles3D()[0].GetProjectedPoint(2, q));
  std::vector<std::string> names;
  // Both projection calls are recorded, including the one that returned false, in the order they
  // were made.
  for (const QxRecordedCall& call : scene.recorder().Calls()) {
    if (call.name.starts_with("CPO_QX::") || call.name.starts_with("CProfil3D::")) names.push_back(call.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"CPO_QX::InitGrafic", "CPO_QX::CopyGeometry2GraphicObject",
                                             "CProfil3D::GetProjectedPoint", "CProfil3D::GetProjectedPoint"}));
}

}  // namespace
