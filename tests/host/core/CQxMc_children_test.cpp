/*
 * Tests how the host makes, finds and removes child objects. CreateOrGetChildLO identifies a child
 * by its parent and its two keys. CSearchLOList finds the objects that carry a key. After a
 * Requester's run through HostRun, the host removes the children made in earlier runs that this
 * run did not request again, unless the run reported an error. Requester is registered under
 * library "test" in each test's SetUp, and its Run asks for the key pairs in wanted.
 */
#include <gtest/gtest.h>

#include "QxTestScene.h"
#include "qx/core/CSearchLOList.h"
#include "qx/diag/Zorbik.h"

namespace {

// An object whose Run requests the children a test asks for, optionally reporting an error afterwards.
class Requester : public CPO_QX {
 public:
  // wanted holds the key pairs requested on each run. got holds the returned children in the same
  // order and is cleared at the start of every run.
  std::vector<std::pair<long, long>> wanted;
  bool reportError = false;
  std::vector<CPO_QX*> got;

  void Run() override {
    got.clear();
    for (auto [mainKey, subKey] : wanted) {
      got.push_back(GetQxMc()->CreateOrGetChildLO(mainKey, subKey, this, 30000, "_global"));
    }
    // The error is reported after the children are requested. The error test counts it as the one
    // recorded diagnostic.
    if (reportError) QXTC_Handle(1, 2, "Requester::Run", -1, "");
  }
};

int RequesterCreate(CPO_QX** out, long, long) {
  *out = new Requester();
  return 1;
}
void RequesterDelete(CPO_QX* object) {
  delete object;
}

class ChildrenTest : public ::testing::Test {
 protected:
  void SetUp() override { scene.mc().RegisterLibrary("test", RequesterCreate, RequesterDelete); }
  // The static_cast holds because SetUp registers "test" with RequesterCreate, so Place(1, "test")
  // always makes a Requester.
  Requester* PlaceRequester() { return static_cast<Requester*>(scene.Place(1, "test")); }
  QxTestScene scene;
};

TEST_F(ChildrenTest, KeyPairIdentifiesChildAndSearchKeepsCreationOrder) {
  CPO_QX* parent = scene.Place(30012);
  CQxMc& mc = scene.mc();
  CPO_QX* first = mc.CreateOrGetChildLO(10, 0, parent, 30000, "_global", nullptr);
  // The same pair (10, 0) returns the same object. Changing only the second key to 1 makes a new
  // child.
  CPO_QX* again = mc.CreateOrGetChildLO(10, 0, parent, 30000, "_global", nullptr);
  CPO_QX* second = mc.CreateOrGetChildLO(10, 1, parent, 30000, "_global", nullptr);

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetTypeId(), 30000);
  EXPECT_TRUE(first->IfIsKey(30000));
  EXPECT_EQ(first->GetParentLO(), parent);

  CSearchLOList list;
  // Flag 16 returns the count, 2, and lists the children in the order they were created.
  ASSERT_EQ(list.SearchKey(parent, 30000, 16), 2);
  EXPECT_EQ(list.GetLO_(0), first);
  EXPECT_EQ(list.GetLO_(1), second);
}

TEST_F(ChildrenTest, SearchIsPreOrderAndExcludesTheRoot) {
  CPO_QX* a = scene.Place(30012);
  a->AddKey(7);
  CPO_QX* a1 = scene.Place(30012, "_global", a);
  a1->AddKey(7);
  CPO_QX* b = scene.Place(30012);
  b->AddKey(7);
  CSearchLOList list;
  // The search is pre-order: a's child a1 comes before the later sibling b. The object searched
  // from is never listed, so searching from a finds only a1.
  list.SearchKey(scene.root(), 7);
  EXPECT_EQ(list.Items(), (std::vector<CPO_QX*>{a, a1, b}));
  list.SearchKey(a, 7);
  EXPECT_EQ(list.Items(), (std::vector<CPO_QX*>{a1}));
}

TEST_F(ChildrenTest, SearchWithFlag8ListsTheAncestorsCarryingTheKeyNearestFirst) {
  CPO_QX* top = scene.Place(30012);
  top->AddKey(7);
  CPO_QX* plain = scene.Place(30012, "_global", top);
  CPO_QX* near = scene.Place(30012, "_global", plain);
  near->AddKey(7);
  CPO_QX* leaf = scene.Place(30012, "_global", near);
  leaf->AddKey(7);
  scene.Place(30012, "_global", leaf)->AddKey(7);
  CSearchLOList list;
  // The object itself and what lies below it are not searched; the scene root carries no key.
  EXPECT_EQ(list.SearchKey(leaf, 7, 8), 2);
  // Flag 8 walks upward from leaf: near and top carry the key and are listed nearest first, while
  // plain, which has no key, is skipped. Top has no keyed ancestor, so it gives 0, and no object
  // carries key 8.
  EXPECT_EQ(list.Items(), (std::vector<CPO_QX*>{near, top}));
  EXPECT_EQ(list.SearchKey(top, 7, 8), 0);
  EXPECT_EQ(list.SearchKey(leaf, 8, 8), 0);
}

