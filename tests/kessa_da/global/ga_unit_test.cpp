// The cross-line base-and-attachment units' Run: roles and sides in a row, the shelf element's thicknesses, the
// crown-line length limit, the article search by role, hinge side and form type, the front-shortening check and the
// outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GlobalScene.h"
#include "objects/global/KessaGlobalGaRun.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CPO_JT.h"

namespace {

constexpr QxPoint kUnit{600, 600, 2000};

std::string ChildName(const CPO_QX* object, const std::string& pair) {
  const CPO_QX* child = KessaChild(object, pair);
  return child == nullptr ? "<none>" : child->GetStringLocal(ATTR_GRAPHIC_NAME, "");
}

// A 500-wide element at x 0 and two 600-wide units at 500 and 1100 stand back to back, so the row
// has no gaps; only the first unit, the one beside the element, takes role G.
TEST_F(GlobalTest, UnitBesideAShelfElementBecomesTheBaseAndSidesFollowTheRightNeighbour) {
  CPO_QX* element = Place(TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, "GA19", {500, 600, 2000});
  CPO_QX* first = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", kUnit, {500, 0, 0});
  CPO_QX* second = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", kUnit, {1100, 0, 0});
  Pass();

  EXPECT_EQ(first->GetStringLocal(ATTR_GA_ROLE, ""), "G");
  // The base unit writes its left side thickness as 19; the second unit gets no such feature at
  // all.
  EXPECT_EQ(first->F_GD(FN_QX_GA_MASTERPO_SEITE_LINKS_STAERKE_D, -1.0), 19.0);
  EXPECT_EQ(ChildName(first, "2.0"), "GA_Seite_links");
  EXPECT_EQ(ChildName(first, "3.0"), "GA_Seite_mitte");

  EXPECT_EQ(second->GetStringLocal(ATTR_GA_ROLE, ""), "") << "a hinged-door unit on the left makes no base";
  EXPECT_FALSE(second->FeatureExistsFeatureLocal(FN_QX_GA_MASTERPO_SEITE_LINKS_STAERKE_D));
  // The last unit of the row has a right side child at 3.0 where the first unit has a middle side.
  EXPECT_EQ(ChildName(second, "3.0"), "GA_Seite_rechts");

  EXPECT_EQ(ChildName(element, "2.0"), "<none>") << "the shelf element has no side children";
  // The base unit reports an outer side of 19 and a middle side of 16.
  EXPECT_EQ(static_cast<CPO_GA_MASTERPO*>(first)->GetAussenseitenStaerke(), 19.0);
  EXPECT_EQ(static_cast<CPO_GA_MASTERPO*>(first)->GetMittelseitenStaerke(), 16.0);
  // Every member of the row, the shelf element included, carries both shifts equal to the outer
  // side, 19.
  for (const CPO_QX* unit : {first, second, element}) {
    EXPECT_EQ(unit->GetDoubleLocal(ATTR_GA_SHIFT_1, 0.0), 19.0);
    EXPECT_EQ(unit->GetDoubleLocal(ATTR_GA_SHIFT_2, 0.0), 19.0);
  }
}

TEST_F(GlobalTest, ShelfElementTakesItsOwnOuterSideElseTheUnitsAndKeepsShiftsInTheDropInBuffer) {
  const struct {
    const char* program;
    bool inDropInBuffer;
    double outer;
    double shift;  // -1: not written
  } cases[] = {
      {"GA19", false, 19, 19},  // only the units' constant
      {"ROFE", false, 25, 25},  // its own constant first
      {"GLB0", false, 0, 0},    // neither
      {"GA19", true, 19, -1},   // still being dropped
  };
  // The program decides which constant gives the element its outer side, and being in the drop-in
  // buffer keeps the shifts from being written.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + (c.inDropInBuffer ? " in the drop-in buffer" : ""));
    CPO_QX* element = Place(TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, c.program, {500, 600, 2000});
    QxPickState::Get().SetInDropInBuffer(element, c.inDropInBuffer);
    Pass();
    // The attribute holds twice the outer side: GA19 gives 2 * 19 = 38, ROFE 50 and GLB0 0.
    EXPECT_EQ(element->GetDoubleLocal(ATTR_DOUBLE_10560, -1.0), 2 * c.outer);
    // -1 is the read default, so the drop-in buffer case shows that no shift was written.
    EXPECT_EQ(element->GetDoubleLocal(ATTR_GA_SHIFT_1, -1.0), c.shift);
    EXPECT_EQ(element->GetDoubleLocal(ATTR_GA_SHIFT_2, -1.0), c.shift);
    // The behaviour bit is 1 in every program and in both buffer states.
    EXPECT_EQ(static_cast<CPO_GA_MASTERPO*>(element)->GetGAVerhaltensbit(), 1);
    scene.mc().DeleteObject(element);
  }
}

