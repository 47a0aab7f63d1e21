// The evaluation of a PAVISK base-and-attachment element: fitting suffixes of its combination fronts, sliding fronts
// and handle strip, body and mirrored division, custom makes for surplus shelves, shelf surcharge code, model and
// article number, crown surcharge, corner distance parts, base-element check, handle suffix, and where a refused
// child or an error ends the evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PaviskScene.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// The PV rows these tests need: info constants for SP1 under AUFTEILUNG_GESPIEGELT, NG under
// GA_TYPE_NICHT_G and S1 as single sliding fronts and single articles; CM's custom model number
// B0020; model, article and crown surcharge rows.
const PaviskRows kRows = {
    {"PV",
     {{"-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_L~AUFTEILUNG_GESPIEGELT~SP1~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~GA_TYPE_NICHT_G~NG~1\n"
       "S1~CTP_KESSA_INFOKONSTANTE_L~SCHWEBETUER_FRONT_EINZELN~~1\n"
       "S1~CTP_KESSA_INFOKONSTANTE_L~SCHWEBETUER_EINZELARTIKEL~~1\n"
       "CM~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SYSTEM~~B0020\n"},
      {"-q-modellnr", "MG~Griffleiste~weiss~weiss\nKR1~K1~weiss\nM10~weiss\n"},
      {"-q-artnr", "GL100~GRIFFLEISTE_100_T1~STANDARD\nA100~E100~G\nA101~E100~A\n"},
      {"-aufpreise", "KAP~K1_DT~0~2000~0~1000\n"}}},
};

class PaviskElement : public PaviskScene {
 protected:
  // Each test gets a fresh scene with these rows, and placed counts elements so that their ids and
  // places differ.
  PaviskElement() : PaviskScene(kRows) {}

  // A hinged-door element of the width class in a place of its own.
  CPO_QX* HingedElement(const std::string& widthClass, const std::string& article = "E100") {
    // Ids run e1, e2 and so on, and x moves by 5000 mm each time: the third element is e3 at x
    // 15000.
    CPO_QX* element =
        Element("e" + std::to_string(++placed), "DREHTUER", widthClass, {1000, 600, 2200}, {5000.0 * placed, 0, 0});
    element->AddString(ATTR_ARTICLE_NO, article, true);
    // Construction type "DT"; the body test shows that an empty one leaves the element without a
    // body.
    element->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "DT");
    return element;
  }

  CPO_QX* Door(CPO_QX* element, const std::string& frontKind) {
    // The id ends in the element's child count before this door is placed, so successive doors get
    // distinct ids.
    CPO_QX* door = Component(TYPEID_JT_PAVISK_DREHTUERFRONT, element,
                             element->GetGUID() + "-d" + std::to_string(element->GetChildCount()));
    // An empty kind leaves the door without the attribute rather than with an empty value.
    if (!frontKind.empty()) door->AddString(ATTR_FRONT_KIND, frontKind, true);
    return door;
  }

  static std::string Feature(const CPO_QX* object, const char* name) {
    return object->FeatureExistsFeatureLocal(name) ? object->F_GS(name) : "<none>";
  }

  int placed = 0;
};

TEST_F(PaviskElement, TheFittingSuffixesFollowTheFrontKindsOfTheHingedDoors) {
  // In class 100 a single kind 100 gives _KOMBI_100, and a 50 on the first or second door gives _L
  // or _R. In class 150 the first door sets the left suffix and the next two the right one. For
  // example '', '', '50' gives only _KOMBI_100_50_R on the right, while '', '50' gives
  // _KOMBI_100_50_L there.
  const struct {
    const char* widthClass;
    std::vector<std::string> frontKinds;
    const char* suffix;
    const char* rightSuffix;
  } cases[] = {
      {"100", {"100"}, "_KOMBI_100", "<none>"},
      {"100", {"50", ""}, "_KOMBI_100_50_L", "<none>"},
      {"100", {"", "50"}, "_KOMBI_100_50_R", "<none>"},
      {"100", {"", "100"}, "<none>", "<none>"},
      {"150", {"50", "100"}, "_KOMBI_50", "_KOMBI_100"},
      {"150", {"50", "50", "50"}, "_KOMBI_50", "_KOMBI_100"},
      {"150", {"", "", "50"}, "<none>", "_KOMBI_100_50_R"},
      {"150", {"", "50"}, "<none>", "_KOMBI_100_50_L"},
      {"50", {"50"}, "_KOMBI_50", "<none>"},
      {"50", {""}, "<none>", "<none>"},
      // Fronts after the third do not count.
      {"100", {"", "", "", "50"}, "<none>", "<none>"},
  };
  for (const auto& c : cases) {
    CPO_QX* element = HingedElement(c.widthClass);
    std::string name = c.widthClass;
    for (const std::string& kind : c.frontKinds) {
      Door(element, kind);
      // Builds the trace label, e.g. "100 '50' ''" for the second case.
      name += " '" + kind + "'";
    }
    SCOPED_TRACE(name);
    // Suffixes of an earlier evaluation do not stay.
    element->F_SS(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S, "old");
    element->F_SS(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_150_R_S, "old");

    Evaluate(element);

    EXPECT_EQ(Feature(element, FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S), c.suffix);
    EXPECT_EQ(Feature(element, FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_150_R_S), c.rightSuffix);
  }
}

