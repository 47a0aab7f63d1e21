// Checks of combinations the manufacturer does not deliver, and the orientation switch of reversible fittings.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// The front finish key; the FP-ctp row lists the finishes that are not delivered for it.
constexpr long kFrontKey = 4100501;

// The not-delivered list is separated by '#', and "gruen" appears twice; the blacklist pairs
// context CTX1 with insert INS9 and CTX2 with INS8.
const std::map<std::string, KessaTables> kData = {
    {"FP",
     {{"FP-ctp", "*~CTP_PRUEFUNG_AUSF_NICHT_ERHAELTLICH~SCHRANK~4100501~rot#Blau#gruen#gruen\n"},
      {"FP-bgap", "4000262~FN_KESSA_FITTING_WECHSELBAR_L~0\n"}}},
    {"_global", {{"KESSA-Blacklist-Zubehoer", "1~CTX1~INS9\n2~CTX2~INS8\n"}}},
};

class CombinationChecks : public ::testing::Test {
 protected:
  CombinationChecks() { RegisterKessaLibrary(scene.mc()); }

  // Every object is 800 x 500 x 400; the program defaults to FP, the one with tables.
  CPO_QX* Make(long type, const std::string& program = "FP") {
    CPO_QX* object = scene.Place(type, "kessa", nullptr, {800, 500, 400});
    object->AddString(ATTR_PROGRAM_CODE, program, true);
    return object;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(CombinationChecks, AnUnavailableFinishIsReportedOnceAndCaseSensitively) {
  const struct {
    const char* finish;
    const char* row;
    std::vector<std::string> redBoxes;
  } cases[] = {
      {"Blau", "SCHRANK", {"9"}}, {"gruen", "SCHRANK", {"9"}}, {"blau", "SCHRANK", {}},
      {"gelb", "SCHRANK", {}},    {"rot", "BETT", {}},
  };
  // Only an exact match in the SCHRANK row reports: "blau" differs from "Blau" only in case and
  // gives nothing, "rot" is asked for the BETT row, and the doubled "gruen" yields one "9".
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.finish) + " in " + c.row);
    CPO_QX* object = Make(TYPEID_BEIMOEBEL_MURVEN_SCHRANK);
    object->AddString(kFrontKey, c.finish, true);
    GetKessaUtil()->CheckAusfRedbox(object, kFrontKey, c.row);
    EXPECT_EQ(object->RedBoxes(), c.redBoxes);
  }
}

TEST_F(CombinationChecks, AnInsertBlacklistedInItsContextIsReported) {
  const struct {
    const char* context;  // null: no context feature
    const char* insert;
    bool redBox;
  } cases[] = {{"CTX1", "INS9", true}, {"CTX1", "INS8", false}, {"CTX2", "INS8", true}, {nullptr, "INS9", false}};
  // Without the context feature nothing is reported, even for INS9, which CTX1 blacklists.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.context != nullptr ? c.context : "-") + " " + c.insert);
    CPO_QX* insert = Make(TYPEID_NEUTRAL_FITTING_INSERT);
    if (c.context != nullptr) insert->F_SS(FN_KESSA_INSERT_CONTEXT_ID_S, c.context);
    GetKessaUtil()->CheckFittingBlacklist(insert, c.insert);
    EXPECT_EQ(insert->RedBoxes(),
              c.redBox ? std::vector<std::string>{"insertKontextFehler"} : std::vector<std::string>{});
  }
}

