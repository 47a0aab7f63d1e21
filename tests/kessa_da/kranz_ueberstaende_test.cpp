// The overhangs, connection types, section flags, end caps and returns of a cabinet's generated crown line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// What the rule leaves on a cabinet: overhangs, connection types, flags and the crown pieces by name and x.
struct Crown {
  // Tests SetzeGenlineUeberstaendeKranz, which writes a cabinet's crown overhangs along x and y,
  // offsets, connection types at start and end, section flags and the straight-start flag as
  // features, and places end caps and returns as geometry children. Each test builds fresh
  // CrownScenes, places cabinets at given positions, links neighbours, runs the rule and reads the
  // result into one Crown for comparison. Further tests cover the end-cap material lookup through
  // the P1 tables and CheckNachbarFrontAnschluss called directly.
  double shiftStart = 0, shiftEnd = 0, yStart = 0, yEnd = 0, offsetStart = 0, offsetEnd = 0;
  std::string typeStart, typeEnd;
  long sectionStart = 0, sectionEnd = 0, straightStart = 0;
  std::map<std::string, double> pieces;
  // Defaulted equality compares every field and the whole piece map, so an extra, missing or
  // shifted piece fails a case.
  friend bool operator==(const Crown&, const Crown&) = default;
};

// gtest finds this overload through the Crown argument and uses it to print a mismatching Crown.
void PrintTo(const Crown& c, std::ostream* os) {
  *os << "x " << c.shiftStart << "/" << c.shiftEnd << " y " << c.yStart << "/" << c.yEnd << " offset " << c.offsetStart
      << "/" << c.offsetEnd << " types " << c.typeStart << "/" << c.typeEnd << " sections " << c.sectionStart << "/"
      << c.sectionEnd << " straight " << c.straightStart << " pieces";
  for (const auto& [name, x] : c.pieces) *os << " " << name << "@" << x;
}

Crown ReadCrown(const CPO_QX* cabinet) {
  Crown c;
  // Doubles read as -1000 when unset, so a feature the rule never wrote differs from a written 0.
  // Unset longs read as 0 and unset strings as "-".
  const auto d = [cabinet](const char* name) { return cabinet->F_GD(name, -1000, 0, false, false); };
  const auto l = [cabinet](const char* name) { return cabinet->F_GL(name, 0, 0, false, false); };
  c.shiftStart = d(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D);
  c.shiftEnd = d(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_EP_D);
  c.yStart = d(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_Y_SP_D);
  c.yEnd = d(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_Y_EP_D);
  c.offsetStart = d(FN_KESSA_GENLINE_KRANZ_VERSATZ_X_SP_D);
  c.offsetEnd = d(FN_KESSA_GENLINE_KRANZ_VERSATZ_X_EP_D);
  c.typeStart = cabinet->F_GS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S, "-", 0, false, false);
  c.typeEnd = cabinet->F_GS(FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S, "-", 0, false, false);
  c.sectionStart = l(FN_KESSA_KRANZABSCHNITT_START_L);
  c.sectionEnd = l(FN_KESSA_KRANZABSCHNITT_ENDE_L);
  c.straightStart = l(FN_KESSA_KRANZANSCHLUSS_KRANZSTUECK_GERADE_START_L);
  // Only geometry-part children count as pieces, and each must have the cabinet's size. Pieces are
  // keyed by graphic name, so a duplicate name keeps only the last x.
  for (const CPO_QX* child : cabinet->Children()) {
    if (child->GetTypeId() != CLASS_GEOMETRY_PART) continue;
    EXPECT_EQ(child->GetDim(), cabinet->GetDim());
    c.pieces[child->GetStringLocal(ATTR_GRAPHIC_NAME, "")] = child->GetPosX();
  }
  return c;
}

// Writes the link in both directions, one row in each cabinet's neighbour table.
void Beside(CPO_QX* left, CPO_QX* right) {
  left->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({right->GetGUID()});
  right->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Links").AddRow({left->GetGUID()});
}

// A scene with the plug-in's classes.
struct CrownScene {
  CrownScene() { RegisterKessaLibrary(scene.mc()); }

  // Plain volumes come from the "_global" library and all other types from "kessa". Unlike the
  // other test fixture, no program code is set here.
  CPO_QX* Cabinet(const std::string& id, long type, QxPoint pos, QxPoint dim = {1000, 600, 2000}) {
    return scene.PlaceNamed(id, type, type == CLASS_PLAIN_VOLUME ? "_global" : "kessa", nullptr, dim, pos);
  }

  QxTestScene scene;
};

