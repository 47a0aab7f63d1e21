// Preferred combinations: the members' common model number, the complete article number of a combination container
// and the fixed finishes of a preferred sliding-door model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Product tables for program P1. The "ausfuehrungen" rows map the finish properties 500, 501, 510
// and 523 to the attributes 4100500 to 4100523. The "proginfo" row turns the filter logic on. The
// "artikel" and "q-modellnr" rows serve the combination test. The "ap" rows for article ART hold
// what QolbVorzugFix expects to find: X523 for the 523 finish, AUSSEN on two fronts, and [KORPUS]
// where the wardrobe's carcass finish "eiche" is expected.
const KessaTables kProgramTables = {
    {"P1-ausfuehrungen", "500~4100500\n501~4100501\n510~4100510\n523~4100523\n"},
    {"P1-proginfo", "PROPERTY_USE_LO_FILTER_LOGIC_L~1\n"},
    {"P1-artikel", "VZ1~0~~VZ~\n"},
    {"P1-q-modellnr", "VZM~VZ\n"},
    {"P1-ap",
     "ART~4001177~X523\n"
     "ART~4001178~[KORPUS]\n"
     "ART~4001180~AUSSEN\n"
     "ART~4001179~[KORPUS]\n"},
};
// Program P2 has its filter logic turned off and has no finish table. It shows that no complete
// article number is written without the flag, and that finishes with no attribute id are left
// unwritten.
const KessaTables kNoFilterLogic = {{"P2-proginfo", "PROPERTY_USE_LO_FILTER_LOGIC_L~0\n"}};

// Each test gets a fresh scene and loads the tables of both programs, P1 and P2.
class Vorzug : public ::testing::Test {
 protected:
  void SetUp() override {
    // This stops the test before registration if any table failed to load, so later expectations
    // never fail because of broken data.
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
  }

  // Each member carries KEY_4002021 and preferred-combination flag 1. The complete and article
  // numbers are added only when they are non-empty, so a case can give the number from either
  // source.
  CPO_QX* PlaceMember(const std::string& id, const std::string& complete, const std::string& article = "") {
    CPO_QX* member = scene.PlaceNamed(id, CLASS_PLAIN_VOLUME);
    member->AddKey(KEY_4002021);
    member->AddLong(ATTR_PREFERRED_COMBINATION_FLAG, 1, true);
    if (!complete.empty()) member->AddString(ATTR_COMPLETE_ARTICLE_NO, complete, true);
    if (!article.empty()) member->AddString(ATTR_ARTICLE_NO, article, true);
    return member;
  }

  // An object that names its combination's members by GUID in 2000, 2001 ...
  CPO_QX* PlaceChecker(const std::vector<std::string>& members) {
    // The names in 2000 + i are the ids passed to PlaceNamed, which the scene resolves as GUIDs
    // (FrontFinish finds objects by the same names).
    CPO_QX* checker = scene.Place(CLASS_PLAIN_VOLUME);
    checker->AddString(ATTR_ARTICLE_NO, "ART", true);
    for (std::size_t i = 0; i < members.size(); ++i) checker->AddString(2000 + static_cast<long>(i), members[i]);
    return checker;
  }

  QxTestScene scene;
  // This member is built before SetUp runs, so SetUp can check its errors first.
  KessaTestData data{{{"P1", kProgramTables}, {"P2", kNoFilterLogic}}};
};

// The expected value is the first member's model part before the point, then a point, then the
// checker's article "ART". "XYZ" has no point, so the whole string is kept. An empty member list
// gives "".
TEST_F(Vorzug, MembersSharingTheModelNumberGiveTheCombinationsArticleNumber) {
  PlaceMember("complete", "AB.1");
  PlaceMember("article only", "", "AB.2");
  PlaceMember("no point", "XYZ");
  // The member is deleted right after it is placed, so its GUID names no object when the checker
  // lists it.
  scene.mc().DeleteObject(PlaceMember("deleted", "ZZ.9"));
  // The outsider has neither KEY_4002021 nor the flag, so it does not count as a member even
  // though it has a complete number.
  CPO_QX* outsider = scene.PlaceNamed("outsider", CLASS_PLAIN_VOLUME);
  outsider->AddString(ATTR_COMPLETE_ARTICLE_NO, "CD.1", true);

  const struct {
    const char* name;
    std::vector<std::string> members;
    const char* expected;
  } cases[] = {
      {"complete and article number", {"complete", "article only"}, "AB.ART"},
      {"number without point", {"no point"}, "XYZ.ART"},
      {"deleted member and non-member skipped", {"deleted", "outsider", "complete"}, "AB.ART"},
      {"no members", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case places its own checker, so members named by one case do not leak into the next.
    EXPECT_EQ(GetKessaUtil()->CheckIfVZValidAndReturnArtnr(PlaceChecker(c.members)), c.expected);
  }
}

// m2's "CD" disagrees with m1's "AB". The result is "", m2 loses its flag, and m3 keeps its flag
// because checking stops at m2.
TEST_F(Vorzug, TheFirstDisagreeingMemberLosesItsFlagAndEndsTheCheck) {
  CPO_QX* first = PlaceMember("m1", "AB.1");
  CPO_QX* other = PlaceMember("m2", "CD.2");
  CPO_QX* later = PlaceMember("m3", "EF.3");
  EXPECT_EQ(GetKessaUtil()->CheckIfVZValidAndReturnArtnr(PlaceChecker({"m1", "m2", "m3"})), "");
  EXPECT_TRUE(first->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG));
  EXPECT_FALSE(other->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG));
  EXPECT_TRUE(later->ExistsLongLocal(ATTR_PREFERRED_COMBINATION_FLAG));
}

