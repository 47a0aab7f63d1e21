// Crown passe-partout placement of the cross-line and MURVEN wardrobes: the plain piece, the bond piece over a row,
// the generated line with its roof shifts and joint positions, and the row of wardrobes whose crown is cut and sold
// as plan crown.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/geometry/QxRoof.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// "ausfuehrungen" maps finish 703 to this key, and the crown type's active finish row names 703.
constexpr long kPassepartoutFinish = 4100703;

// The info constants are chosen by class row (Dreher, Schweber) or by variant (PP_L draws a
// generated line, PP_V a bond piece); door count T2 is 2, six doors name plan-crown article PK6,
// whose base model PK has model number PKM.
const KessaTables kProgramTables = {
    {"P1-ausfuehrungen", "703~4100703\n"},
    {"P1-ctp",
     "*~CTP_KESSA_INFOKONSTANTE_D~KRANZPP_VORZUG_DY~Dreher~18\n"
     "*~CTP_KESSA_INFOKONSTANTE_D~KRANZPP_UEBERSTAND_DZ~Dreher~25\n"
     "*~CTP_KESSA_INFOKONSTANTE_D~KRANZPP_VORZUG_DY~Schweber~12\n"
     "*~CTP_KESSA_INFOKONSTANTE_L~KRANZ_ALS_GENLINE~PP_L~1\n"
     "*~CTP_KESSA_INFOKONSTANTE_L~KRANZ_ALS_GA_VERBUND~PP_V~1\n"
     "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KRANZTYP~~703\n"
     "*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~T2~~2\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~PLANKRANZ_ARTNR~TUER_6~PK6\n"},
    {"P1-artikel", "PK6~0~~PK~\n"},
    {"P1-q-modellnr", "PKM~PK\n"},
};

class KranzPassepartout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
  }

  // A wardrobe with the passe-partout variant (the finish key carried as a key, as the product data sets it).
  CPO_QX* Wardrobe(const std::string& id, const std::string& variant, long type = TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA,
                   QxPoint dim = {900, 600, 2200}, QxPoint pos = {}) {
    // The product line "DIV" appears in the generated line keys, such as PP_L_DIV.
    CPO_QX* wardrobe = scene.PlaceNamed(id, type, "kessa", nullptr, dim, pos);
    wardrobe->AddString(ATTR_PROGRAM_CODE, "P1", true);
    wardrobe->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, "DIV");
    if (!variant.empty()) {
      wardrobe->AddKey(kPassepartoutFinish);
      wardrobe->AddString(kPassepartoutFinish, variant, true);
    }
    return wardrobe;
  }

  // Writes both directions, so each wardrobe's table names the other.
  static void Link(CPO_QX* left, CPO_QX* right) {
    left->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({right->GetGUID()});
    right->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Links").AddRow({left->GetGUID()});
  }

  // The crown piece is the child whose GUID is the wardrobe's GUID plus "/1500.1".
  CPO_QX* Piece(const CPO_QX* wardrobe) { return scene.mc().SearchLObyGuid(wardrobe->GetGUID() + "/1500.1"); }

  static std::vector<std::string> LineKeys(const CPO_QX* wardrobe) {
    std::vector<std::string> keys;
    for (const QxKeyedGenLine& line : wardrobe->GenLineKeys()) keys.push_back(line.key);
    return keys;
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}}};
};

TEST_F(KranzPassepartout, WithoutAPassepartoutOnlyThePreviousPassIsCleared) {
  // An empty variant and PP_0 both count as no passe-partout: features, key and children of an
  // earlier pass go, and nothing new is made.
  for (const char* variant : {"", "PP_0"}) {
    SCOPED_TRACE(variant);
    CPO_QX* wardrobe = Wardrobe(std::string("w") + variant, variant);
    wardrobe->AddKey(KEY_CROWN_PASSEPARTOUT_PIECE);
    for (const char* feature :
         {FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_ENDE_D,
          CTP_KESSA_KRANZPP_VORZUG_DY_D, CTP_KESSA_KRANZPP_UEBERSTAND_DZ_D}) {
      wardrobe->F_SD(feature, 1.0);
    }
    wardrobe->F_SL(FN_KESSA_KRANZABSCHNITT_START_L, 1);
    wardrobe->F_SL(FN_KESSA_KRANZABSCHNITT_ENDE_L, 1);

    GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);

    EXPECT_FALSE(wardrobe->IfIsKey(KEY_CROWN_PASSEPARTOUT_PIECE));
    for (const char* feature :
         {FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_ENDE_D,
          CTP_KESSA_KRANZPP_VORZUG_DY_D, CTP_KESSA_KRANZPP_UEBERSTAND_DZ_D, FN_KESSA_KRANZABSCHNITT_START_L,
          FN_KESSA_KRANZABSCHNITT_ENDE_L, FN_KESSA_KRANZANSCHLUSS_TYP_START_S}) {
      EXPECT_FALSE(wardrobe->FeatureExistsFeatureLocal(feature)) << feature;
    }
    EXPECT_EQ(wardrobe->GetChildCount(), 0);
  }
}