TEST_F(GlobalTest, CrownLinesEndingOnCornerFormTypesLimitTheUnitsCrownLength) {
  const struct {
    const char* firstOwnerForm;
    const char* lastOwnerForm;
    double limit;  // -1: no limit
  } cases[] = {
      {"1", "2", 1821.0},
      {"", "2", 1906.0},
      {"2", "0", 1906.0},
      {"0", "6", -1.0},
  };
  // Each case builds an owner table with three consecutive 600 spans, the unit in the middle, and
  // changes only the form types of the owners on either side; only the pair 0 and 6 leaves the
  // limit unset.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.firstOwnerForm) + "/" + c.lastOwnerForm);
    CPO_QX* unit = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", kUnit);
    CPO_QX* first = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "GA19", kUnit, {3000, 0, 0});
    CPO_QX* last = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "GA19", kUnit, {6000, 0, 0});
    first->F_SS(QX_CFT, c.firstOwnerForm);
    last->F_SS(QX_CFT, c.lastOwnerForm);
    // The line stands at y 5000, apart from the units, and is tied to its owners only through the
    // GUIDs in its table rows.
    CPO_QX* line = scene.Place(30012, "_global", nullptr, {}, {0, 5000, 0});
    CQxStringTable& owners = line->GetTableContainer().GetOrCreateTable("QX_GENLINEOWNER");
    owners.AddRow({first->GetGUID(), "", "0", "600"});
    owners.AddRow({unit->GetGUID(), "", "600", "1200"});
    owners.AddRow({last->GetGUID(), "", "1200", "1800"});
    CPO_QX* section = scene.Place(TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT, "kessa", line);
    // The crown section names the unit by GUID; the limit is then read back from the unit, not
    // from the line.
    section->AddString(-6012, unit->GetGUID(), true);
    Pass();
    EXPECT_EQ(unit->F_GD(LVC_GL_MAXLENGTH_LOCAL_D, -1.0), c.limit);
    for (CPO_QX* object : {unit, first, last, line}) scene.mc().DeleteObject(object);
  }
}

TEST_F(GlobalTest, UnitArticleFollowsRoleHingeAndFormType) {
  const struct {
    const char* role;
    const char* hinge;
    const char* formType;
    const char* article;
    bool rowKey;      // KEY_10528 stays
    bool frontHinge;  // the single front is hinged to the unit
  } cases[] = {
      {"G", "L", "", "GL", true, true},  {"", "L", "", "AL", true, true},
      {"X", "L", "6", "A0", true, true},  // form type 6 searches without hinge side
      {"", "D", "", "", false, false},    // hinge side D drops the row key instead
      {"", "", "", "A0", true, false},
  };
  // The cases vary role, hinge side and form type; hinge D removes the row key and orders no front
  // hinge change.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.role) + "/" + c.hinge + "/" + c.formType);
    CPO_QX* unit = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", kUnit);
    if (*c.role) unit->AddString(ATTR_GA_ROLE, c.role, true);
    if (*c.hinge) unit->AddString(ATTR_HINGE_SIDE, c.hinge, true);
    unit->F_SS(QX_CFT, c.formType);
    // The recorder is reset so that the call count below covers only this pass.
    scene.recorder().Reset();
    Pass();
    const std::string complete = unit->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "");
    // Only the part after the first dot is compared; with no dot, find returns npos and npos + 1
    // wraps to 0, so the whole string is compared.
    EXPECT_EQ(complete.substr(complete.find('.') + 1), c.article);
    EXPECT_EQ(unit->IfIsKey(KEY_10528), c.rowKey);
    // The given hinge side is copied unchanged into the saved hinge side, an empty one included.
    EXPECT_EQ(unit->GetStringLocal(ATTR_HINGE_SIDE_SAVED, ""), c.hinge);
    // The single front's hinge change is called exactly once when hinge side L is given, and never
    // for D or for no hinge side.
    EXPECT_EQ(scene.recorder().CallsNamed("FrontAnschlagWechselEinzelFront").size(), c.frontHinge ? 1u : 0u);
    scene.mc().DeleteObject(unit);
  }
}

