// The end panel, the clip-on and headboard cushions and the desk top unit: the end panel's full-depth panel and thin
// side graphics, the cushions' article and model searches, the headboard's own model prefix, and the desk top's
// article from its assembly data with its two pick boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KessaPropertyScene.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// Program "PB1": the bed and add-on finishes, one search-type tag per article of the option (scoped by the
// option's article number), the article and model queries, and the desk top's assembly article. "PD1" has no
// finish key for 513.
std::map<std::string, KessaTables> BedPrograms() {
  return {{"PB1",
           {{"PB1-ctp",
             "*~CTP_KESSA_MASSKONSTANTE_D~SEITE_DX~~19\n"
             "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KORPUS~~500\n"
             "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_ABSETZUNG~~508\n"
             "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~AUFSTECKPOLSTER~~514\n"
             "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~500\n"
             "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_ABSETZUNG~~508\n"
             "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFFTYP~~503\n"
             "K~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
             "N~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~NEUTRAL\n"
             "L~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~Korpus\n"
             "G~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONTTYP_GRIFF\n"
             "G~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONTTYP_GRIFF\n"
             "Q~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG_GRIFF\n"
             "Q~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~KT3~ANDERS\n"},
            {"PB1-ausfuehrungen", "500~6100500\n503~6100503\n508~6100508\n511~6100511\n513~6100513\n514~6100514\n"},
            {"PB1-proginfo", "FN_KESSA_ZUBEH_MODNR_S~PZ\n"},
            {"PB1-q-artnr", "AK1~AP1~stoffgrau\nAN1~AP1~BETT140\n"},
            {"PB1-q-modellnr", "HM1~eiche~weiss~griff1\nBM1~eiche~weiss\nDM2~buche~chrom\nDM1~buche\n"},
            {"PB1-ap", "AK1~QX_AUSFBIT~514\n"},
            {"PB1-bgap", "4000200~4001196~SA120\n"}}},
          {"PD1",
           {{"PD1-ausfuehrungen", "511~6100511\n"},
            {"PD1-q-modellnr", "DM1~buche\n"},
            {"PD1-bgap", "4000200~4001196~SA120\n"}}}};
}

class BedDeskOptions : public KessaPropertyTest {
 protected:
  BedDeskOptions() : KessaPropertyTest(BedPrograms()) {}

  // A bed of program PB1 in finishes carcass "eiche", step "weiss", cushion "stoffgrau", handle "griff1", desk
  // finishes "buche" and "chrom".
  CPO_QX* Bed(const std::string& program = "PB1") {
    CPO_QX* bed = Place(TYPEID_SCHRANK, {1400, 2000, 900});
    bed->AddString(ATTR_PROGRAM_CODE, program, true);
    bed->AddString(ATTR_ARTICLE_NO, "BETT140", true);
    for (const auto& [key, finish] : std::vector<std::pair<long, std::string>>{{6100500, "eiche"},
                                                                               {6100508, "weiss"},
                                                                               {6100514, "stoffgrau"},
                                                                               {6100503, "griff1"},
                                                                               {6100511, "buche"},
                                                                               {6100513, "chrom"}}) {
      bed->AddString(key, finish, true);
    }
    return bed;
  }

  // An option whose article number selects its search-type tags.
  CPO_QX* Option(long type, CPO_QX* bed, const std::string& tags, const std::string& choice) {
    CPO_QX* option = PlaceOption(type, bed, choice, {1400, 100, 600});
    if (!tags.empty()) option->AddString(ATTR_ARTICLE_NO, tags, true);
    return option;
  }

  // A cabinet 600 deep of program PB1 with a side part named by its graphic name, and an end panel on that side.
  CPO_QX* EndPanel(const std::string& side, double depth, const std::string& formType = "") {
    CPO_QX* cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000});
    cabinet->AddString(ATTR_PROGRAM_CODE, "PB1", true);
    if (!formType.empty()) cabinet->F_SS(QX_CFT, formType);
    CPO_QX* sidePart = scene.Place(CLASS_GEOMETRY_PART, "_global", cabinet, {19, 600, 2000});
    sidePart->AddString(ATTR_GRAPHIC_NAME_1001, side, true);
    CPO_QX* panel = Place(TYPEID_EIGENSCH_ABSCHLUSSWANGE, {20, 500, 2000}, sidePart);
    panel->AddString(ATTR_PROGRAM_CODE, "PB1", true);
    if (depth != 0) panel->AddDouble(ATTR_DOUBLE_4001003, depth, true);
    return panel;
  }
};