TEST_F(KranzPassepartout, PlainPieceIsAsLargeAsTheCabinet) {
  const struct {
    const char* name;
    long type;
    const char* variant;
    const char* pieceName;
    double depthConstant;
  } cases[] = {
      {"hinged-door GA", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "PP_1", "Dreher_PP_1", 18},
      {"sliding-door with bond variant", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "PP_V", "Schweber_PP_V", 12},
      {"other class", TYPEID_PO_GLOBAL_REGAL, "PP_1", "_PP_1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The piece has the cabinet's size at the cabinet's origin and is named by class row plus "_"
    // plus variant; for a class without a row the name starts with "_" and the depth constant is
    // 0.
    CPO_QX* wardrobe = Wardrobe(c.name, c.variant, c.type, {900, 600, 2200});
    GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);

    const CPO_QX* piece = Piece(wardrobe);
    // PP_V on the sliding-door class still gives a plain piece, not a bond piece.
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetTypeId(), CLASS_GEOMETRY_PART);
    EXPECT_EQ(piece->GetDim(), (QxPoint{900, 600, 2200}));
    EXPECT_EQ(piece->GetPos(), QxPoint{});
    EXPECT_EQ(piece->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.pieceName);
    EXPECT_EQ(wardrobe->F_GD(CTP_KESSA_KRANZPP_VORZUG_DY_D, -1), c.depthConstant);
    EXPECT_FALSE(wardrobe->IfIsKey(KEY_CROWN_PASSEPARTOUT_PIECE));
  }
}

// The row ends before a right neighbour of another height, depth or class, or with a cabinet form.
TEST_F(KranzPassepartout, BondPieceSpansTheRowOfLikeCabinetsFromItsLeftmost) {
  const struct {
    const char* name;
    long type;
    QxPoint dim;
    const char* formType;
  } ends[] = {
      {"taller", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {600, 600, 2400}, ""},
      {"deeper", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {600, 650, 2200}, ""},
      {"another class", TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, {600, 600, 2200}, ""},
      {"cabinet form", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {600, 600, 2200}, "6"},
  };
  // Rows 2000 apart in y keep the four rows from neighbouring each other.
  double y = 0.0;
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    const std::string row = end.name;
    CPO_QX* c1 = Wardrobe(row + "1", "PP_V", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {900, 600, 2200}, {1000, y, 0});
    CPO_QX* c2 = Wardrobe(row + "2", "PP_V", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {800, 600, 2200}, {1900, y, 0});
    CPO_QX* c3 = Wardrobe(row + "3", "PP_V", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {700, 600, 2200}, {2700, y, 0});
    CPO_QX* other = Wardrobe(row + " end", "PP_V", end.type, end.dim, {3400, y, 0});
    other->F_SS(QX_CFT, end.formType);
    y += 2000.0;
    Link(c1, c2);
    Link(c2, c3);
    Link(c3, other);
    // Only the leftmost wardrobe holds the bond piece, spanning 900 + 800 + 700 = 2400; the other
    // two get none.
    for (CPO_QX* wardrobe : {c1, c2, c3}) GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);

    ASSERT_NE(Piece(c1), nullptr);
    EXPECT_EQ(Piece(c1)->GetDim(), (QxPoint{2400, 600, 2200}));
    EXPECT_EQ(Piece(c1)->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Dreher_PP_V");
    EXPECT_EQ(Piece(c2), nullptr);
    EXPECT_EQ(Piece(c3), nullptr);
  }
}

