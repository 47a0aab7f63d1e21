// The fitting insert's evaluation: locks, flips, surcharge-shelf count, model numbers, transfer parts, set quantity,
// the division exchange, the shelf alignment on a division and the clothes rails a division replaces.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaFittingScene.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Program FI1 gets tables with set quantities SET3 and SET1, a placement row for "150#100#", an
// -aufpreise row for Z0222.0079 under WX, model number ZM7 for colour weiss, and assembly data
// 4001198 = 1 for FIT1. The _global table kinds mark -aufpreise as ZWEIBEREICHE. The test cases
// below draw on these rows.
class FittingInsert : public KessaFittingTest {
 protected:
  FittingInsert()
      : KessaFittingTest({{"FI1",
                           {{"FI1-ctp",
                             "*~CTP_KESSA_INFOKONSTANTE_L~SETMENGE_LESSOREQUAL~SET3~3\n"
                             "*~CTP_KESSA_INFOKONSTANTE_L~SETMENGE_LESSOREQUAL~SET1~1\n"
                             "*~CTP_KESSA_PAVISK_PLATZIERUNG_VERB_EINTEILUNG_L~L_EINTEILUNG~150#100#~6\n"},
                            {"FI1-aufpreise", "Z0222.0079~WX~0~1000~0~3000\n"},
                            {"FI1-q-zubehoermodnr", "ZM7~weiss\n"},
                            {"FI1-bgap", "FIT1~4001198~1\n"}}},
                          {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}}}) {}

  // A cabinet of the type and width, standing at x; each case of a table gets its own, apart from the others.
  CPO_QX* Cabinet(long type = TYPEID_SCHRANK, double width = 1000.0, double x = 0.0) {
    CPO_QX* cabinet = Place(type, "FI1", {width, 600, 2000});
    cabinet->SetPosX(x);
    return cabinet;
  }
  // An insert of the type in its own holder at the height z of the cabinet.
  CPO_QX* Insert(CPO_QX* cabinet, const std::string& article = "Z0100.0001", double z = 0.0,
                 long type = TYPEID_SCH_FITTING_INSERT) {
    // The holder is a plain geometry part under the cabinet. Tests read its position and deletion
    // mark through the insert's parent.
    CPO_QX* holder = scene.Place(CLASS_GEOMETRY_PART, "_global", cabinet, {500, 560, 19});
    holder->SetPosZ(z);
    CPO_QX* insert = Place(type, "FI1", {500, 560, 19}, holder);
    insert->AddString(ATTR_GRAPHIC_NAME, article, true);
    // "boden" is what BodyName reports at "10.0" when the body is shown unchanged.
    insert->AddString(ATTR_GRAPHIC_NAME_1001, "boden", true);
    return insert;
  }
  // An object standing for a fitting of the catalogue, whose assembly data the inserts read.
  CPO_QX* Fitting(const std::string& article) {
    // It has no parent, and it acts as an insert's fitting only once a test registers it with
    // QxHostAnswers for "GetFittingPointer".
    CPO_QX* fitting = scene.Place(CLASS_GEOMETRY_PART, "_global", nullptr, {10, 10, 10});
    fitting->AddString(ATTR_PROGRAM_CODE, "FI1", true);
    fitting->AddString(ATTR_ARTICLE_NO, article, true);
    return fitting;
  }
  // Polygon keys are recorded as text, so the key is compared as its decimal string.
  static bool HasPolygon(const CPO_QX* object, long key) {
    for (const QxRecordedPolygon& polygon : object->RecordedPolygons()) {
      if (polygon.key == std::to_string(key)) return true;
    }
    return false;
  }
};

