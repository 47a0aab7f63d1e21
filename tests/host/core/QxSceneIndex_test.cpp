// The scene's indexes (objects by key with their ranks, objects by generated-line owner) against a plain walk of the
// scene tree, over long sequences of changes: objects placed (by the host and by a scenario), deleted, placed again
// elsewhere, given and stripped of keys, moved between owners and changing class.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "QxTestScene.h"
#include "qx/core/CSearchLOList.h"
#include "qx/files/QxObjectFormat.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr long kOwnerGuid = -6012;
constexpr long kSectionClass = 30016;
constexpr long kOtherClass = 30013;
constexpr long kKeys[] = {1, 2, 3};

// The walks the indexes stand in for.
void WalkWithKey(const CPO_QX* node, long key, std::vector<CPO_QX*>& out) {
  for (CPO_QX* child : node->Children()) {
    if (child->IfIsKey(key)) out.push_back(child);
    WalkWithKey(child, key, out);
  }
}

void WalkOwned(const CPO_QX* node, const std::string& owner, long classId, std::vector<std::string>& out) {
  for (CPO_QX* child : node->Children()) {
    if (child->GetTypeId() == classId && child->GetStringGlobal(kOwnerGuid, "") == owner) {
      out.push_back(child->GetGUID());
    }
    WalkOwned(child, owner, classId, out);
  }
}

void CollectAll(CPO_QX* node, std::vector<CPO_QX*>& out) {
  out.push_back(node);
  for (CPO_QX* child : node->Children()) CollectAll(child, out);
}

// Product data that gives every object of the other class an owner.
class OwnerFromProductData : public IQxProductValues {
 public:
  std::string owner;
  std::optional<QxValue> AttributeFor(const CPO_QX& object, long id) const override {
    if (id == kOwnerGuid && object.GetTypeId() == kOtherClass) return QxValue{owner};
    return std::nullopt;
  }
  std::optional<QxValue> FeatureFor(const CPO_QX&, const std::string&) const override { return std::nullopt; }
};

class SceneIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ownerA = scene.PlaceNamed("ownerA", 30012);
    ownerB = scene.PlaceNamed("ownerB", 30012);
    productData.owner = "ownerB";
    scene.mc().SetProductValues(&productData);
  }

  std::vector<CPO_QX*> Objects() {
    std::vector<CPO_QX*> all;
    CollectAll(scene.root(), all);
    return all;
  }

  // Every search from every node, and every owner search for both classes, answers what the walk answers.
  void ExpectIndexMatchesWalk(const std::string& step) {
    const std::vector<CPO_QX*> all = Objects();
    for (CPO_QX* node : all) {
      for (long key : kKeys) {
        std::vector<CPO_QX*> walked;
        WalkWithKey(node, key, walked);
        CSearchLOList list;
        list.SearchKey(node, key, CSearchLOList::kSearchBelow);
        ASSERT_EQ(list.Items(), walked) << step << ": key " << key << " below " << node->GetGUID();
        list.SearchKeyRecursivDown(key, node);
        ASSERT_EQ(list.Items(), walked) << step << ": key " << key << " recursively below " << node->GetGUID();
      }
    }
    for (long key : kKeys) ExpectRanksMatchWalk(step, all, key);
    for (CPO_QX* owner : {ownerA, ownerB, all[all.size() / 2]}) {
      for (long classId : {kSectionClass, kOtherClass}) {
        std::vector<std::string> walked;
        WalkOwned(scene.root(), owner->GetGUID(), classId, walked);
        CQxVectorString list;
        const long count = JtTools::SearchIfIsGenlineOwnerQZ(owner, list, classId);
        std::vector<std::string> found;
        for (std::size_t i = 0; i < list.size(); ++i) found.push_back(list.at(i));
        ASSERT_EQ(found, walked) << step << ": class " << classId << " owned by " << owner->GetGUID();
        ASSERT_EQ(count, static_cast<long>(walked.size()));
      }
    }
  }

  // Each object's rank among the key's holders is its position in the walk from the root, -1 for the others; and
  // each rank gives back the object at that position, null outside the list.
  void ExpectRanksMatchWalk(const std::string& step, const std::vector<CPO_QX*>& all, long key) {
    std::vector<CPO_QX*> walked;
    WalkWithKey(scene.root(), key, walked);
    for (CPO_QX* object : all) {
      const auto at = std::find(walked.begin(), walked.end(), object);
      const long expected = at == walked.end() ? -1 : static_cast<long>(at - walked.begin());
      ASSERT_EQ(scene.mc().KeyHolderRank(object, key), expected) << step << ": rank of " << object->GetGUID();
    }
    const long count = static_cast<long>(walked.size());
    for (long rank = -1; rank <= count; ++rank) {
      CPO_QX* expected = rank >= 0 && rank < count ? walked[static_cast<size_t>(rank)] : nullptr;
      ASSERT_EQ(scene.mc().KeyHolderAt(key, rank), expected) << step << ": key " << key << " at " << rank;
    }
  }

  QxTestScene scene;
  OwnerFromProductData productData;
  CPO_QX* ownerA = nullptr;
  CPO_QX* ownerB = nullptr;
};

