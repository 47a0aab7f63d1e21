// The GRELIND bed panel: its Run (pick polygons, numbers by the search types, the side parts, the order position and
// the print label) and its print (the label as a text in view 50, as an info point of kind 136 in view 10, the
// component print in every case).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CGraphicObject.h"

namespace {

// Finish attribute keys that the ausfuehrungen table maps from the numbers 580 and 581, which the
// ctp rows tie to PANEEL_KORPUS and PANEEL_ABSETZUNG. Setting them to weiss and eiche is what lets
// the q-modellnr row find model M1.
constexpr long kKorpusKey = 4100580;
constexpr long kAbsetzungKey = 4100581;

// Program GP: both search types "KORPUS_ABSETZUNG", model M1 for weiss with eiche; the panel article PX asks another
// article search type, the article PM another model search type.
const std::map<std::string, KessaTables> kData = {
    {"GP",
     {{"GP-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PANEEL_KORPUS~~580\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PANEEL_ABSETZUNG~~581\n"
       "PX~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
       "PM~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"},
      {"GP-ausfuehrungen", "580~4100580\n581~4100581\n"},
      {"GP-q-modellnr", "M1~weiss~eiche\n"}}},
};

// Each test gets a fresh scene and a freshly loaded copy of kData. The constructor body runs after
// both members are built, so the library is registered on the scene's host before any panel is
// placed.
class BedPanelGrelind : public ::testing::Test {
 protected:
  BedPanelGrelind() { RegisterKessaLibrary(scene.mc()); }

  // Places a panel 1600 x 40 x 500 at {200, 100, 450} with the weiss and eiche finishes. The panel
  // code under ATTR_4001206 becomes the part of the numbers after the dot and the stem of the side
  // graphics: "P7" gives P7_L and P7_R.
  CPO_QX* Panel(const std::string& article, const std::string& code = "P7") {
    CPO_QX* panel = scene.Place(TYPEID_GRELIND_BETTPANEEL, "kessa", nullptr, {1600, 40, 500}, {200, 100, 450});
    panel->AddString(ATTR_PROGRAM_CODE, "GP", true);
    panel->AddString(ATTR_ARTICLE_NO, article, true);
    panel->AddString(ATTR_4001206, code, true);
    panel->AddString(kKorpusKey, "weiss", true);
    panel->AddString(kAbsetzungKey, "eiche", true);
    return panel;
  }

  // A panel carrying a print label, as its Run leaves it.
  CPO_QX* LabelledPanel(const std::string& text, long off = 0) {
    CPO_QX* panel = scene.Place(TYPEID_GRELIND_BETTPANEEL, "kessa", nullptr, {1600, 40, 500}, {200, 100, 450});
    panel->AddString(ATTR_PRINT_LABEL_TEXT, text, true);
    panel->AddDouble(ATTR_PRINT_LABEL_DX, 5.0, true);
    panel->AddDouble(ATTR_PRINT_LABEL_DZ, 20.0, true);
    if (off != 0) panel->AddLong(ATTR_PRINT_LABEL_OFF, off, true);
    return panel;
  }

  // The print's return value together with every primitive the print put into the view data.
  struct Printed {
    long result;
    std::vector<QxGraphicPrimitive> drawn;
  };

  // The panel's world matrix is passed as a 4x4 array, so the primitives come back carrying the
  // panel's placement.
  Printed Print(CPO_QX* panel, long view) {
    CQxExportViewData data;
    data.viewType = view;
    double matrix[4][4];
    panel->GetWorldMatrix().CopyTo(matrix);
    const long result = panel->EvaluateData4Print(&data, matrix);
    return {result, data.graphics.Items()};
  }

  // Counts recorded component prints since the last recorder reset, or since the fixture was built
  // when there was no reset.
  std::size_t ComponentPrints() { return scene.recorder().CallsNamed("CPO_JT::EvaluateData4Print").size(); }