TEST_F(PaviskElement, SlidingDoorsGetTheirFrontsFromTheRuleOrOrderOnlyTheHandleStrip) {
  // Fronts made by the rule library: the element gets the run's carcass sequence, no handle strip of its own.
  CPO_QX* byRule = Element("rule", "SCHWEBETUER", "100");
  Evaluate(byRule);
  // Here the sequence is the width class 100 followed by '#'.
  EXPECT_EQ(byRule->F_GS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S), "100#");
  EXPECT_FALSE(byRule->ExistsLongLocal(ATTR_LONG_10649));
  EXPECT_EQ(Feature(byRule, FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S), "<none>");

  // Single-article fronts: the strip by width class and door system, of kind 0.
  CPO_QX* single = Element("single", "SCHWEBETUER", "100", {1000, 600, 2200}, {5000, 0, 0});
  // S1 matches the PV info constants for single sliding fronts and single articles.
  single->AddString(ATTR_ARTICLE_NO, "S1", true);
  Evaluate(single);
  EXPECT_FALSE(single->FeatureExistsFeatureLocal(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S));
  // The position joins model MG of the "Griffleiste" row with article GL100, the row for width
  // class 100 and door system T1, as "MG.GL100".
  EXPECT_EQ(KessaPositions(single), (std::set<KessaPosition>{{"74325.200", "MG.GL100", 1}}));
  EXPECT_EQ(KessaChild(single, "74325.200")->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  EXPECT_EQ(single->GetLongLocal(ATTR_LONG_10649, 0), 1);
  EXPECT_EQ(single->GetDoubleLocal(ATTR_DOUBLE_10793, -1), 0.0);

  // No strip for the unit's door system: no position.
  single->AddString(ATTR_TYPE_CODE_3, "T9", true);
  Evaluate(single);
  EXPECT_TRUE(KessaPositions(single).empty());
}

TEST_F(PaviskElement, ASlidingElementWithAFrontKindGetsTheCombinationSlidingFront) {
  // A front kind on a sliding element sets only the main suffix. The preset right suffix stays,
  // and part 100.601 takes the element's size.
  CPO_QX* element = Element("kombi", "SCHWEBETUER", "100");
  element->AddString(ATTR_FRONT_KIND, "spiegel", true);
  element->F_SS(FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_150_R_S, "kept");
  Evaluate(element);

  EXPECT_EQ(Feature(element, FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_S), "_SCHWEBER_KOMBI_100");
  EXPECT_EQ(Feature(element, FN_KESSA_SCHWEBETUER_FITTING_SUFFIX_150_R_S), "kept");
  EXPECT_EQ(Graphic(element, "100.601"), "Kombifront_Schweber_T1");
  EXPECT_EQ(KessaChild(element, "100.601")->GetDim(), element->GetDim());
}