TEST_F(FittingInsert, LocksDeleteTheHolderBeforeAnythingElse) {
  struct Case {
    long type;
    double width;
    const char* feature;
    std::string typeCode;
    bool locked;
  };
  // Width 1804.0005 still locks and 1805 does not, so the 180DX bound lies between them. A VURM
  // cabinet locks only with type code "ST", while a TIRN_SCHWEBER cabinet locks with "DT".
  const std::vector<Case> cases = {
      {TYPEID_SCHRANK, 1804.0, FN_KESSA_FITTING_NICHT_PLATZIERBAR_IN_180DX_L, "", true},
      {TYPEID_SCHRANK, 1804.0005, FN_KESSA_FITTING_NICHT_PLATZIERBAR_IN_180DX_L, "", true},
      {TYPEID_SCHRANK, 1805.0, FN_KESSA_FITTING_NICHT_PLATZIERBAR_IN_180DX_L, "", false},
      {TYPEID_VURM_SCHRANK, 1000.0, FN_KESSA_FITTING_GESPERRT_FUER_SCHWEBER_L, "ST", true},
      {TYPEID_VURM_SCHRANK, 1000.0, FN_KESSA_FITTING_GESPERRT_FUER_SCHWEBER_L, "DT", false},
      {TYPEID_TIRN_SCHWEBER, 1000.0, FN_KESSA_FITTING_GESPERRT_FUER_SCHWEBER_L, "DT", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.width) + " " + c.typeCode);
    CPO_QX* cabinet = Cabinet(c.type, c.width);
    cabinet->AddString(ATTR_TYPE_CODE_1, c.typeCode, true);
    CPO_QX* insert = Insert(cabinet);
    insert->F_SL(c.feature, 1);
    Run(insert);
    EXPECT_EQ(insert->GetParentLO()->IsMarkedForDeletion(), c.locked);
    EXPECT_EQ(BodyName(insert, "10.0"), c.locked ? "-" : "boden");
    // A lock ends the evaluation before the base evaluation.
    bool baseRan = false;
    // The recorder keeps the calls of every case in the loop, so only calls whose first argument
    // is this insert's GUID count.
    for (const QxRecordedCall& call : QxRecorder::Get().CallsNamed("CPO_JT::Run")) {
      baseRan = baseRan || call.args.at(0) == insert->GetGUID();
    }
    EXPECT_EQ(baseRan, !c.locked);
  }
}

TEST_F(FittingInsert, DivisionMaskHidesTheBodyAndRemovesTheHolderAfterThreeRuns) {
  for (long bit : {2L, 1L}) {
    SCOPED_TRACE(bit);
    CPO_QX* insert = Insert(Cabinet());
    insert->F_SS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S, "150#100#");
    insert->F_SS(FN_KESSA_FITTING_PLATZIERUNGSTYP_S, "L_EINTEILUNG");
    insert->F_SL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L, bit);
    // Three runs hide the body under bit 2 but leave the holder; the fourth run is the one that
    // marks it for deletion.
    for (int run = 0; run < 3; ++run) Run(insert);
    EXPECT_EQ(BodyName(insert, "10.0"), bit == 2 ? "-" : "boden");
    EXPECT_FALSE(insert->GetParentLO()->IsMarkedForDeletion());
    Run(insert);
    EXPECT_EQ(insert->GetParentLO()->IsMarkedForDeletion(), bit == 2);
  }
}

TEST_F(FittingInsert, RelevantInsertsEnterTheCabinetsCountOnce) {
  CPO_QX* cabinet = Cabinet();
  std::vector<CPO_QX*> inserts;
  for (int i = 0; i < 3; ++i) {
    inserts.push_back(Insert(cabinet));
    inserts.back()->F_SL(FN_KESSA_FI_SOLL_IST_VERGLEICH_RELEVANT_FACHBOEDEN_L, 1);
  }
  // The second pass must leave the count at 3, not 6, so an insert already counted is not added
  // again. Afterwards each insert's pending mark reads 0, not the default 1.
  for (int pass = 0; pass < 2; ++pass) {
    for (CPO_QX* insert : inserts) Run(insert);
    EXPECT_EQ(cabinet->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L), 3);
  }
  for (CPO_QX* insert : inserts) EXPECT_EQ(insert->GetLongLocal(ATTR_SHELF_COUNT_PENDING, 1), 0);
}