TEST_F(BedDeskOptions, EndPanelDrawsTheFullDepthPanelBeyond436ElseTheThinSideGraphic) {
  const struct {
    const char* side;
    double depth;
    const char* formType;
    const char* pair;
    const char* graphic;
    QxPoint dim;
    QxPoint pos;
  } cases[] = {
      {"seite_li", 436.5, "", "20.11", "abschlusswange", {20, 436.5, 2000}, {-19, 63.5, 0}},
      {"seite_re", 436.5, "", "20.11", "abschlusswange", {20, 436.5, 2000}, {19, 63.5, 0}},
      {"Seite_li", 500, "", "20.11", "abschlusswange", {20, 500, 2000}, {0, 0, 0}},
      {"seite_li", 500, "2", "20.11", "abschlusswange", {20, 500, 2000}, {-19, 0, 0}},
      {"seite_li", 436, "", "20.12", "seite_li_grafik", {16, 600, 2000}, {14, 140, 0}},
      {"seite_re", 0, "", "20.13", "seite_re_grafik", {16, 600, 2000}, {0, 140, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " " + std::to_string(c.depth));
    CPO_QX* panel = EndPanel(c.side, c.depth, c.formType);
    Run(panel);
    ASSERT_EQ(panel->GetChildCount(), 1);
    const CPO_QX* body = KessaChild(panel, c.pair);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.graphic);
    EXPECT_EQ(body->GetDim(), c.dim);
    EXPECT_EQ(body->GetPos(), c.pos);
    EXPECT_EQ(body->GetRot(), (QxPoint{}));
    EXPECT_EQ(panel->RecordedPolygons().size(), 1u);
  }
}

// The thin graphic only stands on cabinets without a form type and on a named side; the panel orders nothing.
TEST_F(BedDeskOptions, EndPanelDrawsNothingThinOnFormTypedCabinetsOrUnnamedSides) {
  const struct {
    const char* side;
    double depth;
    const char* formType;
  } cases[] = {{"seite_li", 0, "2"}, {"seite_re", 436, "1"}, {"mitte", 300, ""}, {"", 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " " + c.formType);
    CPO_QX* panel = EndPanel(c.side, c.depth, c.formType);
    Run(panel);
    EXPECT_EQ(panel->GetChildCount(), 0);
    EXPECT_EQ(LabelText(panel), "-");
  }
}

// The article rules compare the whole tag, case and all; the model rule needs its own tag. The position is kind 0
// without size and takes the finish keys of its article.
TEST_F(BedDeskOptions, ClipOnCushionFindsArticleAndModelByTheSearchTypes) {
  const struct {
    const char* tags;
    const char* text;
  } cases[] = {
      {"K", "PZ.AK1"},   // by choice and cushion finish
      {"N", "PZ.AN1"},   // by choice and the topmost object's article
      {"L", "PZ.AP1"},   // "Korpus" is no tag: the choice
      {"G", "BM1.AN1"},  // model by carcass and step finish, article by the top's article
      {"X", "PZ.AP1"},   // no tag
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tags);
    CPO_QX* cushion = Option(TYPEID_EIGENSCH_AUFSTECKPOLSTER, Bed(), c.tags, "AP1");
    cushion->AddString(ATTR_STRING_14099, "_140", true);
    Run(cushion);
    EXPECT_EQ(BodyName(cushion), "AP1_140");
    EXPECT_EQ(KessaChild(cushion, "20.11")->GetDim(), (QxPoint{1400, 100, 600}));
    EXPECT_EQ(PositionText(cushion), c.text);
    const CPO_QX* position = KessaChild(cushion, "102.12131");
    EXPECT_EQ(PositionKind(cushion), 0);
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 0);
    EXPECT_EQ(position->GetDim(), (QxPoint{1400, 100, 600}));
    EXPECT_EQ(position->IfIsKey(6100514), std::string(c.text) == "PZ.AK1");
    EXPECT_EQ(LabelText(cushion), "-");
  }
}