TEST_F(ChildrenTest, RefusedChildIsNull) {
  CPO_QX* parent = scene.Place(30012);
  scene.faults().RefuseChild(parent, 10, 0);
  // A refusal set for one pair, or for one class, makes the request return null. The pair (10, 1)
  // with a class that is not refused still gets a child.
  EXPECT_EQ(scene.mc().CreateOrGetChildLO(10, 0, parent, 30000, "_global"), nullptr);
  scene.faults().RefuseClass(30013);
  EXPECT_EQ(scene.mc().CreateOrGetChildLO(1, 1, parent, 30013, "_global"), nullptr);
  EXPECT_NE(scene.mc().CreateOrGetChildLO(10, 1, parent, 30000, "_global"), nullptr);
}

TEST_F(ChildrenTest, ChildNotRequestedAgainIsRemovedAfterItsOwnersRun) {
  Requester* owner = PlaceRequester();
  owner->wanted = {{10, 0}, {10, 1}};
  scene.mc().HostRun(owner);
  CPO_QX* kept = owner->got[0];
  // The GUID is kept as a string because the second run deletes this child, leaving its pointer
  // dangling.
  const std::string droppedGuid = owner->got[1]->GetGUID();

  owner->wanted = {{10, 0}};
  scene.mc().HostRun(owner);
  EXPECT_EQ(owner->got[0], kept);
  EXPECT_EQ(owner->GetChildCount(), 1);
  EXPECT_EQ(scene.mc().SearchLObyGuid(droppedGuid), nullptr);
}

TEST_F(ChildrenTest, NothingIsRemovedAfterARunThatReportedAnError) {
  Requester* owner = PlaceRequester();
  owner->wanted = {{10, 0}, {10, 1}};
  scene.mc().HostRun(owner);
  owner->wanted = {};
  owner->reportError = true;
  scene.mc().HostRun(owner);
  // The error run requested nothing, yet both children stay, and the error is the only diagnostic.
  EXPECT_EQ(owner->GetChildCount(), 2);
  EXPECT_EQ(scene.recorder().Diagnostics().size(), 1u);
}

TEST_F(ChildrenTest, PlacedObjectsAndObjectsMadeOutsideAnEvaluationStay) {
  Requester* owner = PlaceRequester();
  scene.Place(30010, "_global", owner);
  scene.mc().CreateOrGetChildLO(5, 5, owner, 30000, "_global");
  scene.mc().HostRun(owner);
  // The placed child and the child made before the run are both kept, even though this run
  // requests nothing.
  EXPECT_EQ(owner->GetChildCount(), 2);
}

TEST_F(ChildrenTest, ChildMarkedForDeletionGoesAtItsParentsNextRun) {
  CPO_QX* group = scene.Place(30012);
  CPO_QX* child = scene.Place(30000, "_global", group);
  const std::string guid = child->GetGUID();
  child->SetDeleteThisLoNextRunFromParentOrCheckToDo();
  // Marking a child does not delete it at once; it goes only when its parent next runs.
  EXPECT_NE(scene.mc().SearchLObyGuid(guid), nullptr);
  scene.mc().HostRun(group);
  EXPECT_EQ(scene.mc().SearchLObyGuid(guid), nullptr);
  EXPECT_EQ(group->GetChildCount(), 0);
}

TEST_F(ChildrenTest, GeneratedChildGuidNamesParentAndKeys) {
  CPO_QX* parent = scene.PlaceNamed("w1", 30012);
  CPO_QX* child = scene.mc().CreateOrGetChildLO(435435, 7, parent, 30010, "_global");
  // A generated GUID is the parent's GUID, a slash, then the two keys joined by a dot.
  EXPECT_EQ(child->GetGUID(), "w1/435435.7");
  EXPECT_EQ(scene.mc().SearchLObyGuid("w1/435435.7"), child);
}

TEST_F(ChildrenTest, ChildOfALibraryNotLoadedIsAPlainObjectOfItsClassKeptUnderItsPair) {
  CPO_QX* parent = scene.Place(30012);
  CPO_QX* child = scene.mc().CreateOrGetChildLO(20260526, 1024, parent, 35900005, "other", nullptr);
  ASSERT_NE(child, nullptr);
  // No library named "other" is registered, so the child is a plain object that still carries the
  // class id. Asking again for the same pair returns it with its string kept.
  EXPECT_EQ(child->GetTypeId(), 35900005);
  EXPECT_TRUE(child->IfIsKey(35900005));
  child->AddString(10500, "ZUBE", true);
  EXPECT_EQ(scene.mc().CreateOrGetChildLO(20260526, 1024, parent, 35900005, "other", nullptr), child);
  EXPECT_EQ(child->GetStringLocal(10500, ""), "ZUBE");
  EXPECT_NE(dynamic_cast<Requester*>(scene.mc().CreateOrGetChildLO(1, 0, parent, 35900005, "test", nullptr)), nullptr)
      << "a registered library still makes its own class";
}

TEST_F(ChildrenTest, CallRunEvaluatesTheObjectAtOnceAndIsRecorded) {
  Requester* requester = PlaceRequester();
  requester->wanted = {{10, 0}};
  requester->CallRun();
  EXPECT_EQ(requester->RunCounterGetCount(), 1);
  EXPECT_EQ(requester->GetChildCount(), 1);
  // The call is recorded under "CPO_QX::CallRun" with the object's GUID as its first argument.
  ASSERT_EQ(scene.recorder().CallsNamed("CPO_QX::CallRun").size(), 1u);
  EXPECT_EQ(scene.recorder().CallsNamed("CPO_QX::CallRun")[0].args.at(0), requester->GetGUID());
}

}  // namespace