TEST_F(FittingInsert, SetQuantityLetsEveryNthInsertOrder) {
  // SET3 lets the 1st and 4th of five inserts order, and SET1 lets every one order; both
  // quantities come from the fixture's ctp table.
  for (const auto& [article, expected] :
       {std::pair{std::string("SET3"), std::vector<bool>{true, false, false, true, false}},
        std::pair{std::string("SET1"), std::vector<bool>{true, true, true, true, true}}}) {
    SCOPED_TRACE(article);
    CPO_QX* cabinet = Cabinet();
    std::vector<CPO_QX*> inserts;
    for (int i = 0; i < 5; ++i) inserts.push_back(Insert(cabinet, article));
    for (CPO_QX* insert : inserts) Run(insert);
    for (CPO_QX* insert : inserts) Run(insert);
    for (std::size_t i = 0; i < inserts.size(); ++i) {
      EXPECT_EQ(PositionText(inserts[i], "100.0") != "-", expected[i]) << i;
    }
  }
}

TEST_F(FittingInsert, DivisionHeightIsTheOrderedHeight) {
  CPO_QX* insert = Insert(Cabinet());
  insert->F_SD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D, 380.0);
  Run(insert);
  // The position is fetched at index 100, 0 under the insert, and the ordered height is read from
  // its temporary dim Z.
  const CPO_QX* position = scene.mc().CreateOrGetChildLO(100, 0, insert, CLASS_ARTICLE_POSITION, "_global", nullptr);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0.0), 380.0);
}

TEST_F(FittingInsert, DivisionExchangeKeepsTheArticleWhenTheTableHasNone) {
  struct Case {
    std::string row;
    std::string article;
    bool redBox;
  };
  // The -aufpreise table has a WX row only for Z0222.0079. With Z0222.0082 the position keeps that
  // article in both cases, while WX also gives the body the article's name and raises a red box.
  // WE raises none and keeps "boden".
  for (const Case& c : std::vector<Case>{{"WX", "Z0222.0082", true}, {"WE", "Z0222.0082", false}}) {
    SCOPED_TRACE(c.row);
    CPO_QX* insert = Insert(Cabinet(), "Z0222.0082");
    insert->F_SS(FN_KESSA_EINTEILUNG_WECHSEL_ARTNR_S, c.row);
    Run(insert);
    EXPECT_EQ(PositionText(insert, "100.0"), c.article);
    EXPECT_EQ(BodyName(insert, "10.0"), c.redBox ? "Z0222.0082" : "boden");
    EXPECT_EQ(!insert->RedBoxes().empty(), c.redBox);
  }
}