TEST_F(KranzPassepartout, BondWalkEndsWhenTheNeighbourTablesRunInACircle) {
  CPO_QX* c1 = Wardrobe("c1", "PP_V", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {900, 600, 2200});
  CPO_QX* c2 = Wardrobe("c2", "PP_V", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {900, 600, 2200}, {900, 0, 0});
  CPO_QX* c3 = Wardrobe("c3", "PP_V", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {900, 600, 2200}, {1800, 0, 0});
  Link(c1, c2);
  Link(c2, c3);
  // c3's right table names c2 again, so an unguarded walk would go round for ever.
  c3->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({"c2"});
  GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(c1);
  ASSERT_NE(Piece(c1), nullptr);
  // 2700 = 3 x 900: the walk stops at c2's second visit and counts each wardrobe once.
  EXPECT_EQ(Piece(c1)->GetDimX(), 2700);
}

TEST_F(KranzPassepartout, GeneratedLineMarksTheCabinetAndRefillsItsJointTable) {
  CPO_QX* wardrobe = Wardrobe("w1", "PP_L", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {900, 600, 2200}, {500, 0, 0});
  // The suffix "_S" becomes part of the line key and of the joint table's name.
  wardrobe->F_SS(FN_KESSA_PASSEPARTOUT_KRANZ_GENLINE_SUFFIX_S, "_S");
  wardrobe->GetTableContainer().GetOrCreateTable("PP_L_DIV_S").AddRow({"old"});
  // Crown-line objects at x = 50 and x = 850 lie at the cabinet's ends; the one at 300 (100 wide) marks a joint.
  for (double x : {50.0, 300.0, 850.0}) {
    scene.Place(CLASS_PLAIN_VOLUME, "_global", wardrobe, {100, 10, 10}, {x, 0, 2200})->AddKey(KEY_CROWN_LINE_30522);
  }
  GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);

  EXPECT_TRUE(wardrobe->IfIsKey(KEY_CROWN_PASSEPARTOUT_PIECE));
  EXPECT_EQ(LineKeys(wardrobe), (std::vector<std::string>{"PP_L_DIV_S"}));
  // The earlier row "old" is replaced; the one joint is the middle of the 100 wide line object at
  // x 300: 300 + 100 / 2 = 350.
  EXPECT_EQ(wardrobe->GetTableContainer().GetTablePointer("PP_L_DIV_S")->Rows(),
            (std::vector<std::vector<std::string>>{{"350"}}));
  // The crown overhang rule ran: an end cap at each end of a cabinet without neighbours.
  EXPECT_EQ(wardrobe->F_GS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S), "ABSCHLUSS");
  EXPECT_EQ(wardrobe->F_GL(FN_KESSA_KRANZABSCHNITT_START_L), 1);
  EXPECT_EQ(wardrobe->F_GL(FN_KESSA_KRANZABSCHNITT_ENDE_L), 1);
  EXPECT_EQ(Piece(wardrobe), nullptr);
}

TEST_F(KranzPassepartout, CompleteLineForFreeStandingWardrobesAndOverlappingRows) {
  const struct {
    const char* name;
    long type;
    long leftJoin;
    const char* key;
  } cases[] = {
      {"free-standing hinged-door", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, 0, "PP_L_DIV_KOMPLETT"},
      {"overlap on the left", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, 99, "PP_L_DIV_KOMPLETT"},
      {"shared side on the left", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, 1, "PP_L_DIV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* wardrobe = Wardrobe(c.name, "PP_L", c.type);
    wardrobe->F_SL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L, c.leftJoin);
    GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);
    EXPECT_EQ(LineKeys(wardrobe), (std::vector<std::string>{c.key}));
  }
}