TEST(CrownOverhangs, ACabinetAloneEndsWithCapsAndReturnsAtBothEnds) {
  struct Case {
    const char* name;
    long type;
    const char* formType;
    const char* hinge;
    Crown expected;
  };
  // Left pieces sit at +shift and right pieces at -shift. The suffix follows the class or the form
  // type and hinge side, e.g. "_6_L".
  const auto pieces = [](const std::string& suffix, double shift) {
    return std::map<std::string, double>{{"ABDECKKAPPE_LINKS" + suffix, shift},
                                         {"ABDECKKAPPE_RECHTS" + suffix, -shift},
                                         {"RUECKLAEUFER_LINKS" + suffix, shift},
                                         {"RUECKLAEUFER_RECHTS" + suffix, -shift}};
  };
  const Case cases[] = {
      {"standard cabinet",
       CLASS_PLAIN_VOLUME,
       "",
       "",
       {7, 7, 0, 0, 0, 0, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("", 0)}},
      {"built-in shelf element",
       TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA,
       "",
       "",
       {13, 13, 0, 0, 0, 0, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("_REGAL", 0)}},
      {"free-standing hinged-door cabinet",
       TYPEID_PO_GLOBAL_DREHTUERSCHRANK,
       "",
       "",
       {-9, -9, 0, 0, 0, 0, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("", 16)}},
      // The three classes with their own ends run 9 mm short at both ends without an offset; a shaped one keeps its
      // shift along y.
      {"MURVEN hinged-door wardrobe of form type 45 degrees",
       TYPEID_MURVEN_DREHER,
       "2",
       "",
       {-9, -9, 31.9, -31.9, 0, 0, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("_2", 16)}},
      {"MURVEN base-and-attachment shelf",
       TYPEID_MURVEN_GA_REGAL,
       "",
       "",
       {-9, -9, 0, 0, 0, 0, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("", 16)}},
      {"form type 160 degrees",
       CLASS_PLAIN_VOLUME,
       "1",
       "",
       {7, 7, 0, 0, 0, 0, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("_1", 0)}},
      {"form type 45 degrees",
       CLASS_PLAIN_VOLUME,
       "2",
       "L",
       {-31.9, 31.9, 31.9, -31.9, 85, 85, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("_2", 0)}},
      {"form type 6 hinged left",
       CLASS_PLAIN_VOLUME,
       "6",
       "L",
       {-15, 28.7, 6.9, 12.3, 36.5, -36.5, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("_6_L", 0)}},
      {"form type 6 hinged right",
       CLASS_PLAIN_VOLUME,
       "6",
       "R",
       {28.7, -15, 12.3, 6.9, -36.5, 36.5, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("_6_R", 0)}},
      {"form type 6 without hinge side",
       CLASS_PLAIN_VOLUME,
       "6",
       "",
       {0, 0, 0, 0, 0, 0, "ABSCHLUSS", "ABSCHLUSS", 1, 1, 1, pieces("_6", 0)}},
  };
  for (const Case& c : cases) {
    // A new scene per case keeps earlier cabinets out of the neighbour search.
    CrownScene own;
    CPO_QX* cabinet = own.Cabinet("c", c.type, {0, 0, 0});
    cabinet->F_SS(QX_CFT, c.formType);
    cabinet->AddString(ATTR_HINGE_SIDE_SAVED, c.hinge, true);

    GetKessaUtil()->SetzeGenlineUeberstaendeKranz(cabinet);

    EXPECT_EQ(ReadCrown(cabinet), c.expected) << c.name;
  }
}