TEST_F(FittingInsert, CarcassSequenceSetsTheFlipElsePicksToggleIt) {
  struct Case {
    std::string sequence;
    long bit;
    long flippable;
    std::string suffix;  // "absent" when the feature is not there
    bool pickPolygon;
  };
  // Traced: "150#100#" with bit 1 and the four-part sequence with bit 4 give an empty suffix. The
  // three-part sequence with bit 2 and the four-part one with bit 8 give "_ALT". Flippable 2, or
  // bit 2 on the two-part sequence, leave the suffix absent and offer a pick through key and
  // polygon 4001156 instead.
  const std::vector<Case> cases = {
      {"150#100#", 1, 1, "", false},
      {"150#100#100#", 2, 1, "_ALT", false},
      {"100#100#100#100#", 4, 1, "", false},
      {"100#100#100#100#", 8, 1, "_ALT", false},
      {"100#100#100#100#", 8, 2, "absent", true},
      {"150#100#", 2, 1, "absent", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence + " " + std::to_string(c.bit) + " " + std::to_string(c.flippable));
    CPO_QX* insert = Insert(Cabinet());
    insert->F_SS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S, c.sequence);
    insert->F_SS(FN_KESSA_FITTING_PLATZIERUNGSTYP_S, "L_EINTEILUNG");
    insert->F_SL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L, c.bit);
    insert->F_SL(FN_KESSA_FITTING_WECHSELBAR_L, c.flippable);
    Run(insert);
    // Reads the suffix anew on each call; "absent" stands for a missing feature, so an empty
    // suffix can be told apart from none.
    const auto suffix = [&] {
      return insert->FeatureExistsFeatureLocal(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S)
                 ? insert->F_GS(FN_KESSA_INNENAUSSTATTUNG_FLIP_SUFFIX_S)
                 : std::string("absent");
    };
    EXPECT_EQ(suffix(), c.suffix);
    EXPECT_EQ(HasPolygon(insert, ATTR_LONG_4001156), c.pickPolygon);
    EXPECT_EQ(insert->IfIsKey(ATTR_LONG_4001156), c.pickPolygon);
    if (!c.pickPolygon) continue;
    // A pick toggles the suffix and is consumed.
    for (const char* expected : {"_ALT", "absent"}) {
      insert->AddLong(ATTR_LONG_4001156, 1, true);
      Run(insert);
      EXPECT_EQ(suffix(), expected);
      EXPECT_FALSE(insert->ExistsLongLocal(ATTR_LONG_4001156));
    }
  }
}

TEST_F(FittingInsert, SpecialModelNumberPrefixesTheArticle) {
  struct Case {
    std::string own;
    long special;
    long inherit;
    std::string colour;
    std::string topComplete;
    std::string article;
  };
  // Traced: with special set and colour weiss, the fixture's model number ZM7 goes in front of
  // 2013. Own article ZM7X.1 stays unchanged, without a colour only 2013 remains, and special 0
  // keeps the own article. With inherit, the complete article ABCDE12345 gives the prefix ABCDE,
  // but B12 stays B12 when the complete article is only ABCDE.
  const std::vector<Case> cases = {
      {"PUZ7", 1, 0, "weiss", "", "ZM7.2013"},
      {"ZM7X.1", 1, 0, "weiss", "", "ZM7X.1"},
      {"PUZ7", 1, 0, "", "", "2013"},
      {"PUZ7", 0, 0, "weiss", "", "PUZ7"},
      {"PUZ7", 1, 1, "weiss", "ABCDE12345", "ABCDE.2013"},
      {"B12", 1, 1, "weiss", "ABCDE", "B12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own + " " + c.colour + " " + c.topComplete);
    CPO_QX* cabinet = Cabinet();
    cabinet->AddString(ATTR_COMPLETE_ARTICLE_NO, c.topComplete, true);
    CPO_QX* insert = Insert(cabinet, c.own);
    insert->F_SL(FN_KESSA_FITTING_SONDER_MODNR_L, c.special);
    insert->F_SL(FN_KESSA_MODELLNR_AUS_PO_ERBEN_L, c.inherit);
    insert->F_SS(FN_KESSA_KORPUSFARBE_PO_S, c.colour);
    Run(insert);
    EXPECT_EQ(insert->F_GS(FN_KESSA_FITTING_ARTNR_KOMPLETT_S), c.article);
    // The computed article also reaches the position text at "100.0".
    EXPECT_EQ(PositionText(insert, "100.0"), c.article);
  }
}

TEST_F(FittingInsert, TransferPartsAreOrderedWhenSwitchedOn) {
  struct Case {
    long drawerSwitch;
    bool fittingOffers;  // the fitting's assembly data 4001198 = 1
    long glassSwitch;
    bool drawerDivision;
    bool glassShelf;
  };
  // The drawer division appears with its own switch or when the linked fitting is FIT1, whose bgap
  // row has 4001198 = 1. The glass shelf appears only with its switch.
  const std::vector<Case> cases = {
      {0, false, 0, false, false}, {1, false, 0, true, false}, {0, true, 0, true, false}, {0, false, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawerSwitch) + std::to_string(c.fittingOffers) + std::to_string(c.glassSwitch));
    CPO_QX* insert = Insert(Cabinet());
    insert->F_SS(FN_KESSA_SCHUBEINTEILUNG_UEBERTRAGBAR_ARTNR_S, "SE.1");
    insert->F_SS(FN_KESSA_GLASFACHBODEN_UEBERTRAGBAR_ARTNR_S, "GF.1");
    insert->AddLong(ATTR_LONG_4001198, c.drawerSwitch, true);
    insert->AddLong(KEY_4001199, c.glassSwitch, true);
    // Each case gets a new fitting object; FIT0 has no row in the bgap table.
    QxHostAnswers::Get().SetFor(insert, "GetFittingPointer", Fitting(c.fittingOffers ? "FIT1" : "FIT0"));
    Run(insert);
    // Both switches are offered as keys and polygons in every case, even when off.
    EXPECT_TRUE(insert->IfIsKey(ATTR_LONG_4001198) && insert->IfIsKey(KEY_4001199));
    EXPECT_TRUE(HasPolygon(insert, ATTR_LONG_4001198) && HasPolygon(insert, KEY_4001199));
    EXPECT_EQ(BodyName(insert, "15.0"), c.drawerDivision ? "SE.1" : "-");
    EXPECT_EQ(PositionText(insert, "115.345"), c.drawerDivision ? "SE.1" : "-");
    EXPECT_EQ(BodyName(insert, "20.0"), c.glassShelf ? "GF.1" : "-");
    EXPECT_EQ(PositionText(insert, "115.0"), c.glassShelf ? "GF.1" : "-");
    // Transfer parts never replace the insert's own article at "100.0".
    EXPECT_EQ(PositionText(insert, "100.0"), "Z0100.0001");
  }
}