// Long random sequences of every change the scene sees, checked after each change. The first check starts the
// indexes, so most changes are followed by the index rather than filed by its first walk.
TEST_F(SceneIndexTest, IndexesAnswerAsTheWalkThroughEveryChange) {
  std::mt19937 random(55);
  const auto pick = [&](const std::vector<CPO_QX*>& from) { return from[random() % from.size()]; };
  for (int i = 0; i < 12; ++i) scene.Place(i % 2 == 0 ? kSectionClass : kOtherClass, "_global", pick(Objects()));
  ExpectIndexMatchesWalk("start");

  for (int step = 0; step < 400; ++step) {
    const std::vector<CPO_QX*> all = Objects();
    CPO_QX* object = pick(all);
    const bool removable = object != scene.root() && object != ownerA && object != ownerB;
    const std::string owner = random() % 2 == 0 ? "ownerA" : "ownerB";
    std::string change;
    switch (random() % 9) {
      case 0:
        change = "place below " + object->GetGUID();
        scene.Place(random() % 2 == 0 ? kSectionClass : kOtherClass, "_global", object)->AddKey(kKeys[random() % 3]);
        break;
      case 1:
        change = "delete " + object->GetGUID();
        if (removable) scene.mc().DeleteObject(object);
        break;
      case 2:
        change = "place again below another parent: " + object->GetGUID();
        if (removable) {
          const std::string guid = object->GetGUID();
          const long classId = object->GetTypeId();
          scene.mc().DeleteObject(object);
          scene.PlaceNamed(guid, classId, "_global", pick(Objects()))->AddKey(1);
        }
        break;
      case 3:
        change = "key to " + object->GetGUID();
        object->AddKey(kKeys[random() % 3]);
        break;
      case 4:
        change = "key from " + object->GetGUID();
        object->DelKey(kKeys[random() % 3]);
        break;
      case 5:
        change = "owner " + owner + " to " + object->GetGUID();
        object->AddString(kOwnerGuid, owner);
        break;
      case 6:
        change = "owner from " + object->GetGUID();
        object->DelString(kOwnerGuid);
        break;
      case 7:
        change = "class of " + object->GetGUID();
        if (object != scene.root())
          object->SetTypeId(object->GetTypeId() == kSectionClass ? kOtherClass : kSectionClass);
        break;
      default: {
        change = "scenario places below " + object->GetGUID();
        QxObjectSpec section;
        section.id = "s" + std::to_string(step);
        section.type = kSectionClass;
        section.values.keys = {{2, true}};
        QxObjectSpec line;
        line.id = "l" + std::to_string(step);
        line.type = 30012;
        line.values.strings = {{kOwnerGuid, owner}};
        line.values.keys = {{1, true}, {2, true}};
        line.children = {section};
        QxObjectPlacer(scene.mc()).Place({line}, object);
        break;
      }
    }
    ExpectIndexMatchesWalk("step " + std::to_string(step) + " (" + change + ")");
  }
}

