// The plug-in's entry points as the host calls them after dlopen: the factory's answers, deletion, the host pointer
// hand-over and the library registry making own-class children through the factory.
#include <gtest/gtest.h>

#include <climits>

#include "KessaDaLibrary.h"
#include "QxTestScene.h"

namespace {

// Every test reaches the plug-in's entry points only through the one object that
// KessaDaLibrary::Get returns; create, destroy and setQxMcPointer are used as its members.
const KessaDaLibrary& Lib() {
  return KessaDaLibrary::Get();
}

TEST(KessaDaFactory, IdsThatNameNoClassAnswerZeroAndLeaveThePointer) {
  CPO_QX callersObject;
  // The ids are known ids plus or minus one, zero, a negative id and the long extremes. 4000100 +
  // 4294967296 becomes 4000100 when cut to 32 bits, so it would wrongly build the cabinet if the
  // factory narrowed the id.
  for (long id : {4000099L, 4000287L, 4000106L, 4000224L, 0L, -4000100L, 4000100L + 4294967296L, LONG_MAX, LONG_MIN}) {
    // out is reset to the caller's object on each pass, so a write left by one id cannot hide or
    // fake a write by the next.
    CPO_QX* out = &callersObject;
    EXPECT_EQ(Lib().create(&out, 0, id), 0) << id;
    EXPECT_EQ(out, &callersObject) << id;
  }
}

TEST(KessaDaFactory, MakesTheCabinetStampedWithTheManufacturer) {
  CPO_QX* out = nullptr;
  // A return of 1 means an object was built and stored through out; the later reads go through
  // KessaDaObject.
  ASSERT_EQ(Lib().create(&out, 0, 4000100), 1);
  KessaDaObject cabinet(out);
  ASSERT_NE(cabinet, nullptr);
  EXPECT_EQ(cabinet->GetTypeId(), 4000100);
  EXPECT_EQ(cabinet->GetTypeText(), "C_KESSA_SCHRANK");
  // The manufacturer text appears twice: attribute 10499 read locally and GetManufacturerName must
  // both give "kessa".
  EXPECT_EQ(cabinet->GetStringLocal(10499, ""), "kessa");
  EXPECT_EQ(cabinet->GetManufacturerName(), "kessa");
}

// 4000105 and 4000107 sit on either side of the unknown 4000106, 4000225 follows the unknown
// 4000224, and 4000286 comes before the unknown 4000287. An off-by-one bound in the type table
// fails either here or in the unknown-id test.
TEST(KessaDaFactory, TypeTextsAtTheEdgesOfTheTable) {
  const struct {
    long id;
    const char* typeText;
  } cases[] = {
      {4000107, "KESSA_GENLINE_KRANZ"},        {4000161, "KESSA_GENLINE_TIRN_KRANZPP"},
      {4000105, "C_KESSA_SCH_FITTING_INSERT"}, {4000225, "C_KESSA_GRELIND_BETT"},
      {4000286, "C_KESSA_CROSSZUB_FITTING"},
  };
  for (const auto& c : cases) {
    KessaDaObject object = MakeKessaObject(c.id);
    ASSERT_NE(object, nullptr) << c.id;
    EXPECT_EQ(object->GetTypeId(), c.id);
    EXPECT_EQ(object->GetTypeText(), c.typeText);
  }
}

TEST(KessaDaFactory, TheSecondArgumentHasNoInfluence) {
  // The second argument runs through zero, a negative value, class ids and LONG_MAX. A known id
  // must still build its fitting, and an unknown id must still return 0 and leave a null pointer
  // null.
  for (long unused : {0L, 1L, -1L, 4000100L, 4000106L, LONG_MAX}) {
    CPO_QX* out = nullptr;
    ASSERT_EQ(Lib().create(&out, unused, 4000286), 1) << unused;
    KessaDaObject fitting(out);
    EXPECT_EQ(fitting->GetTypeText(), "C_KESSA_CROSSZUB_FITTING") << unused;
    CPO_QX* untouched = nullptr;
    EXPECT_EQ(Lib().create(&untouched, unused, 4000224), 0) << unused;
    EXPECT_EQ(untouched, nullptr);
  }
}

TEST(KessaDaDelete, NullIsIgnored) {
  // Passing here only means the call returned; the test checks no value.
  Lib().destroy(nullptr);
}

TEST(KessaDaHostPointer, NullGoesToTheHostLibraryButNotToThePlanningObjectBase) {
  QxTestScene scene;
  // A null controller reaches the host library as one _SetQxMc call whose argument is "null". No
  // second call follows, so GetQxMc stays null.
  Lib().setQxMcPointer(nullptr);
  const auto& calls = scene.recorder().Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "_SetQxMc");
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"null"});
  EXPECT_EQ(GetQxMc(), nullptr);
}

TEST(KessaDaHostPointer, AControllerGoesToTheHostLibraryThenToThePlanningObjectBase) {
  QxTestScene scene;
  // A real controller is passed on in two steps: first to the host library, then to the planning
  // object base as _SetQxMcIntern. The recorder names the controller "scene", and GetQxMc then
  // returns it.
  Lib().setQxMcPointer(&scene.mc());
  const auto& calls = scene.recorder().Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "_SetQxMc");
  EXPECT_EQ(calls[1].name, "_SetQxMcIntern");
  EXPECT_EQ(calls[1].args, std::vector<std::string>{"scene"});
  EXPECT_EQ(GetQxMc(), &scene.mc());
}

TEST(KessaDaFactory, TheHostMakesOwnClassChildrenThroughTheLibrary) {
  QxTestScene scene;
  // Registering create and destroy under "kessa" lets the host build objects of that library,
  // including the children that a kessa object asks for.
  scene.mc().RegisterLibrary("kessa", Lib().create, Lib().destroy);
  CPO_QX* cabinet = scene.Place(4000100, "kessa");
  ASSERT_NE(cabinet, nullptr);
  CPO_QX* notch = scene.mc().CreateOrGetChildLO(55, 55, cabinet, 4000131, "kessa", nullptr);
  ASSERT_NE(notch, nullptr);
  EXPECT_EQ(notch->GetTypeText(), "C_KESSA_SCH_DF_BG_AUSKLINKUNG");
  EXPECT_EQ(notch->GetParentLO(), cabinet);
  // A second request with the same arguments returns the child already made, not a new one.
  EXPECT_EQ(scene.mc().CreateOrGetChildLO(55, 55, cabinet, 4000131, "kessa", nullptr), notch);
}

}  // namespace