TEST_F(FittingInsert, ShelfStandsOnTheDivisionBelowUnlessInAHalfPlace) {
  struct Case {
    long shelfType;
    long divisionType;
    std::string divisionPlace;
    double divisionHeight;
    std::string shelfArticle;
    double shelfZ;
  };
  // Traced: a division in Halb_Links_0079 or _0082 leaves the shelf at 1000. In A1 with height 0
  // the shelf moves to 19, and with 380 it moves to 380. Article Z0222.0002 stays at 1000. A
  // TVREGAL shelf does not move onto an insert division, but it moves to 19 on a TVREGAL division
  // even with height 380.
  const std::vector<Case> cases = {
      {TYPEID_SCH_FITTING_INSERT, TYPEID_SCH_FITTING_INSERT, "Halb_Links_0079", 0.0, "B1", 1000.0},
      {TYPEID_SCH_FITTING_INSERT, TYPEID_SCH_FITTING_INSERT, "Halb_Links_0082", 0.0, "B1", 1000.0},
      {TYPEID_SCH_FITTING_INSERT, TYPEID_SCH_FITTING_INSERT, "A1", 0.0, "B1", 19.0},
      {TYPEID_SCH_FITTING_INSERT, TYPEID_SCH_FITTING_INSERT, "A1", 380.0, "B1", 380.0},
      {TYPEID_SCH_FITTING_INSERT, TYPEID_SCH_FITTING_INSERT, "A1", 380.0, "Z0222.0002", 1000.0},
      {TYPEID_SCH_FITTING_TVREGAL, TYPEID_SCH_FITTING_INSERT, "A1", 0.0, "B1", 1000.0},
      {TYPEID_SCH_FITTING_TVREGAL, TYPEID_SCH_FITTING_TVREGAL, "A1", 380.0, "B1", 19.0},
  };
  // Each case's cabinet stands 2000 further along x than the last, so cabinets of different cases
  // don't meet.
  double x = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shelfType) + " on " + std::to_string(c.divisionType) + " " + c.divisionPlace + " " +
                 std::to_string(c.divisionHeight) + " " + c.shelfArticle);
    CPO_QX* cabinet = Cabinet(TYPEID_SCHRANK, 1000.0, x += 2000.0);
    CPO_QX* division = Insert(cabinet, "T1", 200.0, c.divisionType);
    division->GetParentLO()->AddString(ATTR_STRING_14101, c.divisionPlace, true);
    division->F_SL(FN_KESSA_IST_SCHRANKEINTEILUNG_L, 1);
    division->F_SD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D, c.divisionHeight);
    CPO_QX* shelf = Insert(cabinet, c.shelfArticle, 1000.0, c.shelfType);
    shelf->F_SL(FN_KESSA_IST_BODEN_L, 1);
    Run(division);
    Run(shelf);
    EXPECT_DOUBLE_EQ(shelf->GetParentLO()->GetPosZ(), c.shelfZ);
  }
}