TEST_F(BedDeskOptions, UnchosenCushionRequestsNothing) {
  CPO_QX* cushion = Option(TYPEID_EIGENSCH_AUFSTECKPOLSTER, Bed(), "K", "AP1");
  Run(cushion);
  ASSERT_EQ(cushion->GetChildCount(), 2);
  cushion->DelString(ATTR_STRING_4001005);
  Run(cushion);
  EXPECT_EQ(cushion->GetChildCount(), 0);
  EXPECT_EQ(cushion->RecordedPolygons().size(), 1u);
}

// A "model.article" choice brings its own model number; with two dots nothing splits. The model search type of the
// article part falls back to the program's general one.
TEST_F(BedDeskOptions, HeadboardCushionTakesTheChoicesModelElseProgramOrQuery) {
  const struct {
    const char* tags;
    const char* choice;
    const char* body;
    const char* text;
  } cases[] = {
      {"X", "KT1", "KT1", "PZ.KT1"},              // program's accessory model
      {"Q", "KT1", "KT1", "HM1.KT1"},             // general search type: the finish query
      {"Q", "KT3", "KT3", "PZ.KT3"},              // the article's own search type
      {"Q", "M7.KT1", "KT1", "M7.KT1"},           // the prefix wins over the query
      {"X", "M7.KT1", "KT1", "M7.KT1"},           // and over the program's model
      {"X", "A.B.KT1", "A.B.KT1", "PZ.A.B.KT1"},  // two dots: all article
      {"X", ".KT1", "KT1", "PZ.KT1"},             // an empty prefix is none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tags) + " " + c.choice);
    CPO_QX* cushion = Option(TYPEID_EIGENSCH_KOPFTEILPOLSTER, Bed(), c.tags, c.choice);
    Run(cushion);
    EXPECT_EQ(BodyName(cushion), c.body);
    EXPECT_EQ(PositionText(cushion), c.text);
    EXPECT_EQ(PositionKind(cushion), 1);
    EXPECT_EQ(LabelText(cushion), c.text);
    EXPECT_DOUBLE_EQ(cushion->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 400);
  }
}

// Both pick boxes stand on every pass; the choice only switches the option, the article is the assembly data's.
TEST_F(BedDeskOptions, DeskTopOrdersItsAssemblyArticleWhateverTheChoice) {
  const struct {
    const char* program;
    const char* choice;
    const char* text;
    bool key513;
  } cases[] = {
      {"PB1", "ja", "DM2.SA120", true},
      {"PB1", "x", "DM2.SA120", true},
      {"PD1", "ja", "DM1.SA120", false},  // no key for 513: none added, its empty name still searched
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.choice);
    CPO_QX* desk = Option(TYPEID_EIGENSCH_SCHREIBTISCHAUFSATZ, Bed(c.program), "", c.choice);
    Run(desk);
    EXPECT_EQ(BodyName(desk), "SA120");
    EXPECT_EQ(PositionText(desk), c.text);
    EXPECT_EQ(PositionKind(desk), 1);
    EXPECT_EQ(LabelText(desk), c.text);
    EXPECT_DOUBLE_EQ(desk->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 400);
    EXPECT_TRUE(desk->IfIsKey(6100511));
    EXPECT_EQ(desk->IfIsKey(6100513), c.key513);
    EXPECT_FALSE(desk->IfIsKey(0));
  }
}

TEST_F(BedDeskOptions, DeskTopLaysBothPickBoxesAlsoUnchosen) {
  CPO_QX* desk = Option(TYPEID_EIGENSCH_SCHREIBTISCHAUFSATZ, Bed(), "", "");
  desk->AddString(ATTR_PRINT_LABEL_TEXT, "alt", true);
  for (int pass = 0; pass < 2; ++pass) Run(desk);
  const std::vector<QxRecordedPolygon>& polygons = desk->RecordedPolygons();
  const auto ofKind = [&](long kind) {
    return std::count_if(polygons.begin(), polygons.end(), [&](const QxRecordedPolygon& p) { return p.kind == kind; });
  };
  EXPECT_EQ(ofKind(POLY_KIND_50010), 1);
  EXPECT_EQ(ofKind(CJtPolygonHelper::kKindPickSecond), 1);
  EXPECT_EQ(desk->GetChildCount(), 0);
  EXPECT_EQ(LabelText(desk), "-");
  EXPECT_FALSE(desk->IfIsKey(6100511));
}

}  // namespace