TEST_F(KranzPassepartout, RoofAtTheSideShiftsOrSuppressesTheLine) {
  // Knee 1200, ridge 2600 over a depth of 1400: 45 degrees. The roof falls to the left (8) from x = 0.
  ASSERT_EQ(
      QxSetRoomRoof(scene.mc(),
                    {.type = 2, .lowPointType = 8, .kneeHeight = 1200, .ridgeHeight = 2600, .depth = 1400, .wall = 0}),
      "");
  // Roof type 1 suppresses the line only on side 8; on side 4 the line is drawn without a shift;
  // type 2 on side 8 draws it and shifts it.
  const struct {
    const char* name;
    long roofType;
    long roofSide;
    bool line;
    bool roofShift;
  } cases[] = {
      {"roof type 1 at the start", 1, 8, false, false},
      {"roof type 1 at the back", 1, 4, true, false},
      {"roof type 2 at the start", 2, 8, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* wardrobe = Wardrobe(c.name, "PP_L", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {900, 600, 2200}, {0, 0, 0});
    // The roof type and roof side go on the wardrobe as attributes 31000 and 31001.
    wardrobe->AddLong(ATTR_ROOF_31000, c.roofType, true);
    wardrobe->AddLong(ATTR_ROOF_31001, c.roofSide, true);
    GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);

    EXPECT_EQ(wardrobe->IfIsKey(KEY_CROWN_PASSEPARTOUT_PIECE), c.line);
    EXPECT_EQ(LineKeys(wardrobe).size(), c.line ? 1u : 0u);
    // The overhang and plan-crown rules run whether or not the line is drawn.
    EXPECT_TRUE(wardrobe->FeatureExistsFeatureLocal(FN_KESSA_KRANZANSCHLUSS_TYP_START_S));
    EXPECT_EQ(wardrobe->FeatureExistsFeatureLocal(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D), c.roofShift);
    if (c.roofShift) {
      EXPECT_NEAR(wardrobe->F_GD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D), 35.4, 1e-9);
      // The top edge (height 2200) meets the slope at x = 1000; going left from x = 900 it is under the roof at
      // once: shift = width - 0.
      EXPECT_NEAR(wardrobe->F_GD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D), -900.0, 1e-6);
    }
  }
}

TEST_F(KranzPassepartout, RoofShiftFallsBackAndAFlatRoofGivesNoAngleShift) {
  const struct {
    const char* name;
    long roofSide;
    double angle;
    const char* angleFeature;
    const char* shiftFeature;
    std::optional<double> angleShift;
  } cases[] = {
      {"start, 30 degrees", 8, 30.0, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D,
       FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D, 35.4 / std::tan(30.0 * M_PI / 180.0)},
      {"end, 60 degrees", 2, 60.0, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_ENDE_D,
       FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_EP_D, 35.4 / std::tan(60.0 * M_PI / 180.0)},
      {"flat roof", 8, 0.0, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_DACH_START_D,
       FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* wardrobe = Wardrobe(c.name, "PP_L");
    wardrobe->AddLong(ATTR_ROOF_31000, 2, true);
    wardrobe->AddLong(ATTR_ROOF_31001, c.roofSide, true);
    wardrobe->AddDouble(ATTR_ROOF_31002, 120.0, true);
    // The host answer's fourth value is the roof angle used below.
    QxHostAnswers::Get().SetValuesFor(wardrobe, "GetRoofValuesBasedOnRoofType",
                                      {QxValue(0.0), QxValue(0.0), QxValue(0.0), QxValue(c.angle)});
    GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);

    // The angle shift is 35.4 divided by the tangent of the angle, on the start features for side
    // 8 and the end features for side 2; an angle of 0 writes no angle feature at all.
    if (c.angleShift) {
      EXPECT_NEAR(wardrobe->F_GD(c.angleFeature), *c.angleShift, 1e-9);
    } else {
      EXPECT_FALSE(wardrobe->FeatureExistsFeatureLocal(c.angleFeature));
    }
    // No room roof: the line meets none, so the fallback roof shift 31002 applies.
    EXPECT_EQ(wardrobe->F_GD(c.shiftFeature), -120.0);
    // The last host roof-intersection call is given this wardrobe's id as its first argument.
    EXPECT_EQ(scene.recorder().CallsNamed("RoofWithRoofIntersection_SeitlichHinten").back().args.at(0), c.name);
  }
}