TEST_F(PaviskElement, TheBodyIsNamedByTheArticleAndTheMirroredDivision) {
  const struct {
    const char* article;
    const char* construction;
    long mirroredByUser;
    bool divisionKey;
    const char* body;
  } cases[] = {
      {"E100", "DT", 0, false, "E100"},         {"E100", "DT", 1, false, "E100"}, {"SP1", "DT", 0, true, "SP1"},
      {"SP1", "DT", 1, true, "SP1_GESPIEGELT"}, {"SP1", "", 1, true, "<none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " '" + c.construction + "' " + std::to_string(c.mirroredByUser));
    CPO_QX* element = HingedElement("100", c.article);
    element->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.construction);
    // The user's value is written first and the key added after it, so the evaluation decides
    // whether the key stays. Only SP1, which has the mirrored-division constant, keeps it.
    element->AddLong(KEY_MIRRORED_DIVISION, c.mirroredByUser, true);
    element->AddKey(KEY_MIRRORED_DIVISION);

    Evaluate(element);

    EXPECT_EQ(element->IfIsKey(KEY_MIRRORED_DIVISION), c.divisionKey);
    bool cuboid = false;
    // The pick cuboid "4002033" appears in exactly the cases that keep the key.
    for (const auto& polygon : element->RecordedPolygons()) cuboid |= polygon.key == "4002033";
    EXPECT_EQ(cuboid, c.divisionKey);
    // SP1 mirrored by the user gives SP1_GESPIEGELT; without a construction type, no body 100.600
    // is made.
    EXPECT_EQ(Graphic(element, "100.600"), c.body);
    // An element without body is evaluated to the end.
    EXPECT_TRUE(element->FeatureExistsFeatureLocal(FN_KESSA_KOMBI_SK_GRIFFSUFFIX_S));
  }
}

TEST_F(PaviskElement, SurplusShelvesInANotchedNarrowedOrShallowerElementAreCustomMade) {
  // The surplus is actual minus target shelves: 3 and 1 give 2, 4 and 1 give 3, and 1 and 1 give
  // none even with notch, width and depth. A notch feature adds "12.3", a maximum width above the
  // element's 1000 adds "80.0", and a maximum depth above 600 adds "85.0". All of these use model
  // A0010, or B0020 for CM.
  const struct {
    const char* name;
    long actual;
    long target;
    const char* notch;
    double maxWidth;
    double maxDepth;
    const char* article;
    std::set<KessaPosition> positions;
  } cases[] = {
      {"notched and shallower",
       3,
       1,
       FN_KESSA_AUSKLINKUNG_DX_RECHTS_D,
       0,
       650,
       "E100",
       {{"12.3", "A0010.9P36", 2}, {"85.0", "A0010.9P36", 2}}},
      {"notched at the corner", 2, 1, FN_KESSA_AUSKLINKUNG_DY_ECK_D, 0, 600, "E100", {{"12.3", "A0010.9P36", 1}}},
      {"full width and depth", 3, 1, nullptr, 1000, 600, "E100", {}},
      {"narrowed", 3, 1, nullptr, 1200, 600, "E100", {{"80.0", "A0010.9P36", 2}}},
      {"narrowed and shallower",
       4,
       1,
       nullptr,
       1200,
       650,
       "E100",
       {{"80.0", "A0010.9P36", 3}, {"85.0", "A0010.9P36", 3}}},
      {"no surplus", 1, 1, FN_KESSA_AUSKLINKUNG_DX_LINKS_D, 1200, 650, "E100", {}},
      {"the program's custom model", 3, 1, nullptr, 1200, 600, "CM", {{"80.0", "B0020.9P36", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* element = HingedElement("100", c.article);
    element->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, c.actual);
    element->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, c.target);
    // A 20 mm notch on the named side; the cases without notch pass nullptr.
    if (c.notch != nullptr) element->F_SD(c.notch, 20.0);
    element->AddDouble(ATTR_DIM_X_MAX, c.maxWidth, true);
    element->AddDouble(ATTR_DIM_Y_MAX, c.maxDepth, true);

    Evaluate(element);

    EXPECT_EQ(KessaPositions(element), c.positions);
    if (const CPO_QX* notch = KessaChild(element, "12.3")) {
      EXPECT_EQ(notch->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
      // The notch part's depth is the surplus depth: 650 − 600 = 50, or 0 at a maximum depth of
      // 600.
      EXPECT_EQ(notch->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), c.maxDepth - 600);
      EXPECT_EQ(notch->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 0.0);
      EXPECT_EQ(notch->GetLongLocalTemp(ATTR_POS_KIND, -1), 1);
    }
    for (const char* pair : {"80.0", "85.0"}) {
      if (const CPO_QX* position = KessaChild(element, pair)) {
        EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 1);
        // Width and depth custom makes are kind 1 as well, but carry no X size.
        EXPECT_FALSE(position->TempDoubles().count(ATTR_POS_DIM_X));
      }
    }
  }
}