TEST_F(CombinationChecks, ANeighbourOfAnotherProgramIsReportedOnce) {
  const struct {
    const char* name;
    const char* left;  // program of the left neighbour; "-" a GUID that names nothing; "" none
    const char* right;
    bool redBox;
  } cases[] = {
      {"unknown left, same program right", "-", "FP", false},
      {"both of another program", "XX", "YY", true},
      {"only the right of another program", "", "XX", true},
      {"no neighbours", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Make(TYPEID_MURVEN_GA_DREHTUERSCHRANK);
    // An empty program writes no feature, "-" writes the GUID "gone" that no object has, and any
    // other program places a real neighbour of that program.
    const auto link = [&](const char* program, const char* feature) {
      if (*program == '\0') return;
      const std::string guid = *program == '-' ? "gone" : Make(TYPEID_MURVEN_GA_DREHTUERSCHRANK, program)->GetGUID();
      cabinet->F_SS(feature, guid);
    };
    link(c.left, FN_QX_GA_GUID_NACHBAR_LINKS_S);
    link(c.right, FN_QX_GA_GUID_NACHBAR_RECHTS_S);
    // Two neighbours of other programs still give one "ProgrammMix", and an unknown neighbour
    // counts as none.
    GetKessaUtil()->CheckGrundAnbauProgrammKombination(cabinet);
    EXPECT_EQ(cabinet->RedBoxes(), c.redBox ? std::vector<std::string>{"ProgrammMix"} : std::vector<std::string>{});
  }
}

TEST_F(CombinationChecks, ANotchUnderAFittingThatForbidsNotchesIsMarked) {
  const struct {
    const char* name;
    bool forbidden;
    const char* notch;  // null: all notch sizes 0
    bool marker;
  } cases[] = {
      {"one corner depth is enough", true, FN_KESSA_AUSKLINKUNG_DY_ECK_D, true},
      {"a left width", true, FN_KESSA_AUSKLINKUNG_DX_LINKS_D, true},
      {"no notch", true, nullptr, false},
      {"notches allowed", false, FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* insert = Make(TYPEID_SCH_FITTING_INSERT);
    // Every notch size is written, 5 for the one named and 0 for the rest, so one nonzero size
    // alone decides.
    for (const char* size :
         {FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, FN_KESSA_AUSKLINKUNG_DX_LINKS_D, FN_KESSA_AUSKLINKUNG_DX_ECK_D,
          FN_KESSA_AUSKLINKUNG_DY_RECHTS_D, FN_KESSA_AUSKLINKUNG_DY_LINKS_D, FN_KESSA_AUSKLINKUNG_DY_ECK_D}) {
      insert->F_SD(size, c.notch != nullptr && std::string(size) == c.notch ? 5.0 : 0.0);
    }
    insert->F_SL(FN_KESSA_FI_AUSKLINKUNG_VERBOTEN_L, c.forbidden ? 1 : 0);
    GetKessaUtil()->RedBoxBeiAusklinkung_Innenausstattung(insert);
    ASSERT_EQ(insert->Children().size(), c.marker ? 1u : 0u);
    if (c.marker) {
      const CPO_QX* marker = insert->Children()[0];
      // The marker's GUID is the insert's GUID plus "/12.176"; it is as wide and high as the
      // insert, 30 deeper (500 + 30 = 530) and shifted 30 to the front.
      EXPECT_EQ(marker->GetGUID(), insert->GetGUID() + "/12.176");
      EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "21");
      EXPECT_EQ(marker->GetDim(), (QxPoint{800, 530, 400}));
      EXPECT_EQ(marker->GetPos(), (QxPoint{0, -30, 0}));
    }
  }
}

TEST_F(CombinationChecks, EachClickOnAReversibleFittingSwitchesItsOrientation) {
  CPO_QX* fitting = Make(TYPEID_SCH_FITTING_INSERT);
  fitting->F_SL(FN_KESSA_FITTING_WECHSELBAR_L, 1);
  const auto suffix = [&] { return fitting->F_GS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S); };

  // The first call on a reversible fitting leaves the suffix empty, sets key 4001156 and records
  // one 24-point pick polygon under that key.
  GetKessaUtil()->AusrichtungswechselZubehoer(fitting);
  EXPECT_EQ(suffix(), "");
  EXPECT_TRUE(fitting->IfIsKey(ATTR_LONG_4001156));
  ASSERT_EQ(fitting->RecordedPolygons().size(), 1u);
  EXPECT_EQ(fitting->RecordedPolygons()[0].key, "4001156");
  EXPECT_EQ(fitting->RecordedPolygons()[0].points.size(), 24u);

  // Each click is simulated by setting the key again; every call consumes it and toggles the
  // suffix from "" to "_ALT" and back.
  for (const char* expected : {"_ALT", ""}) {
    fitting->AddLong(ATTR_LONG_4001156, 1, true);
    GetKessaUtil()->AusrichtungswechselZubehoer(fitting);
    EXPECT_EQ(suffix(), expected);
    EXPECT_FALSE(fitting->ExistsLongLocal(ATTR_LONG_4001156));
  }
  // Toggling back to the plain orientation removes the suffix feature instead of leaving an empty
  // one.
  EXPECT_FALSE(fitting->FeatureExistsFeatureLocal(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S));
}

TEST_F(CombinationChecks, AFittingThatIsNotReversibleGetsNoPickArea) {
  // The neutral insert's assembly data says "not reversible", whatever its own feature says.
  for (long type : {TYPEID_SCH_FITTING_INSERT, TYPEID_NEUTRAL_FITTING_INSERT}) {
    SCOPED_TRACE(type);
    CPO_QX* fitting = Make(type);
    // The neutral insert gets reversible = 1 on itself, yet still gets no pick area, as the
    // comment above says.
    if (type == TYPEID_NEUTRAL_FITTING_INSERT) fitting->F_SL(FN_KESSA_FITTING_WECHSELBAR_L, 1);
    fitting->AddLong(ATTR_LONG_4001156, 1, true);
    GetKessaUtil()->AusrichtungswechselZubehoer(fitting);
    EXPECT_FALSE(fitting->IfIsKey(ATTR_LONG_4001156));
    EXPECT_TRUE(fitting->RecordedPolygons().empty());
    EXPECT_FALSE(fitting->FeatureExistsFeatureLocal(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S));
  }
}

}  // namespace
