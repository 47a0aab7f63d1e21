// The KE3W add-on cabinet, folding bed and shelf element (handle, fixed "DEMB" handles, article query, red box "9",
// name suffix, option flag, outline) and the PRAXO add-on cabinet (article and model numbers by program, LED lighting,
// markers of unknown and locked combinations, height).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeimoebelScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/CPO_JT.h"

namespace {

// The handle finish key, shared by every KE3W case below.
const long kHandleKey = BeimoebelFinishKey(514);

// Uses only the pieces and helpers of BeimoebelScene.
class Ke3wTest : public BeimoebelScene {};

// Every piece starts with "griff_chrom". Only the KE3W cabinet under DEMB ends with
// "griff_graphit", yet its feature still reads "griff_chrom" after that pass and shows
// "griff_graphit" only after the next. The shelf element, the folding bed and the GL1 cabinet keep
// "griff_chrom".
TEST_F(Ke3wTest, DembFixesTheHandleAfterTheHandleFeature) {
  struct Case {
    long type;
    const char* program;
    const char* handleAfter;
  };
  const Case cases[] = {
      {TYPEID_BEIMOEBEL_KE3W_SCHRANK, "DEMB", "griff_graphit"},
      {TYPEID_BEIMOEBEL_KE3W_REGALELEMENT, "DEMB", "griff_chrom"},
      {TYPEID_BEIMOEBEL_KE3W_KLAPPBETT, "DEMB", "griff_chrom"},
      {TYPEID_BEIMOEBEL_KE3W_SCHRANK, "GL1", "griff_chrom"},
  };
  std::vector<CPO_QX*> pieces;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CPO_QX* piece = Piece("k" + std::to_string(i), cases[i].type, cases[i].program, {600, 400, 700},
                          {2000.0 * static_cast<double>(i), 0, 0});
    piece->AddString(kHandleKey, "griff_chrom", true);
    pieces.push_back(piece);
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i]->GetStringLocal(kHandleKey, ""), cases[i].handleAfter);
    EXPECT_EQ(pieces[i]->F_GS(FN_KESSA_GRIFFMATERIAL_S), "griff_chrom");
    // The handle finish stays a key in every case.
    EXPECT_TRUE(pieces[i]->IfIsKey(kHandleKey));
  }
  Pass();
  EXPECT_EQ(pieces[0]->F_GS(FN_KESSA_GRIFFMATERIAL_S), "griff_graphit");
}

// The cabinet with the default article gets "M1.AX1", body "A1" and no red box, while article "A2"
// is used whole. Finish 511 "schwarz" drops the model prefix (".AX1"), adds red box "9" and names
// the body after the plan-type feature "QS_DT".
TEST_F(Ke3wTest, CabinetArticlePartAndMissingModelNumber) {
  CPO_QX* found = Piece("k1", TYPEID_BEIMOEBEL_KE3W_SCHRANK, "GL1", {600, 400, 700});
  CPO_QX* otherArticle = Piece("k2", TYPEID_BEIMOEBEL_KE3W_SCHRANK, "GL1", {600, 400, 700}, {2000, 0, 0}, "A2");
  CPO_QX* noModel = Piece("k3", TYPEID_BEIMOEBEL_KE3W_SCHRANK, "GL1", {600, 400, 700}, {4000, 0, 0});
  noModel->AddString(BeimoebelFinishKey(511), "schwarz", true);
  noModel->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QS_DT");
  Pass();
  EXPECT_EQ(found->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "M1.AX1");
  EXPECT_EQ(BodyName(found), "A1");
  EXPECT_TRUE(found->RedBoxes().empty());
  EXPECT_EQ(otherArticle->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "M1.A2");
  EXPECT_EQ(noModel->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), ".AX1");
  EXPECT_EQ(noModel->RedBoxes(), std::vector<std::string>{"9"});
  EXPECT_EQ(BodyName(noModel), "QS_DT");
}

