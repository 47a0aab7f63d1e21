// The base-and-attachment article determination of the MURVEN, cabinet-system and GRELIND bases: the base-element
// rules, the argument list of the host's article search and the alignment mode around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "frame/steps/KessaArtikelfindung.h"
#include "kessa_keys.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/QxCallArgs.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// The text form of the lowest double; it appears three times in the fixed tail of every expected
// search.
const std::string kLowest = qxcall::Text(std::numeric_limits<double>::lowest());

// The expected argument list of the host's search.
std::vector<std::string> SearchArgs(const std::string& guid, long mode, const std::string& role,
                                    const std::string& hinge, long alignMode, const std::string& value1 = "",
                                    const std::string& value2 = "") {
  // Layout: GUID, search mode, role, hinge side, alignment-mode argument and the two search
  // values. Five empty strings follow, then ten fixed values, giving 22 arguments in all.
  std::vector<std::string> args = {guid, std::to_string(mode), role, hinge, std::to_string(alignMode), value1, value2};
  args.insert(args.end(), 5, "");
  args.insert(args.end(), {kLowest, kLowest, kLowest, "-2147483647", "-1", "false", "1023", "-1", "-1", "-1"});
  return args;
}

// The P7 tables. The finish weiss of 4100501 has the family lackfam and eiche has HOLZ. Front
// picture FB1 gives GRP, or GRP_HOLZ with family HOLZ, and article ART9 gives GRP_ART. The info
// constants map weiss to IF_WEISS and eiche to BG_EICHE. Articles ARTK, ARTT and ARTN carry the
// search types kovarelin, TYP_USED and an empty one.
const KessaTables kTables = {
    {"P7-ausfuehrungen", "500~4100500\n501~4100501\n523~4100523\n510~4100510\n511~4100511\n"},
    {"P7-progproperties", "4100501~weiss~~~~~lackfam\n4100501~eiche~~~~~~~~~~HOLZ\n"},
    {"P7-ctp",
     "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
     "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONTBILD~~523\n"
     "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KOMPLETT_KORPUS~~500\n"
     "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
     "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT_SK~~511\n"
     "*~CTP_KESSA_FRONTBILD_GRUPPE_S~FB1~~GRP\n"
     "*~CTP_KESSA_FRONTBILD_GRUPPE_S~FB1~HOLZ~GRP_HOLZ\n"
     "*~CTP_KESSA_FRONTBILD_GRUPPE_S~ART9~~GRP_ART\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~INNENFARBE~weiss~IF_WEISS\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~BG_FRONT~eiche~BG_EICHE\n"
     "4000232~CTP_KESSA_INFOKONSTANTE_L~ECKSCHRANK_GRUNDELEMENT~~1\n"
     "4000222~CTP_KESSA_ARTIKELFINDUNG_SUCHTYP_S~SYSTEM~~KOVARELIN\n"
     "ARTK~CTP_KESSA_ARTIKELFINDUNG_SUCHTYP_S~SYSTEM~~kovarelin\n"
     "ARTT~CTP_KESSA_ARTIKELFINDUNG_SUCHTYP_S~SYSTEM~~TYP_USED\n"
     "ARTN~CTP_KESSA_ARTIKELFINDUNG_SUCHTYP_S~SYSTEM~~\n"},
};

