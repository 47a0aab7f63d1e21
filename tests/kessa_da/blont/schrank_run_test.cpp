// The BLONT hinged-door cabinet's evaluation: the hinge side in effect and its order text, the fixed finishes and the
// finish overrides of the article, the optional crown end, the children the host refuses and the texture shift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// The _global texts supply the hinge order text: AnschlagTxt is the label and R and L the side
// words.
const BlontRows kRows = {
    {"_global",
     {{"texte", "kessa-global~AnschlagTxt~de~Anschlag\nkessa-global~R~de~rechts\nkessa-global~L~de~links\n"}}},
    {"BL",
     {{"-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_S~AUSFUEHRUNG_SEQUENZ_FIX~S2~4800001#x#4800002#y\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~AUSFUEHRUNG_SEQUENZ_FIX~S3~4800001#x#4800002#y#4800003\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~AUSFUEHRUNG_SEQUENZ_FIX~S4~abc#q#0#r#-5#s\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~AUSFUEHRUNG_UEBERSCHREIBUNG_KORPUS~S2~0\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~AUSFUEHRUNG_UEBERSCHREIBUNG_FRONT~S2~530\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~AUSFUEHRUNG_UEBERSCHREIBUNG_GRIFF~S2~-1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~KRANZABSCHLUSS_OPTONAL~~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KRANZABSCHLUSS_OPTONAL_BG_SUFFIX~S2~_B\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~KRANZABSCHLUSS_OPTONAL_DY_OFFSET~~25\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~KRANZABSCHLUSS_OPTONAL_DZ_OFFSET~~40\n"}}},
};

class BlontCabinetRun : public BlontCabinetScene {
 protected:
  BlontCabinetRun() : BlontCabinetScene(kRows) {}

  static std::string Local(const CPO_QX* object, long id) { return object->GetStringLocal(id, "<none>"); }

  // The texture map origin the part was given; empty when none.
  static std::vector<double> MapOrigin(const CPO_QX* part) {
    for (const QxAnimationStep& step : part->AnimationSteps()) {
      if (step.call == "SetMapMoveOrgin") return step.args;
    }
    return {};
  }
};

TEST_F(BlontCabinetRun, TheHingeSideInEffectFollowsTheAlignMode) {
  const struct {
    const char* chosen;  // 10503, "" for none
    long alignMode;
    const char* saved;      // 10529 after the run
    const char* inEffect;   // 4001219 after the run
    std::size_t changes;    // hinge changes asked of the host
    const char* orderText;  // "" for none
  } cases[] = {
      {"", 0, "<none>", "<none>", 0, ""},
      {"L", 20, "<none>", "L", 0, "Anschlag: "},
      {"R", 0, "R", "R", 1, "Anschlag: rechts"},
      {"R", -1, "<none>", "<none>", 0, "Anschlag: "},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + " mode " + std::to_string(c.alignMode));
    CPO_QX* cabinet = Cabinet("c" + std::to_string(++n), "BL", {1000, 600, 2200}, {3000.0 * n, 0, 0});
    if (*c.chosen != '\0') cabinet->AddString(ATTR_HINGE_SIDE, c.chosen, true);
    cabinet->AddLong(ATTR_ALIGN_MODE, c.alignMode, true);
    Evaluate(cabinet);
    EXPECT_EQ(Local(cabinet, ATTR_HINGE_SIDE_SAVED), c.saved);
    EXPECT_EQ(Local(cabinet, ATTR_HINGE_SIDE_IN_EFFECT), c.inEffect);
    const auto changes = scene.recorder().CallsNamed("FrontAnschlagWechselEinzelFront");
    ASSERT_EQ(changes.size(), c.changes);
    if (c.changes == 1) {
      EXPECT_EQ(changes[0].args, (std::vector<std::string>{cabinet->GetGUID(), "1"}));
    }
    const std::vector<std::string> texts = cabinet->AdditionalTexts();
    EXPECT_EQ(texts, *c.orderText == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.orderText});
  }
}

// Each AUSFUEHRUNG_SEQUENZ_FIX row is a #-separated list of attribute id and finish pairs written
// onto the cabinet.
TEST_F(BlontCabinetRun, FixedFinishesWriteCompletePairsOfRealAttributes) {
  const struct {
    const char* article;
    const char* first;
    const char* second;
  } cases[] = {
      {"S2", "x", "y"},
      {"S3", "x", "y"},  // the odd fifth element has no finish and is passed over
      {"S4", "<none>", "<none>"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* cabinet = Cabinet("c" + std::to_string(++n), "BL", {1000, 600, 2200}, {3000.0 * n, 0, 0});
    cabinet->AddString(ATTR_ARTICLE_NO, c.article, true);
    Evaluate(cabinet);
    EXPECT_EQ(Local(cabinet, 4800001), c.first);
    EXPECT_EQ(Local(cabinet, 4800002), c.second);
    EXPECT_FALSE(cabinet->ExistsStringLocal(4800003));
    EXPECT_FALSE(cabinet->ExistsStringLocal(0));
    EXPECT_EQ(Graphic(cabinet, "10.0"), c.article) << "without a construction type the body is named by the article";
  }
}

// BL's override rows give 0 for the corpus, 530 for the front and -1 for the handle, so only the
// front takes the override source finish.
TEST_F(BlontCabinetRun, OnlyPositiveOverridesReplaceTheirFinish) {
  CPO_QX* cabinet = Cabinet("c1", "BL");
  cabinet->AddString(BlontFinishKey(kOverrideSource), "nussbaum", true);
  Evaluate(cabinet);
  EXPECT_EQ(Local(cabinet, BlontFinishKey(kFront)), "nussbaum");
  EXPECT_EQ(Local(cabinet, BlontFinishKey(kCorpus)), "weiss");
  EXPECT_EQ(Local(cabinet, BlontFinishKey(kHandle)), "chrom");
  // The handle material feature follows the kept handle finish.
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_GRIFFMATERIAL_S), "chrom");
}