// Each case builds its own combination in P1 and a group of class 30012 holding two pieces. Only
// the piece being tested gets the program, the link and id VZ1. "VZM.VZ1" joins the first column
// of P1's model-number row with that id.
TEST_F(Vorzug, OnlyTheFirstPieceUnderTheContainerSetsTheCombinationsArticleNumber) {
  const struct {
    const char* name;
    const char* program;
    bool first;
    bool marked;
    const char* complete;
  } cases[] = {
      {"first piece", "P1", true, true, "VZM.VZ1"},
      {"second piece", "P1", false, false, ""},
      {"program without filter logic", "P2", true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* combination = scene.Place(CLASS_PLAIN_VOLUME);
    combination->AddString(ATTR_PROGRAM_CODE, "P1", true);
    CPO_QX* group = scene.Place(CLASS_30012);
    CPO_QX* firstPiece = scene.Place(CLASS_PLAIN_VOLUME, "_global", group);
    CPO_QX* secondPiece = scene.Place(CLASS_PLAIN_VOLUME, "_global", group);
    CPO_QX* piece = c.first ? firstPiece : secondPiece;
    // In the P2 case the combination stays in P1. Only the piece's program has no filter logic:
    // the piece is still marked, but nothing is written.
    piece->AddString(ATTR_PROGRAM_CODE, c.program, true);
    piece->AddString(ATTR_LINKED_GUID, combination->GetGUID(), true);
    piece->AddString(ATTR_PREFERRED_COMBINATION_ID, "VZ1", true);

    GetKessaUtil()->VzKomplettArtikelnrErmittlung(piece);

    EXPECT_EQ(piece->FeatureExistsFeatureLocal(FN_KESSA_ERSTES_LO_UNTER_VZ_L), c.marked);
    EXPECT_EQ(combination->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
  }
}

// The wardrobe of P1 with article ART has the carcass finish "eiche" in 4100500 (finish 500). It
// has four fronts whose codes A1 to A4 sit in ATTR_STRING_4001176.
class QolbVorzugFix : public Vorzug {
 protected:
  void SetUp() override {
    Vorzug::SetUp();
    wardrobe = scene.PlaceNamed("w1", TYPEID_QOLB_SCHWEBER, "kessa", nullptr, {2400, 650, 2200});
    wardrobe->AddString(ATTR_PROGRAM_CODE, "P1", true);
    wardrobe->AddString(ATTR_ARTICLE_NO, "ART", true);
    wardrobe->AddString(4100500, "eiche", true);
    for (const char* code : {"A1", "A2", "A3", "A4"}) {
      CPO_QX* front = scene.PlaceNamed(std::string("front ") + code, CLASS_PLAIN_VOLUME, "_global", wardrobe);
      front->AddKey(TYPEID_QOLB_SCHWEBERFRONT);
      front->AddString(ATTR_STRING_4001176, code, true);
    }
  }

  // This reads the front's attribute for finish 501. The front is found by the id it was placed
  // under, which serves as its GUID.
  std::string FrontFinish(const char* code) {
    return scene.mc().SearchLObyGuid(std::string("front ") + code)->GetStringLocal(4100501, "");
  }

  CPO_QX* wardrobe = nullptr;
};

TEST_F(QolbVorzugFix, WritesTheFixedFinishesWithTheCarcassForThePlaceholder) {
  // From the type code "RAHMEN12" the tests expect "RAHMEN" in the frame finish 4100510. The next
  // test expects the two-character "AB" to leave that attribute present but empty.
  wardrobe->AddString(ATTR_TYPE_CODE_1, "RAHMEN12", true);
  GetKessaUtil()->SetzeQolbeVorzugFix(wardrobe);

  EXPECT_EQ(wardrobe->GetStringLocal(4100510, ""), "RAHMEN");
  EXPECT_EQ(wardrobe->GetStringLocal(4100523, ""), "X523");
  EXPECT_EQ(wardrobe->GetStringLocal(4100501, ""), "eiche");
  EXPECT_EQ(FrontFinish("A1"), "AUSSEN");
  EXPECT_EQ(FrontFinish("A2"), "eiche");
  EXPECT_EQ(FrontFinish("A3"), "eiche");
  EXPECT_EQ(FrontFinish("A4"), "AUSSEN");
}

TEST_F(QolbVorzugFix, AShortTypeCodeEmptiesTheFrameFinishAndMissingFinishesAreNotWritten) {
  wardrobe->AddString(ATTR_TYPE_CODE_1, "AB", true);
  GetKessaUtil()->SetzeQolbeVorzugFix(wardrobe);
  EXPECT_TRUE(wardrobe->ExistsStringLocal(4100510));
  EXPECT_EQ(wardrobe->GetStringLocal(4100510, "x"), "");

  // A program without the frame and the 523 finish has no attribute for them: nothing lands under id 0.
  CPO_QX* other = scene.PlaceNamed("w2", TYPEID_QOLB_SCHWEBER, "kessa", nullptr, {2400, 650, 2200});
  other->AddString(ATTR_PROGRAM_CODE, "P2", true);
  other->AddString(ATTR_TYPE_CODE_1, "RAHMEN12", true);
  GetKessaUtil()->SetzeQolbeVorzugFix(other);
  // P2 has no "ausfuehrungen" table, so every string the call leaves on w2 must sit under a
  // positive id.
  for (const auto& [id, value] : other->Strings()) EXPECT_GT(id, 0) << value;
}

}  // namespace