// The suffix in ATTR_STRING_4001185 is appended to the body name: "A1" becomes "A1_R". Without a
// model the folding bed gets ".BX1" but, unlike the cabinet, no red box, and its body name stays
// "A1".
TEST_F(Ke3wTest, FoldingBedNameSuffixPickCuboidAndArticleQuery) {
  CPO_QX* bed = Piece("b1", TYPEID_BEIMOEBEL_KE3W_KLAPPBETT, "GL1", {1000, 500, 2000});
  bed->AddString(ATTR_STRING_4001185, "_R", true);
  CPO_QX* noModel = Piece("b2", TYPEID_BEIMOEBEL_KE3W_KLAPPBETT, "GL1", {1000, 500, 2000}, {3000, 0, 0});
  noModel->AddString(BeimoebelFinishKey(511), "schwarz", true);
  Pass();
  EXPECT_EQ(BodyName(bed), "A1_R");
  EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "M1.BX1");
  bool pick = false;
  for (const QxRecordedPolygon& polygon : bed->RecordedPolygons()) {
    pick = pick || polygon.key == std::to_string(TYPEID_BEIMOEBEL_KE3W_KLAPPBETT);
  }
  EXPECT_TRUE(pick);
  EXPECT_EQ(BodyName(noModel), "A1");
  EXPECT_EQ(noModel->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), ".BX1");
  EXPECT_TRUE(noModel->RedBoxes().empty());
}

// ATTR_LONG_4001186 set to 1 writes ATTR_LONG_10740 as 0; set to 2 it leaves it absent. The
// flagged shelf's outline takes its height from ATTR_DOUBLE_4001155, 1200, instead of the 1800
// body height.
TEST_F(Ke3wTest, ShelfElementOptionFlagBaseModelAndOutline) {
  CPO_QX* flagged = Piece("r1", TYPEID_BEIMOEBEL_KE3W_REGALELEMENT, "GL1", {900, 400, 1800});
  flagged->AddLong(ATTR_LONG_4001186, 1, true);
  flagged->AddDouble(ATTR_DOUBLE_4001155, 1200.0, true);
  CPO_QX* plain = Piece("r2", TYPEID_BEIMOEBEL_KE3W_REGALELEMENT, "GL1", {900, 400, 1800}, {3000, 0, 0});
  plain->AddLong(ATTR_LONG_4001186, 2, true);
  Pass();
  EXPECT_EQ(flagged->GetLongLocal(ATTR_LONG_10740, -1), 0);
  EXPECT_FALSE(plain->ExistsLongLocal(ATTR_LONG_10740));
  EXPECT_EQ(flagged->F_GS(FN_KESSA_MODNR_GRUNDELEMENT_S), "M1");
  EXPECT_EQ(flagged->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "M1.A1");
  // Collects the print polyline's vertices; here the outline is two corner points.
  const auto outline = [](CPO_QX* shelf) {
    std::vector<QxPoint> points;
    for (const QxPolylineVertex& v : static_cast<CPO_MASTERPO*>(shelf)->GetPrintPolyline().Vertices()) {
      points.push_back(v.point);
    }
    return points;
  };
  EXPECT_EQ(outline(flagged), (std::vector<QxPoint>{{0, 0, 0}, {900, 400, 1200}}));
  EXPECT_EQ(outline(plain), (std::vector<QxPoint>{{0, 0, 0}, {900, 400, 1800}}));
}

class PraxoTest : public BeimoebelScene {
 protected:
  // Builds a 600x400x700 PRAXO cabinet with finishes 528, 529 and 530 fixed, the lighting finish
  // 515 taken from the argument, and ATTR_DOUBLE_10593 set to 600.
  CPO_QX* Praxo(const std::string& id, const std::string& program, const std::string& lighting, double x,
                const std::string& article = "P100") {
    CPO_QX* cabinet = Piece(id, TYPEID_BEIMOEBEL_PRAXO_SCHRANK, program, {600, 400, 700}, {x, 0, 0}, article);
    cabinet->AddString(BeimoebelFinishKey(528), "weiss", true);
    cabinet->AddString(BeimoebelFinishKey(515), lighting, true);
    cabinet->AddString(BeimoebelFinishKey(529), "front_a", true);
    cabinet->AddString(BeimoebelFinishKey(530), "grau", true);
    cabinet->AddDouble(ATTR_DOUBLE_10593, 600.0, true);
    return cabinet;
  }
  static std::string Marker(const CPO_QX* cabinet, const std::string& pair) {
    const CPO_QX* marker = KessaChild(cabinet, pair);
    return marker != nullptr ? marker->GetStringLocal(ATTR_MARKER_MESSAGE, "") : "<none>";
  }
};

