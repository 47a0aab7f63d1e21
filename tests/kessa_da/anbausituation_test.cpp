// Row situations of row elements: the neighbour GUIDs at the left and right faces, the row-end code and, for the KVT
// family, the neighbours' placement types, all from the host's touch queries on a scene built here.
#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"

namespace {

// A scene of row elements made through the plug-in's factory.
struct Row {
  Row() { RegisterKessaLibrary(scene.mc()); }

  // An element of the type with the box given, 1000 x 600 x 2000 at the origin unless told.
  CPO_QX* Element(const std::string& id, double x, double height = 2000.0, long type = TYPEID_SCHRANK,
                  QxPoint dim = {1000, 600, 0}, double y = 0.0) {
    // The height always replaces dim.z, so the z given in dim is never used.
    dim.z = height;
    return scene.PlaceNamed(id, type, "kessa", nullptr, dim, {x, y, 0});
  }

  QxTestScene scene;
};

std::string Feature(const CPO_QX* object, const char* name) {
  return object->FeatureExistsFeatureLocal(name) ? object->F_GS(name) : "<none>";
}

// The fixture mixes in Row so test bodies call Element and scene directly.
class RowSituation : public ::testing::Test, public Row {};

// The right neighbour is 2 mm taller, so the row ends on the right. Both neighbour GUIDs are still
// written.
TEST_F(RowSituation, ATallerRightNeighbourEndsTheRowOnTheRightButBothNeighboursAreNamed) {
  Element("a", 0);
  CPO_QX* middle = Element("b", 1000);
  Element("c", 2000, 2002.0);
  GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);

  EXPECT_EQ(Feature(middle, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "AE_R");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_LINKS_S), "a");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_RECHTS_S), "c");
}

// A stale entry of 99 is added first. After the call the list is empty: the right-side search ran
// last, found nothing, and emptied the list again.
TEST_F(RowSituation, EachSideSearchStartsOnAnEmptiedDistanceList) {
  CPO_QX* left = Element("a", 0);
  CPO_QX* middle = Element("b", 1000);
  CSearchLODistanceList& list = scene.mc().GetSearchLODistanceList();
  list.AddLO(left, 99.0);
  GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);
  // The right side's search, the last, found nothing: the left side's contact and the stale entry are gone.
  EXPECT_EQ(list.GetLOCount(), 0);
  // Once c stands at the right, the last search leaves c as the list's only entry.
  Element("c", 2000);
  GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);
  ASSERT_EQ(list.GetLOCount(), 1);
  EXPECT_EQ(list.GetLOAt(0)->GetGUID(), "c");
  // The KVT family's searches see no cabinet-system elements and leave nothing either.
  list.AddLO(left, 99.0);
  GetKessaUtil()->SetAnbausituationInfosKVT(middle);
  EXPECT_EQ(list.GetLOCount(), 0);
}

// Heights may differ by up to 0.001 mm and still give "ZE"; 0.002 mm ends the row on the right.
// The right neighbour here is a TYPEID_SCH_REGAL, and it still counts for this family.
TEST(RowSituationCases, RowEndCodeByNeighboursAndTheirHeights) {
  const struct {
    const char* name;
    bool left;
    bool right;
    double rightHeight;
    const char* code;
  } cases[] = {
      {"alone", false, false, 2000, "AE"},
      {"both sides, same height", true, true, 2000, "ZE"},
      {"both sides, right within 0.001 mm", true, true, 2000.001, "ZE"},
      {"both sides, right 0.002 mm higher", true, true, 2000.002, "AE_R"},
      {"only on the right", false, true, 2000, "AE_L"},
      {"only on the left", true, false, 2000, "AE_R"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Row row;
    CPO_QX* middle = row.Element("m", 1000);
    if (c.left) row.Element("l", 0);
    if (c.right) row.Element("r", 2000, c.rightHeight, TYPEID_SCH_REGAL);
    GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);

    EXPECT_EQ(Feature(middle, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), c.code);
    EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_LINKS_S), c.left ? "l" : "<none>");
    EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_RECHTS_S), c.right ? "r" : "<none>");
  }
}

// After the move, the left neighbour ends at x = 500, 500 mm from the middle element. Its GUID is
// removed rather than left from the first call.
TEST_F(RowSituation, ANeighbourThatMovedAwayLeavesNoGuidBehind) {
  CPO_QX* left = Element("a", 0);
  CPO_QX* middle = Element("b", 1000);
  GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);
  ASSERT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_LINKS_S), "a");

  left->SetPos(-500, 0, 0);
  GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_LINKS_S), "<none>");
  EXPECT_EQ(Feature(middle, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "AE");
}