TEST_F(FittingInsert, ShelfInAHalfPlaceIsShortened) {
  for (const auto& [place, shortened] :
       {std::pair{"Halb_Links_0082", true}, std::pair{"Halb_Links_0079", true}, std::pair{"Halb_Links_0080", false}}) {
    SCOPED_TRACE(place);
    CPO_QX* shelf = Insert(Cabinet());
    shelf->GetParentLO()->AddString(ATTR_STRING_14101, place, true);
    shelf->F_SL(FN_KESSA_IST_BODEN_L, 1);
    shelf->F_SD(FN_KESSA_EINTEILUNG_EINKUERZUNG_BODEN_D, 3.0);
    Run(shelf);
    EXPECT_EQ(shelf->FeatureExistsFeatureLocal(FN_KESSA_EINTEILUNG_EINKUERZUNG_BODEN_D), shortened);
    EXPECT_DOUBLE_EQ(shelf->F_GD(FN_KESSA_EINTEILUNG_EINKUERZUNG_BODEN_D, 0.0), shortened ? 7.0 : 0.0);
  }
}

TEST_F(FittingInsert, DivisionRemovesOnlyTheRailsOfItsOwnFitting) {
  struct Case {
    const char* divisionFitting;  // "" for none
    const char* railFitting;
    long mode;
    bool removed;
  };
  // Rails go only when both inserts link the same fitting object and the insert mode is 0. No
  // link, different fittings or mode 1 keep them.
  const std::vector<Case> cases = {{"", "", 0, false}, {"F", "F", 0, true}, {"F", "G", 0, false}, {"F", "F", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.divisionFitting) + "/" + c.railFitting + " mode " + std::to_string(c.mode));
    // Both fittings carry FIT0, so a match depends on the linked object, not the article number.
    const std::map<std::string, CPO_QX*> fittings = {{"F", Fitting("FIT0")}, {"G", Fitting("FIT0")}};
    const auto link = [&](CPO_QX* insert, const char* name) {
      if (*name != 0) QxHostAnswers::Get().SetFor(insert, "GetFittingPointer", fittings.at(name));
    };
    CPO_QX* cabinet = Cabinet();
    CPO_QX* rail = Insert(cabinet, "K1", 1500.0);
    rail->F_SL(FN_KESSA_IST_KLEIDERSTANGE_L, 1);
    link(rail, c.railFitting);
    CPO_QX* division = Insert(cabinet, "T1", 200.0);
    division->F_SD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D, 380.0);
    link(division, c.divisionFitting);
    QxHostAnswers::Get().SetFor(division, "GetFittingMasterInsertmode", c.mode);
    Run(rail);
    Run(division);
    // Key 4002020 is set on the rail in every case, whether it is removed or not.
    EXPECT_TRUE(rail->IfIsKey(KEY_4002020));
    EXPECT_EQ(rail->GetParentLO()->IsMarkedForDeletion(), c.removed);
    EXPECT_FALSE(division->GetParentLO()->IsMarkedForDeletion());
  }
}

}  // namespace