// Joined ends get type STD, no inner caps and a left section end of 0. Unjoined ends keep the
// lone-cabinet overhang of 7 and an end cap.
TEST(CrownOverhangs, NeighboursJoinTheirCrownsWhereTheFrontsMeet) {
  struct Case {
    const char* name;
    QxPoint rightPos;
    QxPoint rightDim;
    double leftEnd;     // the left cabinet's overhang at the joint
    double rightStart;  // the right cabinet's overhang at the joint
    bool joined;
  };
  const Case cases[] = {
      {"fronts flush", {1000, 0, 0}, {1000, 600, 2000}, 8, 8, true},
      // The deeper right cabinet connects, its front set back from the left one's.
      {"fronts offset", {1000, 0, 0}, {1000, 700, 2000}, 16, 16, true},
      {"right cabinet set back", {1000, 50, 0}, {1000, 600, 2000}, 7, 7, false},
      {"another top height", {1000, 0, 0}, {1000, 600, 2100}, 7, 7, false},
  };
  for (const Case& c : cases) {
    CrownScene own;
    CPO_QX* left = own.Cabinet("l", CLASS_PLAIN_VOLUME, {0, 0, 0});
    CPO_QX* right = own.Cabinet("r", CLASS_PLAIN_VOLUME, c.rightPos, c.rightDim);
    Beside(left, right);

    // The rule runs once on each cabinet, left first, and each is read back afterwards.
    GetKessaUtil()->SetzeGenlineUeberstaendeKranz(left);
    GetKessaUtil()->SetzeGenlineUeberstaendeKranz(right);

    const Crown l = ReadCrown(left);
    const Crown r = ReadCrown(right);
    EXPECT_DOUBLE_EQ(l.shiftEnd, c.leftEnd) << c.name;
    EXPECT_DOUBLE_EQ(r.shiftStart, c.rightStart) << c.name;
    EXPECT_EQ(l.typeEnd, c.joined ? "STD" : "ABSCHLUSS") << c.name;
    EXPECT_EQ(r.typeStart, c.joined ? "STD" : "ABSCHLUSS") << c.name;
    EXPECT_EQ(l.pieces.count("ABDECKKAPPE_RECHTS"), c.joined ? 0u : 1u) << c.name;
    EXPECT_EQ(r.pieces.count("ABDECKKAPPE_LINKS"), c.joined ? 0u : 1u) << c.name;
    EXPECT_EQ(l.sectionEnd, c.joined ? 0 : 1) << c.name;
    // The outer ends keep their caps and returns.
    EXPECT_EQ(l.pieces.count("RUECKLAEUFER_LINKS"), 1u) << c.name;
    EXPECT_EQ(r.pieces.count("RUECKLAEUFER_RECHTS"), 1u) << c.name;
  }
}

TEST(CrownOverhangs, AFormType6NeighbourGivesItsTypeAndHingeAndMarksAnOffsetJoint) {
  // The left cabinet's right face stands gap mm from the cabinet's left face at x 0.
  for (const double gap : {0.0, 32.0}) {
    CrownScene own;
    CPO_QX* left = own.Cabinet("l", CLASS_PLAIN_VOLUME, {-1000 - gap, 0, 0});
    CPO_QX* cabinet = own.Cabinet("c", CLASS_PLAIN_VOLUME, {0, 0, 0});
    left->F_SS(QX_CFT, "6");
    left->AddString(ATTR_HINGE_SIDE_SAVED, "R", true);
    Beside(left, cabinet);

    GetKessaUtil()->SetzeGenlineUeberstaendeKranz(cabinet);

    const Crown crown = ReadCrown(cabinet);
    // The start type joins the neighbour's form type 6 and its hinge side R.
    EXPECT_EQ(crown.typeStart, "6R") << gap;
    EXPECT_DOUBLE_EQ(crown.shiftStart, 32.0) << gap;
    EXPECT_EQ(crown.straightStart, 1) << gap;
    EXPECT_EQ(crown.pieces.count("ABDECKKAPPE_LINKS"), 0u) << gap;
    // The offset-joint feature is written at gap 0 and left out at gap 32, the same value as the
    // start overhang.
    EXPECT_EQ(cabinet->FeatureExistsFeatureLocal(FN_KESSA_CFT6_ANSCHLUSS_VERSATZ_START_D), gap != 32.0) << gap;
  }
}

// In every case the start overhang stays 7, as for a lone cabinet. Only roof type 1 together with
// join code 1 next to a neighbour removes both the left cap and the return.
TEST(CrownOverhangs, TheRoofAndTheJoinCodeDecideAboutTheLeftEnd) {
  struct Case {
    const char* name;
    long roofType;
    long joinCode;
    bool hasNeighbour;
    bool cap;
    bool ret;
  };
  const Case cases[] = {
      {"roof type 1, front connection fails", 1, 1, true, false, false},
      {"roof type 1, no neighbour", 1, 0, false, true, true},
      {"overlap: the neighbour is ignored", 0, 99, true, true, true},
      {"gap: the neighbour is ignored", 0, 3, true, true, true},
      {"front connection fails", 0, 1, true, true, true},
  };
  for (const Case& c : cases) {
    CrownScene own;
    CPO_QX* cabinet = own.Cabinet("c", CLASS_PLAIN_VOLUME, {0, 0, 0});
    if (c.hasNeighbour) {
      // Standing 50 mm further back, the neighbour's front does not meet the cabinet's.
      CPO_QX* left = own.Cabinet("l", CLASS_PLAIN_VOLUME, {-1000, 50, 0});
      Beside(left, cabinet);
    }
    cabinet->AddLong(ATTR_ROOF_31000, c.roofType, true);
    cabinet->F_SL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L, c.joinCode);

    GetKessaUtil()->SetzeGenlineUeberstaendeKranz(cabinet);

    const Crown crown = ReadCrown(cabinet);
    EXPECT_EQ(crown.pieces.count("ABDECKKAPPE_LINKS"), c.cap ? 1u : 0u) << c.name;
    EXPECT_EQ(crown.pieces.count("RUECKLAEUFER_LINKS"), c.ret ? 1u : 0u) << c.name;
    EXPECT_DOUBLE_EQ(crown.shiftStart, 7.0) << c.name;
  }
}