// The neighbours stand 19 mm from each side. With side distances of 0 neither is found ("AE").
// With 19 and 19 both are found ("ZE").
TEST_F(RowSituation, TheSideDistanceReachesANeighbourStandingThatFarAway) {
  Element("a", -19.0 - 1000.0);
  CPO_QX* middle = Element("b", 0);
  Element("c", 1000.0 + 19.0);

  GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);
  EXPECT_EQ(Feature(middle, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "AE");

  GetKessaUtil()->SetAnbausituationInfos(middle, 19.0, 19.0);
  EXPECT_EQ(Feature(middle, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "ZE");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_LINKS_S), "a");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_RECHTS_S), "c");
}

// Element f is 600 x 1000 at x 200, y -1000, so it stands in front of the corner element and ends
// at y = 0. Form types "2" and "5_L" name f as the right neighbour; no form type or "6" names c.
TEST(RowSituationCases, WithACabinetFormTheRightNeighbourIsTheOneInFront) {
  const struct {
    const char* formType;
    const char* right;
  } cases[] = {{"", "c"}, {"6", "c"}, {"2", "f"}, {"5_L", "f"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formType);
    Row row;
    CPO_QX* corner = row.Element("b", 0);
    row.Element("c", 1000);
    row.Element("f", 200, 2000, TYPEID_SCHRANK, {600, 1000, 0}, -1000);
    corner->F_SS(QX_CFT, c.formType);
    GetKessaUtil()->SetAnbausituationInfos(corner, 0.0, 0.0);
    EXPECT_EQ(Feature(corner, FN_QX_GA_GUID_NACHBAR_RECHTS_S), c.right);
  }
}

// The Pavisk search sees only the Pavisk neighbour a and not the cabinet c, so it gives "AE_R".
// The plain search sees only c, so it gives "AE_L" with no left GUID.
TEST_F(RowSituation, EachFamilySeesOnlyItsOwnClasses) {
  Element("a", 0, 2000, TYPEID_PAVISK_GA_ANBAUSCHRANK);
  CPO_QX* middle = Element("b", 1000, 2000, TYPEID_PAVISK_GA_ANBAUSCHRANK);
  Element("c", 2000, 2000, TYPEID_SCHRANK);

  GetKessaUtil()->SetAnbausituationInfosPavisk(middle, 0.0, 0.0);
  EXPECT_EQ(Feature(middle, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "AE_R");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_LINKS_S), "a");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_RECHTS_S), "<none>");

  GetKessaUtil()->SetAnbausituationInfos(middle, 0.0, 0.0);
  EXPECT_EQ(Feature(middle, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "AE_L");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_LINKS_S), "<none>");
  EXPECT_EQ(Feature(middle, FN_QX_GA_GUID_NACHBAR_RECHTS_S), "c");
}

// The P6 table gives placement type "S" to program P6. The right neighbour therefore reports "S",
// and the left type is written as an empty string. The stale left GUID is removed, and the KVT
// family writes no row-end code.
TEST_F(RowSituation, AKvtElementLearnsItsNeighboursPlacementTypes) {
  KessaTestData data({{"P6", {{"P6-ctp", "4000140~CTP_KESSA_PLATZIERUNGSTYP_S~~~S\n"}}}});
  ASSERT_TRUE(data.errors().empty());
  CPO_QX* element = Element("k", 0, 2000, TYPEID_DREHER);
  CPO_QX* right = Element("s", 1000, 2400, TYPEID_SCHWEBER);
  right->AddString(ATTR_PROGRAM_CODE, "P6", true);
  element->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, "stale");

  GetKessaUtil()->SetAnbausituationInfosKVT(element);
  EXPECT_EQ(Feature(element, FN_KESSA_TYP_NACHB_LKS_S), "");
  EXPECT_EQ(Feature(element, FN_KESSA_TYP_NACHB_RTS_S), "S");
  EXPECT_EQ(Feature(element, FN_QX_GA_GUID_NACHBAR_LINKS_S), "<none>");
  EXPECT_EQ(Feature(element, FN_QX_GA_GUID_NACHBAR_RECHTS_S), "s");
  EXPECT_EQ(Feature(element, FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "<none>");
}

}  // namespace