TEST_F(BlontCabinetRun, TheCrownEndStandsOnlyWithNothingOnTop) {
  CPO_QX* free = Cabinet("free", "BL");
  CPO_QX* covered = Cabinet("covered", "BL", {1000, 600, 2200}, {3000, 0, 0});
  // The top cabinet sits on covered at the same x and z 2200, directly on its top, and covers it.
  Cabinet("top", "BL", {1000, 600, 400}, {3000, 0, 2200});
  covered->AddDouble(ATTR_DOUBLE_10561, 7, true);
  covered->AddDouble(ATTR_DOUBLE_10562, 8, true);
  // Evaluates the whole scene, so all three cabinets see each other.
  scene.mc().Evaluate();

  EXPECT_EQ(Graphic(free, "1453.235345"), "KRANZABSCHLUSS_B");
  // The offset rows 25 and 40 overwrite the two doubles on the free cabinet.
  EXPECT_EQ(free->GetDoubleLocal(ATTR_DOUBLE_10561, -1), 25);
  EXPECT_EQ(free->GetDoubleLocal(ATTR_DOUBLE_10562, -1), 40);
  const auto& outline = dynamic_cast<CPO_MASTERPO*>(free)->GetPrintPolyline().Vertices();
  ASSERT_EQ(outline.size(), 2u);
  // The crown end widens the outline by DY 25 toward the front (y -25) and raises it by DZ 40,
  // 2200 + 40 = 2240.
  EXPECT_EQ(outline[0].point, (QxPoint{0, -25, 0}));
  EXPECT_EQ(outline[1].point, (QxPoint{1000, 600, 2240}));

  EXPECT_EQ(KessaChild(covered, "1453.235345"), nullptr);
  // The covered cabinet gets no crown end and keeps the values set before the run and its bare
  // height.
  EXPECT_EQ(covered->GetDoubleLocal(ATTR_DOUBLE_10561, -1), 7);
  EXPECT_EQ(covered->GetDoubleLocal(ATTR_DOUBLE_10562, -1), 8);
  const auto& kept = dynamic_cast<CPO_MASTERPO*>(covered)->GetPrintPolyline().Vertices();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].point, (QxPoint{1000, 600, 2200}));
}

TEST_F(BlontCabinetRun, ARefusedBodyOrOuterObjectEndsTheRunARefusedCrownEndDoesNot) {
  const struct {
    const char* refused;
    long main;
    long sub;
    // Covers both the complete article number and the texture shift given to a texture part.
    bool completed;  // the numbers written and the texture shifted
  } cases[] = {
      {"body", 10, 0, false},
      {"outer left", 160, 0, false},
      {"outer right", 160, 1, false},
      {"crown end", 1453, 235345, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    CPO_QX* cabinet = Cabinet("c" + std::to_string(++n), "BL", {1000, 600, 2200}, {3000.0 * n, 0, 0});
    // A child texture part shows whether the run reached the texture shift step.
    CPO_QX* part = scene.Place(CLASS_GEOMETRY_PART, "_global", cabinet, {100, 100, 100});
    part->AddKey(KEY_TEXTURE_PART);
    scene.faults().RefuseChild(cabinet, c.main, c.sub);
    Evaluate(cabinet);
    EXPECT_EQ(cabinet->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO), c.completed);
    EXPECT_EQ(part->ExistsDoubleLocal(ATTR_TEXTURE_SHIFT), c.completed);
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}

TEST_F(BlontCabinetRun, ATexturePartKeepsItsShiftAndGetsItsOrigin) {
  CPO_QX* cabinet = Cabinet("c1", "BL");
  CPO_QX* given = scene.Place(CLASS_GEOMETRY_PART, "_global", cabinet, {100, 100, 100});
  given->AddKey(KEY_TEXTURE_PART);
  given->AddDouble(ATTR_TEXTURE_SHIFT, 0.37, true);
  CPO_QX* fresh = scene.Place(CLASS_GEOMETRY_PART, "_global", cabinet, {100, 100, 100});
  fresh->AddKey(KEY_TEXTURE_PART);
  Evaluate(cabinet);

  EXPECT_EQ(given->GetDoubleLocal(ATTR_TEXTURE_SHIFT, -1), 0.37);
  // Given shift 0.37 on a 1000 x 600 x 2200 cabinet gives origin 370, 0, 814: the shift times
  // width and height, with depth always 0.
  EXPECT_EQ(MapOrigin(given), (std::vector<double>{0.37 * 1000, 0, 0.37 * 2200}));
  ASSERT_TRUE(fresh->ExistsDoubleLocal(ATTR_TEXTURE_SHIFT));
  const double drawn = fresh->GetDoubleLocal(ATTR_TEXTURE_SHIFT, -1);
  EXPECT_GE(drawn, 0.0);
  EXPECT_LE(drawn, 0.99);
  // The drawn shift is a whole number of hundredths between 0 and 0.99.
  EXPECT_DOUBLE_EQ(drawn * 100, static_cast<double>(static_cast<long>(drawn * 100 + 0.5)));
  EXPECT_EQ(MapOrigin(fresh), (std::vector<double>{drawn * 1000, 0, drawn * 2200}));

  Evaluate(cabinet);
  // A second run keeps the drawn value rather than drawing a new one.
  EXPECT_EQ(fresh->GetDoubleLocal(ATTR_TEXTURE_SHIFT, -1), drawn);
}

}  // namespace