// The scene root is never found, whatever it carries, but an owner it names passes to the whole scene.
TEST_F(SceneIndexTest, RootIsNeverFoundButItsOwnerIsInherited) {
  CPO_QX* section = scene.Place(kSectionClass, "_global", ownerA);
  section->AddKey(1);
  ExpectIndexMatchesWalk("start");
  scene.root()->AddKey(1);
  scene.root()->AddString(kOwnerGuid, "ownerB");
  ExpectIndexMatchesWalk("root keyed and owning");
  CSearchLOList list;
  EXPECT_EQ(list.SearchKey(scene.root(), 1), 1);
  CQxVectorString owned;
  EXPECT_EQ(JtTools::SearchIfIsGenlineOwnerQZ(ownerB, owned, kSectionClass), 1);
  scene.root()->DelString(kOwnerGuid);
  ExpectIndexMatchesWalk("root owns nothing");
}

// An owner search before any key search starts the owner index alone: what is placed afterwards is filed in it,
// under the owner it inherits or, without one, under its class.
TEST_F(SceneIndexTest, ObjectsPlacedAfterAnOwnerSearchAreFoundByTheNextOne) {
  const auto owned = [&](CPO_QX* owner, long classId) {
    CQxVectorString list;
    return JtTools::SearchIfIsGenlineOwnerQZ(owner, list, classId);
  };
  EXPECT_EQ(owned(ownerA, kSectionClass), 0);
  EXPECT_EQ(owned(ownerB, kOtherClass), 0);
  CPO_QX* line = scene.Place(30012);
  line->AddString(kOwnerGuid, "ownerA");
  scene.Place(kSectionClass, "_global", line);
  scene.Place(kOtherClass);
  EXPECT_EQ(owned(ownerA, kSectionClass), 1);
  EXPECT_EQ(owned(ownerB, kOtherClass), 1);
  ExpectIndexMatchesWalk("placed");
}

// Children keep their creation order when siblings leave in any order, and a new child comes last.
TEST_F(SceneIndexTest, ChildrenKeepTheirOrderWhenSiblingsLeave) {
  const std::vector<std::vector<int>> removals = {{0, 1, 2, 3}, {5, 4, 3}, {2, 4, 0}, {1, 3, 5, 0, 2, 4}};
  for (const std::vector<int>& order : removals) {
    CPO_QX* parent = scene.Place(30012);
    std::vector<CPO_QX*> children;
    for (int i = 0; i < 6; ++i) children.push_back(scene.Place(kSectionClass, "_global", parent));
    for (CPO_QX* child : children) child->AddKey(3);
    std::vector<CPO_QX*> expected = children;
    for (int index : order) {
      scene.mc().DeleteObject(children[static_cast<std::size_t>(index)]);
      std::erase(expected, children[static_cast<std::size_t>(index)]);
      ASSERT_EQ(parent->GetChildCount(), static_cast<long>(expected.size()));
      for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(parent->GetChild(static_cast<long>(i)), expected[i]);
      ExpectIndexMatchesWalk("after removing child " + std::to_string(index));
    }
    CPO_QX* added = scene.Place(kSectionClass, "_global", parent);
    added->AddKey(3);
    expected.push_back(added);
    EXPECT_EQ(parent->Children(), expected);
    ExpectIndexMatchesWalk("after adding a child");
  }
}

// Removing every object, top-level objects last first as the host's scene clearing does or first first, leaves an
// empty scene and empty answers; the scene is then filled anew.
TEST_F(SceneIndexTest, ClearingTheSceneEmptiesTheIndexes) {
  for (bool lastFirst : {true, false}) {
    for (int i = 0; i < 20; ++i) scene.Place(kSectionClass, "_global", i % 3 == 0 ? nullptr : ownerA)->AddKey(2);
    ExpectIndexMatchesWalk("filled");
    if (lastFirst) {
      JtTools::DelAllPo();
    } else {
      for (CPO_QX* object : std::vector<CPO_QX*>(scene.root()->Children())) scene.mc().DeleteObject(object);
    }
    EXPECT_EQ(scene.root()->GetChildCount(), 0);
    CSearchLOList list;
    EXPECT_EQ(list.SearchKey(scene.root(), 2), 0);
    ownerA = scene.PlaceNamed("ownerA", 30012);
    ownerB = scene.PlaceNamed("ownerB", 30012);
    ExpectIndexMatchesWalk("placed anew");
  }
}

}  // namespace