TEST_F(GlobalTest, CornerFormTypeTwoOrdersTheDragPlinth) {
  CPO_QX* corner = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", kUnit);
  corner->F_SS(QX_CFT, "2");
  CPO_QX* plain = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", kUnit, {3000, 0, 0});
  plain->F_SS(QX_CFT, "1");
  // Only form type 2 orders the drag plinth and sets the behaviour bit; form 1 leaves both at
  // their defaults.
  Pass();
  EXPECT_EQ(corner->F_GS(FN_KESSA_SCHLEPPSOCKELOPTION_S, ""), "_SCHLEPPSOCKEL");
  EXPECT_EQ(static_cast<CPO_GA_MASTERPO*>(corner)->GetGAVerhaltensbit(), 1);
  EXPECT_EQ(plain->F_GS(FN_KESSA_SCHLEPPSOCKELOPTION_S, ""), "");
  EXPECT_EQ(static_cast<CPO_GA_MASTERPO*>(plain)->GetGAVerhaltensbit(), 0);
}

TEST_F(GlobalTest, CustomFrontOfAFinishThatMustNotBeShortenedGetsARedBox) {
  const struct {
    const char* finish;
    const char* customFeature;
    bool redBox;
  } cases[] = {
      {"hochglanz", FN_KESSA_SOANF_GLOBAL_FRONT_DX_L, true},
      {"hochglanz", FN_KESSA_SOANF_GLOBAL_FRONT_ABSCHRAEGUNG_SEITLICH_L, true},
      {"matt", FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L, false},
      {"hochglanz", nullptr, false},
  };
  // Finish 701 is set at placement; only hochglanz combined with one of the custom front features
  // raises the box.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.finish) + " " + (c.customFeature ? c.customFeature : "no custom front"));
    CPO_QX* unit = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", kUnit, {}, {{701, c.finish}});
    if (c.customFeature) unit->F_SL(c.customFeature, 1);
    Pass();
    const auto& boxes = unit->RedBoxes();
    // The box is counted rather than just found, so a duplicate would fail the case.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "kuerzungfront"), c.redBox ? 1 : 0);
    scene.mc().DeleteObject(unit);
  }
}

TEST_F(GlobalTest, OutlineWidensByTheOuterSideForUnitsWithAFormType) {
  const struct {
    const char* role;
    const char* formType;
    std::vector<QxPoint> outline;
  } cases[] = {
      {"G", "", {}},
      {"G", "0", {{-19, 0, 0}, {819, 610, 2000}}},
      {"A", "0", {{0, 0, 0}, {819, 610, 2000}}},
      {"G", "1", {{-19, -19, 0}, {800, 610, 2000}}},
      {"A", "2", {{0, -19, 0}, {800, 610, 2000}}},
  };
  // Role G with form 0 runs in x from -19 to 800 + 19 = 819; role A with form 0 keeps x at 0 but
  // still ends at 819; form 1 and form 2 start y at -19.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.role) + "/" + c.formType);
    CPO_QX* unit = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "GA19", {800, 600, 2000});
    unit->AddString(ATTR_GA_ROLE, c.role, true);
    // The extra depth of 10 makes every outline reach y = 600 + 10 = 610.
    unit->AddDouble(ATTR_DOUBLE_10647, 10.0, true);
    unit->F_SS(QX_CFT, c.formType);
    Pass();
    std::vector<QxPoint> outline;
    for (const auto& vertex : static_cast<CPO_MASTERPO*>(unit)->GetPrintPolyline().Vertices()) {
      outline.push_back(vertex.point);
    }
    // With no form type the expected outline is empty, so no vertex may be produced.
    ASSERT_EQ(outline.size(), c.outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
      EXPECT_EQ(outline[i].x, c.outline[i].x);
      EXPECT_EQ(outline[i].y, c.outline[i].y);
      EXPECT_EQ(outline[i].z, c.outline[i].z);
    }
    scene.mc().DeleteObject(unit);
  }
}

}  // namespace