// A left neighbour whose front stands further forward does not join the crown and wants no return of its own; the
// cabinet still ends with a return unless the neighbour stands one outer side, or both outer sides, away.
TEST(CrownOverhangs, NoLeftReturnWhereTheNeighbourStandsOuterSidesAway) {
  // The left neighbour is 650 deep at y -50 and stands gap mm away. Both outer sides are 19, so a
  // gap of 19 (one side) or 38 (both sides) drops the return, while 25 and 0 keep it.
  for (const auto& [gap, ret] :
       {std::pair{19.0, false}, std::pair{38.0, false}, std::pair{25.0, true}, std::pair{0.0, true}}) {
    SCOPED_TRACE(gap);
    CrownScene own;
    CPO_QX* left = own.Cabinet("l", CLASS_PLAIN_VOLUME, {-1000 - gap, -50, 0}, {1000, 650, 2000});
    CPO_QX* cabinet = own.Cabinet("c", CLASS_PLAIN_VOLUME, {0, 0, 0});
    for (CPO_QX* outer : {left, cabinet}) outer->F_SD(FN_QX_GA_MASTERPO_AUSSENSEITEN_STAERKE_D, 19.0);
    Beside(left, cabinet);

    GetKessaUtil()->SetzeGenlineUeberstaendeKranz(cabinet);

    const Crown crown = ReadCrown(cabinet);
    EXPECT_EQ(crown.pieces.count("ABDECKKAPPE_LINKS"), 1u);
    EXPECT_EQ(crown.pieces.count("RUECKLAEUFER_LINKS"), ret ? 1u : 0u);
    EXPECT_DOUBLE_EQ(crown.shiftStart, 7.0);
  }
}

TEST(CrownOverhangs, TheEndCapMaterialComesFromTheCrownFinish) {
  CrownScene own;
  // The finish attribute key 4100707 comes from the P1 finish table entry for 707. The constant
  // maps finish "eiche" to material ALU.
  const KessaTestData data({{"P1",
                             {{"P1-ausfuehrungen", "707~4100707\n"},
                              {"P1-ctp", "*~CTP_KESSA_INFOKONSTANTE_S~KRANZ_ABDECKKAPPE_MATERIAL~eiche~ALU\n"}}}});
  ASSERT_TRUE(data.errors().empty());
  // A finish without a table entry, "weiss" here, is written as the material itself.
  for (const auto& [finish, material] : {std::pair{"eiche", "ALU"}, std::pair{"weiss", "weiss"}}) {
    CPO_QX* cabinet = own.Cabinet(finish, CLASS_PLAIN_VOLUME, {0, 0, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "P1", true);
    cabinet->AddString(4100707, finish, true);

    GetKessaUtil()->SetzeGenlineUeberstaendeKranz(cabinet);

    EXPECT_EQ(cabinet->F_GS(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S, "", 0, false, false), material);
  }
}

TEST(CrownOverhangs, FrontConnectionOfAnotherSideAnswersFalseAndLeavesTheDifferences) {
  CrownScene own;
  CPO_QX* cabinet = own.Cabinet("c", CLASS_PLAIN_VOLUME, {0, 0, 0});
  CPO_QX* neighbour = own.Cabinet("n", CLASS_PLAIN_VOLUME, {1000, 0, 0});
  double dA = 5.0;
  double dB = 6.0;
  // For side "X" the call answers false and leaves both differences at their input values, 5 and
  // 6.
  EXPECT_FALSE(GetKessaUtil()->CheckNachbarFrontAnschluss(cabinet, neighbour, "X", dA, dB));
  EXPECT_EQ(dA, 5.0);
  EXPECT_EQ(dB, 6.0);
  // For side "R" the neighbour stands flush at x 1000 with the same size, so the call answers true
  // and sets both differences to 0.
  EXPECT_TRUE(GetKessaUtil()->CheckNachbarFrontAnschluss(cabinet, neighbour, "R", dA, dB));
  EXPECT_EQ(dA, 0.0);
  EXPECT_EQ(dB, 0.0);
}

}  // namespace