// Fixture with one global group in program P7; elements are placed inside the group so they can
// fall back on its alignment mode.
class GaArticleSearch : public ::testing::Test {
 protected:
  // The table data must load without errors before the library is registered and the group is
  // placed.
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    group = scene.PlaceNamed("g", CLASS_30012, "_global");
    group->AddString(ATTR_PROGRAM_CODE, "P7", true);
  }

  // An element in the group, whose alignment mode it takes from the group unless it has its own.
  CPO_QX* Element(const std::string& id, long type, double x = 0.0) {
    // Elements are 1000 x 600 x 2000 and placed at x; tests with several elements space them
    // apart.
    CPO_QX* element = scene.PlaceNamed(id, type, "kessa", group, {1000, 600, 2000}, {x, 0, 0});
    element->AddString(ATTR_PROGRAM_CODE, "P7", true);
    // Hinge side R is what appears as the fourth search argument.
    element->AddString(ATTR_HINGE_SIDE, "R", true);
    return element;
  }

  // A left neighbour of the construction type, named by the element's left-neighbour feature.
  CPO_QX* LeftNeighbour(CPO_QX* element, const std::string& constructionType) {
    // The neighbour's name is derived from the element's GUID, so each element gets its own
    // neighbour.
    CPO_QX* left = scene.PlaceNamed(element->GetGUID() + "-left", CLASS_PLAIN_VOLUME, "_global");
    left->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, constructionType);
    element->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, left->GetGUID());
    return left;
  }

  // The recorder keeps every search made so far in the test, so tests with several elements either
  // use back() or count against an earlier size.
  std::vector<QxRecordedCall> Searches() const { return QxRecorder::Get().CallsNamed("GA_Artikelfindung"); }

  QxTestScene scene;
  KessaTestData data{{{"P7", kTables}}};
  CPO_QX* group = nullptr;
};

// The group's alignment mode 3 is absent from the cabinet during the search and present on it
// afterwards. The search uses mode 2, role G from the QAGE_R neighbour, the front family lackfam
// as its first value and 0 as the alignment-mode argument.
TEST_F(GaArticleSearch, CabinetSystemSearchesWithItsFrontFamilyWithoutTheAlignmentMode) {
  group->AddLong(ATTR_ALIGN_MODE, 3, true);
  CPO_QX* cabinet = Element("c", TYPEID_SCHRANK);
  cabinet->AddString(4100501, "weiss", true);
  LeftNeighbour(cabinet, "QAGE_R");
  bool alignModeDuringSearch = true;
  // The hook runs at the moment of the host's search and records whether the cabinet then holds an
  // alignment mode of its own.
  QxHostAnswers::Get().SetHook(
      "GA_Artikelfindung", [&](CPO_QX* object) { alignModeDuringSearch = object->ExistsLongLocal(ATTR_ALIGN_MODE); });

  KessaArtikelfindungSchrank(*cabinet);

  const auto searches = Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].args, SearchArgs("c", 2, "G", "R", 0, "lackfam"));
  EXPECT_FALSE(alignModeDuringSearch);
  EXPECT_EQ(cabinet->GetStringLocal(ATTR_GA_ROLE, ""), "G");
  EXPECT_TRUE(cabinet->ExistsLongLocal(ATTR_ALIGN_MODE));
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_ALIGN_MODE, 0), 3);
}

// The host error passes out of both searches unchanged, yet the own alignment modes 4 and 5 are
// back on the elements afterwards.
TEST_F(GaArticleSearch, TheAlignmentModeComesBackWhenTheSearchRaises) {
  CPO_QX* cabinet = Element("c", TYPEID_SCHRANK);
  cabinet->AddLong(ATTR_ALIGN_MODE, 4, true);
  CPO_QX* murven = Element("m", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 2000);
  murven->AddLong(ATTR_ALIGN_MODE, 5, true);
  QxHostAnswers::Get().SetHook("GA_Artikelfindung", [](CPO_QX*) { throw QxHostError("search failed"); });

  EXPECT_THROW(KessaArtikelfindungSchrank(*cabinet), QxHostError);
  EXPECT_THROW(KessaArtikelfindungMurven(*murven), QxHostError);
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_ALIGN_MODE, 0), 4);
  EXPECT_EQ(murven->GetLongLocal(ATTR_ALIGN_MODE, 0), 5);
}