TEST_F(KranzPassepartout, MurvenTwinReadsTheActiveCrownTypeAndCompletesItsOwnWardrobe) {
  // An empty crown type still makes the plain piece, named by the class row alone.
  CPO_QX* plain = Wardrobe("murven plain", "", TYPEID_MURVEN_GA_DREHTUERSCHRANK);
  GetKessaUtil()->KranzPassepartoutPlatzierungNeutralMurven(plain);
  ASSERT_NE(Piece(plain), nullptr);
  EXPECT_EQ(Piece(plain)->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Dreher_");

  const struct {
    const char* name;
    long type;
    long leftJoin;
    const char* key;
  } cases[] = {
      {"MURVEN hinged-door", TYPEID_MURVEN_DREHER, 0, "PP_L_DIV_KOMPLETT"},
      {"MURVEN GA hinged-door, overlap not read", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 99, "PP_L_DIV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset so the log holds only this case's lines.
    scene.recorder().Reset();
    CPO_QX* wardrobe = Wardrobe(c.name, "", c.type);
    wardrobe->AddString(kPassepartoutFinish, "PP_L", true);  // no key needed for the MURVEN twin
    // The MURVEN GA class does not read the left-join feature, so 99 still gives PP_L_DIV, unlike
    // the cross-line GA above.
    wardrobe->F_SL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L, c.leftJoin);
    GetKessaUtil()->KranzPassepartoutPlatzierungNeutralMurven(wardrobe);
    EXPECT_EQ(LineKeys(wardrobe), (std::vector<std::string>{c.key}));
    // substr(8) strips "PP_L_DIV", which is 8 characters, leaving "_KOMPLETT" or "" as the logged
    // suffix.
    const std::string suffix = std::string(c.key).substr(8);
    EXPECT_EQ(scene.recorder().LogLines(),
              (std::vector<std::string>{
                  "KessaUtil::KranzPassepartoutPlatzierungNeutralMurven GENLINE KRANZ MURVEN PP_L_DIV",
                  "KessaUtil::KranzPassepartoutPlatzierungNeutralMurven GenlinebyKey genline_id = PP_L_DIV "
                  "genline_id_suffix=" +
                      suffix + " genlineZusatzKey="}));
  }
}

// A row of three cross-line base-and-attachment wardrobes, each 900 wide, standing side by side; the host's
// neighbour search fills their volume-neighbour tables. The crown of the row (about 2750 mm) is longer than one crown
// piece may be.
TEST_F(KranzPassepartout, RowOfWardrobesCarriesItsCrownLineJointAndPlanCrown) {
  std::vector<CPO_QX*> row;
  for (int i = 0; i < 3; ++i) {
    row.push_back(Wardrobe("r" + std::to_string(i + 1), "PP_L", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, {900, 600, 2200},
                           {900.0 * i, 0, 0}));
    // Construction type T2 gives each wardrobe 2 doors, 3 x 2 = 6 for the row, which selects the
    // TUER_6 plan-crown article.
    row.back()->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "T2");
  }
  // All neighbour tables are filled before any placement runs, so the first wardrobe already sees
  // its full row.
  for (CPO_QX* wardrobe : row) CQXBasicTools::CheckNeighboursAndWriteToTable(wardrobe, false, false);
  for (CPO_QX* wardrobe : row) GetKessaUtil()->KranzPassepartoutPlatzierungNeutral(wardrobe);

  for (CPO_QX* wardrobe : row) {
    SCOPED_TRACE(wardrobe->GetGUID());
    EXPECT_TRUE(wardrobe->IfIsKey(KEY_CROWN_PASSEPARTOUT_PIECE));
    EXPECT_EQ(LineKeys(wardrobe), (std::vector<std::string>{"PP_L_DIV"}));
  }
  // The crown section starts at the left end and ends at the right end of the row.
  EXPECT_EQ(row[0]->F_GL(FN_KESSA_KRANZABSCHNITT_START_L), 1);
  EXPECT_FALSE(row[0]->FeatureExistsFeatureLocal(FN_KESSA_KRANZABSCHNITT_ENDE_L));
  EXPECT_FALSE(row[1]->FeatureExistsFeatureLocal(FN_KESSA_KRANZABSCHNITT_START_L));
  EXPECT_FALSE(row[1]->FeatureExistsFeatureLocal(FN_KESSA_KRANZABSCHNITT_ENDE_L));
  EXPECT_EQ(row[2]->F_GL(FN_KESSA_KRANZABSCHNITT_ENDE_L), 1);
  EXPECT_FALSE(row[2]->FeatureExistsFeatureLocal(FN_KESSA_KRANZABSCHNITT_START_L));

  // Cut after the second wardrobe.
  EXPECT_FALSE(row[0]->FeatureExistsFeatureLocal(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D));
  EXPECT_EQ(row[1]->F_GD(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D), 0.1);
  EXPECT_FALSE(row[2]->FeatureExistsFeatureLocal(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D));

  // Six doors, sold once by the wardrobe where the crown starts.
  const CPO_QX* planCrown = scene.mc().SearchLObyGuid("r1/4556.1");
  ASSERT_NE(planCrown, nullptr);
  EXPECT_TRUE(planCrown->IfIsKey(KEY_PLAN_CROWN_SURCHARGE));
  EXPECT_EQ(planCrown->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "PKM.PK6");
  EXPECT_EQ(scene.mc().SearchLObyGuid("r2/4556.1"), nullptr);
  EXPECT_EQ(scene.mc().SearchLObyGuid("r3/4556.1"), nullptr);
}

}  // namespace