  QxTestScene scene;
  KessaTestData data{kData};
};

// The position takes the model and the article part only where both search types are
// KORPUS_ABSETZUNG and a model row fits. The label drops only the model. For example PX asks
// article search type KORPUS, so the position reads "M1." while the label still reads "M1.P7".
TEST_F(BedPanelGrelind, TheNumbersNameThePositionAndTheLabel) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* setOff;
    const char* position;
    const char* label;
  } cases[] = {
      {"P", "eiche", "M1.P7", "M1.P7"},
      {"PX", "eiche", "M1.", "M1.P7"},  // another article search type: the label still names the panel code
      {"PM", "eiche", ".P7", ".P7"},    // another model search type
      {"P", "nuss", ".P7", ".P7"},      // no model number for the finishes
  };
  for (const auto& c : cases) {
    CPO_QX* panel = Panel(c.article);
    // Replaces the eiche set-off that Panel gave, so the nuss case finds no q-modellnr row and the
    // model part stays empty.
    panel->AddString(kAbsetzungKey, c.setOff, true);
    // Cleared for each case so that the single SetPropertyKeysViaAusfBit call checked below
    // belongs to this case's Run.
    scene.recorder().Reset();
    scene.mc().HostRun(panel);
    const std::string id = std::string(c.article) + "/" + c.setOff;

    EXPECT_EQ(KessaChildGraphicName(panel, "20.11"), "P7_L") << id;
    EXPECT_EQ(KessaChildGraphicName(panel, "20.12"), "P7_R") << id;
    // Both side parts and the order position take the panel's full size and sit at its origin.
    for (const char* side : {"20.11", "20.12", "102.12131"}) {
      EXPECT_EQ(KessaChild(panel, side)->GetDim(), (QxPoint{1600, 40, 500})) << id << " " << side;
      EXPECT_EQ(KessaChild(panel, side)->GetPos(), (QxPoint{0, 0, 0})) << id << " " << side;
    }
    const CPO_QX* position = KessaChild(panel, "102.12131");
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.position) << id;
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1) << id;
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0) << id;
    // The position books no sizes of its own: all three stay 0 instead of the -1 default.
    for (const long size : {ATTR_POS_DIM_X, ATTR_POS_DIM_Y, ATTR_POS_DIM_Z}) {
      EXPECT_EQ(position->GetDoubleLocalTemp(size, -1.0), 0.0) << id << " " << size;
    }
    EXPECT_TRUE(position->IfIsKey(KEY_4002021)) << id;
    const std::vector<QxRecordedCall> keyed = scene.recorder().CallsNamed("SetPropertyKeysViaAusfBit");
    ASSERT_EQ(keyed.size(), 1u) << id;
    EXPECT_EQ(keyed[0].args.at(0), position->GetGUID()) << id;
    // The second argument is the position's number after its first dot. "M1.P7" gives "P7", "M1."
    // gives "" and ".P7" gives "P7".
    EXPECT_EQ(keyed[0].args.at(1), std::string(c.position).substr(std::string(c.position).find('.') + 1)) << id;

    EXPECT_EQ(panel->GetStringLocal(ATTR_PRINT_LABEL_TEXT, ""), c.label) << id;
    // The Run writes these offsets whatever was stored before, unlike the 5 and 20 that
    // LabelledPanel sets by hand.
    EXPECT_EQ(panel->GetDoubleLocal(ATTR_PRINT_LABEL_DX, 0.0), 100.0) << id;
    EXPECT_EQ(panel->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0.0), -200.0) << id;
    // Only the set of keys is compared, so repeated polygons under one key count once.
    std::set<std::string> polygons;
    for (const QxRecordedPolygon& polygon : panel->RecordedPolygons()) polygons.insert(polygon.key);
    EXPECT_EQ(polygons, (std::set<std::string>{"1", "4000226"})) << id;
  }
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(BedPanelGrelind, PartsAndPositionTheHostDoesNotGiveArePassedOver) {
  CPO_QX* panel = Panel("P");
  // Refuses the first side part and the order position. The run must carry on past both.
  for (const auto& [main, sub] : {std::pair{20L, 11L}, {102L, 12131L}}) scene.faults().RefuseChild(panel, main, sub);
  scene.mc().HostRun(panel);
  EXPECT_EQ(KessaChild(panel, "20.11"), nullptr);
  EXPECT_EQ(KessaChild(panel, "102.12131"), nullptr);
  // The remaining side part and the label are still produced. With no position there is nothing to
  // key, so SetPropertyKeysViaAusfBit is never called.
  EXPECT_EQ(KessaChildGraphicName(panel, "20.12"), "P7_R");
  EXPECT_EQ(panel->GetStringLocal(ATTR_PRINT_LABEL_TEXT, ""), "M1.P7");
  EXPECT_TRUE(scene.recorder().CallsNamed("SetPropertyKeysViaAusfBit").empty());
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(BedPanelGrelind, TheLabelPrintsAsTextInView50) {
  CPO_QX* panel = LabelledPanel("M1.P7");
  const Printed printed = Print(panel, VIEW_TYPE_50);
  EXPECT_EQ(printed.result, 0);
  ASSERT_EQ(printed.drawn.size(), 1u);
  const QxGraphicPrimitive& text = printed.drawn[0];
  EXPECT_EQ(text.kind, "text");
  EXPECT_EQ(text.text, "M1.P7");
  EXPECT_EQ(text.size, 4.0);
  // The first point lies at x 5 and z 120 with P1's y. P2 and P3 are moved by the same 5 in x and
  // 120 in z.
  const auto lifted = [](const QxPoint& p) { return QxPoint{p.x + 5, p.y, p.z + 120}; };
  const QxPoint a{5, panel->GetP1().y, 120};
  EXPECT_EQ(text.points, (std::vector<QxPoint>{a, lifted(panel->GetP2()), lifted(panel->GetP3())}));
  EXPECT_EQ(text.styleName, "CONTINUOUS01");
  EXPECT_EQ(text.property, 2.0);
  ASSERT_TRUE(text.matrix.has_value());
  // The text's matrix carries the panel's placement: the origin maps to the panel position {200,
  // 100, 450}.
  EXPECT_EQ(text.matrix->Apply({0, 0, 0}), (QxPoint{200, 100, 450}));
  // The label is drawn in addition to the component print, which still runs exactly once.
  EXPECT_EQ(ComponentPrints(), 1u);
}

TEST_F(BedPanelGrelind, TheLabelMarksAnInfoPointInView10) {
  CPO_QX* panel = LabelledPanel("M1.P7");
  const Printed printed = Print(panel, VIEW_TYPE_10);
  ASSERT_EQ(printed.drawn.size(), 1u);
  const QxGraphicPrimitive& point = printed.drawn[0];
  EXPECT_EQ(point.kind, "infopoint");
  EXPECT_EQ(point.infoKind, 136);
  EXPECT_EQ(point.text, "");
  // The info point spans P1 to P6 and carries no text. Only its kind, 136, marks it.
  EXPECT_EQ(point.points, (std::vector<QxPoint>{panel->GetP1(), panel->GetP6()}));
  ASSERT_TRUE(point.matrix.has_value());
  EXPECT_EQ(point.matrix->Apply({0, 0, 0}), (QxPoint{200, 100, 450}));
  EXPECT_EQ(ComponentPrints(), 1u);
}

TEST_F(BedPanelGrelind, WithoutALabelOnlyTheComponentPrint) {
  // Off 1 hides the label in both label views, and an empty text draws nothing. View 20 draws no
  // label even with text and off 0.
  const struct {
    long view;
    const char* text;
    long off;
  } cases[] = {
      {VIEW_TYPE_50, "M1.P7", 1}, {VIEW_TYPE_50, "", 0}, {VIEW_TYPE_10, "M1.P7", 1},
      {VIEW_TYPE_10, "", 0},      {20, "M1.P7", 0},
  };
  for (const auto& c : cases) {
    // Reset for each case, so the count of 1 means one component print per Print call.
    scene.recorder().Reset();
    const Printed printed = Print(LabelledPanel(c.text, c.off), c.view);
    EXPECT_EQ(printed.result, 0) << c.view << " " << c.text << " " << c.off;
    EXPECT_TRUE(printed.drawn.empty()) << c.view << " " << c.text << " " << c.off;
    EXPECT_EQ(ComponentPrints(), 1u) << c.view << " " << c.text << " " << c.off;
  }
}

TEST_F(BedPanelGrelind, AnErrorInThePrintIsHandedToTheHost) {
  // Makes the component print raise. The panel's print must catch it, report it and still return
  // 0.
  scene.faults().RaiseIn("CPO_JT::EvaluateData4Print");
  const Printed printed = Print(LabelledPanel("M1.P7"), VIEW_TYPE_10);
  EXPECT_EQ(printed.result, 0);
  // The info point is drawn before the component print, so it survives the failure.
  EXPECT_EQ(printed.drawn.size(), 1u) << "what was drawn before the error stays";
  const auto& diagnostics = scene.recorder().Diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  // The single diagnostic names the panel's print method together with the line and handler values
  // the catch reports.
  EXPECT_EQ(diagnostics[0].line, 135);
  EXPECT_EQ(diagnostics[0].handler, 185);
  EXPECT_EQ(diagnostics[0].method, "C_KESSA_GRELIND_BETTPANEEL::EvaluateData4Print");
}

}  // namespace