// A left-side QAGE_L, a lower-case qage_r and an empty type all leave the role unset, and the role
// argument of the search stays empty.
TEST_F(GaArticleSearch, OnlyAnExactQageRNeighbourMakesABaseElement) {
  for (const char* type : {"QAGE_L", "qage_r", ""}) {
    SCOPED_TRACE(type);
    CPO_QX* cabinet = Element(std::string("c") + type, TYPEID_SCHRANK);
    LeftNeighbour(cabinet, type);
    KessaArtikelfindungSchrank(*cabinet);
    EXPECT_FALSE(cabinet->ExistsStringLocal(ATTR_GA_ROLE));
    EXPECT_EQ(Searches().back().args[2], "");
  }
}

// The values are the optional search values 1 and 2. KOVARELIN takes the family HOLZ of eiche, or
// DEKOR for the open type S2_OFFEN. As the second value it takes the FB1 group for HOLZ, or the
// article's group GRP_ART when the complete-carcass key 4100500 is carried. The lower-case and
// empty search types make no search, and TYP_USED searches with empty values.
TEST_F(GaArticleSearch, MurvenSearchesByItsSearchTypeWithFamilyAndFrontPictureGroup) {
  const struct {
    const char* name;
    const char* article;
    bool completeCarcass;
    const char* typeCode3;
    std::optional<std::vector<std::string>> values;  // search values 1 and 2; none: no search
  } cases[] = {
      {"KOVARELIN: the family's group wins", "ART9", false, "", {{"HOLZ", "GRP_HOLZ"}}},
      {"KOVARELIN: the article's group with the complete carcass", "ART9", true, "", {{"HOLZ", "GRP_ART"}}},
      {"KOVARELIN: an open type is DEKOR", "ART9", false, "S2_OFFEN", {{"DEKOR", "GRP_HOLZ"}}},
      {"search type in lower case", "ARTK", false, "", std::nullopt},
      {"TYP_USED", "ARTT", false, "", {{"", ""}}},
      {"empty search type", "ARTN", false, "", std::nullopt},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = "m" + std::to_string(++n);
    // Each element stands 1000 further along x so that they do not touch one another.
    CPO_QX* murven = Element(id, TYPEID_MURVEN_GA_DREHTUERSCHRANK, 1000.0 * n);
    murven->AddString(ATTR_ARTICLE_NO, c.article, true);
    murven->AddString(4100501, "eiche", true);
    murven->AddString(4100523, "FB1", true);
    murven->AddString(4100500, "weiss", true);
    murven->AddString(ATTR_TYPE_CODE_3, c.typeCode3, true);
    murven->AddLong(ATTR_ALIGN_MODE, 2, true);
    if (c.completeCarcass) murven->AddKey(4100500);
    // Searches accumulate over the loop, so the count before this element's search is kept for
    // comparison.
    const std::size_t before = Searches().size();

    KessaArtikelfindungMurven(*murven);

    const auto searches = Searches();
    ASSERT_EQ(searches.size(), before + (c.values ? 1 : 0));
    if (c.values) {
      // MURVEN searches in mode 2 with no role and alignment-mode argument 0, and afterwards still
      // holds its own mode 2.
      EXPECT_EQ(searches.back().args, SearchArgs(id, 2, "", "R", 0, (*c.values)[0], (*c.values)[1]));
    }
    EXPECT_EQ(murven->GetLongLocal(ATTR_ALIGN_MODE, 0), 2);
  }
}