TEST_F(PaviskElement, MissingSurchargeShelvesGiveTheShelfSurchargeCodeOutsideGroups) {
  // Parent for the grouped case; an element under it gets code 0 even though a shelf is missing.
  CPO_QX* group = scene.Place(CLASS_30012, "_global", nullptr, {}, {20000, 0, 0});
  // 2 wanted and 1 present give 101, and 3 and 1 give 102. Enough or more shelves, or a group
  // parent, give 0 and overwrite the preset 7.
  const struct {
    long target;
    long actual;
    bool inGroup;
    long code;
  } cases[] = {{2, 1, false, 101}, {3, 1, false, 102}, {1, 1, false, 0}, {1, 3, false, 0}, {2, 1, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + "/" + std::to_string(c.actual) + (c.inGroup ? " in a group" : ""));
    CPO_QX* element =
        c.inGroup ? Element("grouped", "DREHTUER", "100", {1000, 600, 2200}, {}, "PV", group) : HingedElement("100");
    element->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, c.target);
    element->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, c.actual);
    element->AddLong(ATTR_SHELF_SURCHARGE_CODE, 7, true);

    Evaluate(element);

    EXPECT_EQ(element->GetLongLocal(ATTR_SHELF_SURCHARGE_CODE, 0), c.code);
  }
}