// The lighting finish "led_1" raises the height to 10 over ATTR_DOUBLE_10593, 610, with or without
// a code. "ohne" keeps 600, and without that attribute the height stays 700. Position "106.12133"
// ("P2." plus the code, quantity 1, kind 1) and the feature "1" appear only when both LED and
// ATTR_TYPE_CODE_1 are given.
TEST_F(PraxoTest, LedLightingPositionFeatureAndHeight) {
  CPO_QX* noCode = Praxo("p1", "PX1", "led_1", 0);
  CPO_QX* withCode = Praxo("p2", "PX1", "led_1", 2000);
  withCode->AddString(ATTR_TYPE_CODE_1, "LED9", true);
  CPO_QX* noLed = Praxo("p3", "PX1", "ohne", 4000);
  noLed->AddString(ATTR_TYPE_CODE_1, "LED9", true);
  CPO_QX* noHeight = Praxo("p4", "PX1", "led_1", 6000);
  noHeight->DelDouble(ATTR_DOUBLE_10593);
  Pass();

  EXPECT_EQ(KessaChild(noCode, "106.12133"), nullptr);
  EXPECT_EQ(noCode->F_GS(FN_KESSA_BEIM_BELEUCHT_S), "0");
  EXPECT_DOUBLE_EQ(noCode->GetDimZ(), 610.0);
  EXPECT_DOUBLE_EQ(KessaChild(noCode, "10.0")->GetDimZ(), 700.0);  // the body keeps the height the pass began with

  const CPO_QX* position = KessaChild(withCode, "106.12133");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "P2.LED9");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, 0), 1);
  EXPECT_EQ(withCode->F_GS(FN_KESSA_BEIM_BELEUCHT_S), "1");
  EXPECT_DOUBLE_EQ(withCode->GetDimZ(), 610.0);

  EXPECT_EQ(KessaChild(noLed, "106.12133"), nullptr);
  EXPECT_EQ(noLed->F_GS(FN_KESSA_BEIM_BELEUCHT_S), "0");
  EXPECT_DOUBLE_EQ(noLed->GetDimZ(), 600.0);
  EXPECT_DOUBLE_EQ(noHeight->GetDimZ(), 700.0);

  // Under program PX1, article "P100" becomes "P2.PA1" with no marker.
  EXPECT_EQ(withCode->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "P2.PA1");
  EXPECT_EQ(withCode->F_GS(FN_KESSA_BEIMOEBEL_FRONT_S), "hg");
  EXPECT_EQ(withCode->GetLongLocal(ATTR_LONG_13270, 0), 1);
  EXPECT_EQ(Marker(withCode, "1272.126"), "<none>");
  EXPECT_EQ(Marker(withCode, "1272.125"), "<none>");
}

// Program LUDA selects model "P3", which appears in the log and in "P3.PA1", and adds the
// "1272.126" marker. The unknown article "P999" with finish 528 "schwarz" gets only "." and both
// markers.
TEST_F(PraxoTest, ModelNumberByProgramAndMarkers) {
  CPO_QX* luda = Praxo("p1", "LUDA", "ohne", 0);
  CPO_QX* unknown = Praxo("p2", "PX1", "ohne", 2000, "P999");
  unknown->AddString(BeimoebelFinishKey(528), "schwarz", true);
  Pass();

  EXPECT_EQ(luda->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "P3.PA1");
  EXPECT_EQ(Marker(luda, "1272.126"), "9");  // locked combination
  EXPECT_EQ(Marker(luda, "1272.125"), "<none>");
  bool modelTrace = false;
  // Any log line containing the model text is enough.
  for (const std::string& line : scene.recorder().LogLines())
    modelTrace = modelTrace || line.find("sModnNr=P3") != std::string::npos;
  EXPECT_TRUE(modelTrace);

  EXPECT_EQ(unknown->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), ".");
  EXPECT_EQ(Marker(unknown, "1272.126"), "9");
  EXPECT_EQ(Marker(unknown, "1272.125"), "9");
}

}  // namespace