// A QAGE_R left neighbour makes the MURVEN element a base element (role G). This is also written
// as a log line and as a LogJTFStamp2 trace entry with the arguments 0, 359, the method name and
// SetGrundanbau.
TEST_F(GaArticleSearch, MurvenNotesABaseElementInTheTimeStampLog) {
  CPO_QX* murven = Element("m", TYPEID_MURVEN_GA_DREHTUERSCHRANK);
  LeftNeighbour(murven, "QAGE_R");
  KessaArtikelfindungMurven(*murven);
  EXPECT_EQ(murven->GetStringLocal(ATTR_GA_ROLE, ""), "G");
  const auto& log = scene.recorder().LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "C_KESSA_MASTERPO_MURVEN_GA::Artikelfindung SetGrundanbau"), log.end());
  const auto& trace = scene.recorder().Trace();
  const auto stamp = std::find_if(trace.begin(), trace.end(), [](const auto& e) { return e.name == "LogJTFStamp2"; });
  ASSERT_NE(stamp, trace.end());
  EXPECT_EQ(stamp->args,
            (std::vector<std::string>{"0", "359", "C_KESSA_MASTERPO_MURVEN_GA::Artikelfindung", "SetGrundanbau"}));
}

// GRELIND searches in mode 0 and passes its own alignment mode 7 both as an argument and on the
// object during the search. It writes the interior colour IF_WEISS from weiss and the front
// background BG_EICHE from eiche, and removes the preset SK front type.
TEST_F(GaArticleSearch, GrelindSearchesWithItsOwnAlignmentModeAndWritesItsFinishFeatures) {
  CPO_QX* grelind = Element("r", TYPEID_GRELIND_GA_DREHTUERSCHRANK);
  grelind->AddLong(ATTR_ALIGN_MODE, 7, true);
  grelind->AddString(4100500, "weiss", true);
  grelind->AddString(4100501, "eiche", true);
  grelind->F_SS(FN_KESSA_BG_FRONTTYPE_SK_S, "old");
  long alignModeDuringSearch = 0;
  QxHostAnswers::Get().SetHook(
      "GA_Artikelfindung", [&](CPO_QX* object) { alignModeDuringSearch = object->GetLongLocal(ATTR_ALIGN_MODE, 0); });

  KessaArtikelfindungGrelind(*grelind);

  const auto searches = Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].args, SearchArgs("r", 0, "", "R", 7));
  EXPECT_EQ(alignModeDuringSearch, 7);
  EXPECT_EQ(grelind->F_GS(FN_KESSA_INNENFARBE_S), "IF_WEISS");
  EXPECT_EQ(grelind->F_GS(FN_KESSA_BG_FRONTTYPE_S), "BG_EICHE");
  EXPECT_FALSE(grelind->FeatureExistsFeatureLocal(FN_KESSA_BG_FRONTTYPE_SK_S));
}

// A left neighbour of construction ECKE with QX_CFT "1" makes the element a base, and so does a
// left neighbour flagged as attached on the right with a base element. Without an interior finish,
// the second element's preset interior colour is removed.
TEST_F(GaArticleSearch, GrelindTakesACornerBaseOrANeighbourAttachedOnTheRightAsBase) {
  CPO_QX* besideCorner = Element("r1", TYPEID_GRELIND_GA_DREHTUERSCHRANK);
  LeftNeighbour(besideCorner, "ECKE")->F_SS(QX_CFT, "1");
  besideCorner->AddString(4100500, "weiss", true);
  besideCorner->F_SS(FN_KESSA_INNENFARBE_S, "old");
  KessaArtikelfindungGrelind(*besideCorner);
  EXPECT_EQ(besideCorner->GetStringLocal(ATTR_GA_ROLE, ""), "G");
  EXPECT_EQ(Searches().back().args[2], "G");

  CPO_QX* attached = Element("r2", TYPEID_GRELIND_GA_DREHTUERSCHRANK, 2000);
  LeftNeighbour(attached, "")->F_SL(FN_KESSA_ANBAU_RECHTS_MIT_GRUNDELEMENT_L, 1);
  attached->F_SS(FN_KESSA_INNENFARBE_S, "old");
  KessaArtikelfindungGrelind(*attached);
  EXPECT_EQ(attached->GetStringLocal(ATTR_GA_ROLE, ""), "G");
  EXPECT_FALSE(attached->FeatureExistsFeatureLocal(FN_KESSA_INNENFARBE_S));
}

}  // namespace