TEST_F(PaviskElement, ModelAndArticleNumberAndTheCrownSurcharge) {
  // The complete number is model, ".", article: role G takes A100 and role A takes A101 from the
  // E100 rows. Carcass eiche has no model row. That gives ".A100" and drops the crown position
  // KR1.KAP, which is built from the crown row for K1 and the surcharge KAP.
  const struct {
    const char* name;
    const char* carcass;
    const char* role;
    const char* crownType;
    const char* model;
    const char* complete;
    std::set<KessaPosition> positions;
  } cases[] = {
      {"base element with crown", "weiss", "G", "K1", "M10", "M10.A100", {{"743535.553", "KR1.KAP", 1}}},
      {"attachment element", "weiss", "A", "", "M10", "M10.A101", {}},
      {"no model: no crown surcharge", "eiche", "G", "K1", "", ".A100", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* element = HingedElement("100");
    element->AddString(PaviskFinishKey(kCarcass), c.carcass, true);
    element->AddString(ATTR_GA_ROLE, c.role, true);
    element->AddString(PaviskFinishKey(kCrownType), c.crownType, true);

    Evaluate(element);

    EXPECT_EQ(element->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(Feature(element, FN_KESSA_SCHRANKREIHE_MODNR_S), c.model);
    // Position category and the two offsets are the same in every case.
    EXPECT_EQ(element->GetStringLocal(ATTR_POSITION_CATEGORY, ""), "E100");
    EXPECT_EQ(element->GetDoubleLocal(ATTR_OFFSET_10756, 0), -15.0);
    EXPECT_EQ(element->GetDoubleLocal(ATTR_OFFSET_10757, 0), -65.0);
    EXPECT_EQ(KessaPositions(element), c.positions);
  }
}

TEST_F(PaviskElement, ACornerElementGetsDistancePartsTowardsSlidingDoorElements) {
  // Elements are 1000 wide and 600 deep. A neighbour at x −1060 ends 60 mm left of the corner, and
  // one at −1120 ends 120 mm left of it. One at y −660 ends 60 mm in front, and at x 500 it lies
  // before the right part. Only sliding-door neighbours at 60 mm give a distance part.
  const struct {
    const char* name;
    const char* doors;
    QxPoint neighbourPos;
    const char* left;
    const char* right;
  } cases[] = {
      {"sliding doors 60 mm to the left", "SCHWEBETUER", {-1060, 0, 0}, "Distanz_Eck_Links", "<none>"},
      {"hinged doors 60 mm to the left", "DREHTUER", {-1060, 0, 0}, "<none>", "<none>"},
      {"sliding doors 120 mm to the left", "SCHWEBETUER", {-1120, 0, 0}, "<none>", "<none>"},
      {"sliding doors 60 mm in front of the right part", "SCHWEBETUER", {500, -660, 0}, "<none>", "Distanz_Eck_Rechts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 20000 mm between cases keeps each corner and its neighbour away from those of earlier cases.
    const QxPoint origin{20000.0 * ++placed, 0, 0};
    CPO_QX* corner = Element("corner" + std::to_string(placed), "DREHTUER", "ECK", {1000, 600, 2200}, origin);
    Element("beside" + std::to_string(placed), c.doors, "100", {1000, 600, 2200},
            {origin.x + c.neighbourPos.x, c.neighbourPos.y, 0});

    Evaluate(corner);

    EXPECT_EQ(Graphic(corner, "150.1"), c.left);
    EXPECT_EQ(Graphic(corner, "150.2"), c.right);
  }
}

TEST_F(PaviskElement, TheBaseElementCheckAndTheHandleSuffix) {
  // Role G with NG gets red box "ga_nicht_g" and no handle suffix. Role A with the same article,
  // or G with E100, gets "_GRIFF" in place of the preset "old".
  const struct {
    const char* role;
    const char* article;
    const char* combinationFront;
    std::vector<std::string> redBoxes;
    const char* handleSuffix;
  } cases[] = {
      {"G", "NG", "spiegel", {"ga_nicht_g"}, "<none>"},
      {"A", "NG", "holz", {}, "_GRIFF"},
      {"G", "E100", "", {}, "_GRIFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.role) + " " + c.article + " '" + c.combinationFront + "'");
    CPO_QX* element = HingedElement("100", c.article);
    element->AddString(ATTR_GA_ROLE, c.role, true);
    element->AddString(PaviskFinishKey(kCombinationFront), c.combinationFront, true);
    element->F_SS(FN_KESSA_KOMBI_SK_GRIFFSUFFIX_S, "old");

    Evaluate(element);

    EXPECT_EQ(element->RedBoxes(), c.redBoxes);
    EXPECT_EQ(Feature(element, FN_KESSA_KOMBI_SK_GRIFFSUFFIX_S), c.handleSuffix);
  }
}

TEST_F(PaviskElement, ARefusedChildEndsTheEvaluationWithoutTheChildren) {
  // Refusing the body, the combination sliding front or the notch part leaves no complete article
  // number, but refusing the width part leaves one. Every refusal ends the run without handle
  // suffix, without running the door and without diagnostics.
  const struct {
    const char* name;
    const char* doors;
    KessaChildId refused;
    bool articleNumber;
  } cases[] = {
      {"body", "DREHTUER", CHILD_PART_100_600, false},
      {"combination sliding front", "SCHWEBETUER", CHILD_PART_100_601, false},
      {"notch custom make", "DREHTUER", CHILD_POS_12_3, false},
      {"width custom make", "DREHTUER", CHILD_POS_80, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* element = HingedElement("100");
    element->AddString(ATTR_TYPE_CODE_1, c.doors, true);
    // "spiegel" only for sliding doors, so that the combination sliding front 100.601 is asked
    // for.
    element->AddString(ATTR_FRONT_KIND, c.doors == std::string("SCHWEBETUER") ? "spiegel" : "", true);
    // Two surplus shelves in a notched, narrowed element.
    element->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 3);
    element->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 1);
    element->F_SD(FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, 20.0);
    element->AddDouble(ATTR_DIM_X_MAX, 1200, true);
    const CPO_QX* door = Door(element, "");
    scene.faults().RefuseChild(element, c.refused.main, c.refused.sub);

    Evaluate(element);

    EXPECT_EQ(element->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO), c.articleNumber);
    EXPECT_FALSE(element->FeatureExistsFeatureLocal(FN_KESSA_KOMBI_SK_GRIFFSUFFIX_S));
    const std::vector<std::string> runs = CallsNamed("CPO_JT::Run");
    EXPECT_EQ(std::count(runs.begin(), runs.end(), door->GetGUID()), 0);
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}

TEST_F(PaviskElement, AnErrorIsReportedWithTheElementsFrameNumbersAndEndsTheEvaluation) {
  CPO_QX* element = HingedElement("100");
  const CPO_QX* door = Door(element, "");
  // The hook makes the host call LinkFittingWithBG throw, and the evaluation reports this as one
  // diagnostic.
  QxHostAnswers::Get().SetHook("LinkFittingWithBG", [](CPO_QX*) { throw QxHostError("injected"); });

  Evaluate(element);

  // The diagnostic names the element's Run with its frame numbers, and the door is not run after
  // the error.
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  const QxDiagnostic& diagnostic = scene.recorder().Diagnostics()[0];
  EXPECT_EQ(diagnostic.line, 17);
  EXPECT_EQ(diagnostic.handler, 542);
  EXPECT_EQ(diagnostic.method, "C_KESSA_PAVISK_GA_ANBAUSCHRANK::Run");
  const std::vector<std::string> runs = CallsNamed("CPO_JT::Run");
  EXPECT_EQ(std::count(runs.begin(), runs.end(), door->GetGUID()), 0);
}

}  // namespace
