// Collecting the crown runs (cabinet table) and the crown pieces (piece table) of the plan.

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaPrintScene.h"
#include "kessa_keys.h"

namespace {

class CrownCollect : public KessaPrintTest {
 protected:
  // Column c of every row.
  static std::vector<std::string> Column(const CWyStringDataTable& table, long c) {
    std::vector<std::string> cells;
    // Missing cells read as "" because of the default.
    for (long r = 0; r < table.GetRowCount(); ++r) cells.push_back(table.GetString(c, r, ""));
    return cells;
  }

  // Each call fills a fresh table, so repeated collection does not accumulate rows.
  CWyStringDataTable CollectCabinets() const {
    CWyStringDataTable cabinets;
    print.CollectKranzStartObjekte(cabinets);
    return cabinets;
  }

  CKRANZ_ZEICHNUNG print;
};

TEST_F(CrownCollect, RunsFollowTheRightNeighboursToTheEndMark) {
  Run("a", 3);
  // Run "a" makes a1 to a3 as one run. Run "b" is a single cabinet at x 5000.
  const std::vector<CPO_QX*> second = Run("b", 1, 5000);  // start and end on one cabinet
  second[0]->SetRotZ(90);
  Cabinet("loose", {500, 500, 500}, {9000, 0, 0});  // no start mark: never a run of its own
  const CWyStringDataTable cabinets = CollectCabinets();
  EXPECT_EQ(Column(cabinets, 0), (std::vector<std::string>{"a1", "a2", "a3", "b1"}));
  // Column 1 is the section index: the first run is 0 and the second run is 1.
  EXPECT_EQ(Column(cabinets, 1), (std::vector<std::string>{"0", "0", "0", "1"}));
  // b1's row holds guid, section, rotation 90, x 5000, y 0 and an empty form.
  EXPECT_EQ(cabinets.Rows()[3], (std::vector<std::string>{"b1", "1", "90", "5000", "0", ""}));
}

TEST_F(CrownCollect, AWalkEndsAtAMissingNeighbourAndAtACabinetItHasWalked) {
  const std::vector<CPO_QX*> ring = Run("r", 3);
  // Removing the last cabinet's end mark and linking it back to the first makes a cycle. The walk
  // stops on reaching r1 again, so r1 to r3 appear only once.
  Marks(ring.back(), false, false);
  RightNeighbour(ring.back(), ring.front());  // a ring of neighbours without an end mark
  const std::vector<CPO_QX*> open = Run("o", 2, 5000);
  Marks(open.back(), false, false);
  // "gone" names no cabinet in the scene, so the walk ends at o2.
  open.back()->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({"gone"});
  const CWyStringDataTable cabinets = CollectCabinets();
  EXPECT_EQ(Column(cabinets, 0), (std::vector<std::string>{"r1", "r2", "r3", "o1", "o2"}));
  EXPECT_EQ(Column(cabinets, 1), (std::vector<std::string>{"0", "0", "0", "1", "1"}));
}

TEST_F(CrownCollect, FormTypeSixTellsTheCutCornerByTheLongerLeg) {
  const std::vector<CPO_QX*> run = Run("c", 3);
  run[0]->F_SS(QX_CFT, "6");
  run[0]->F_SD(QX_CFT_CR, 300.0);
  run[0]->F_SD(QX_CFT_CL, 200.0);
  run[1]->F_SS(QX_CFT, "6");
  run[1]->F_SD(QX_CFT_CR, 200.0);
  run[1]->F_SD(QX_CFT_CL, 200.0);
  run[2]->F_SS(QX_CFT, "1");
  // For form 6, CR 300 against CL 200 gives "6_L", and the tie of 200 and 200 gives "6_R". Any
  // other form is copied as it is.
  EXPECT_EQ(Column(CollectCabinets(), 5), (std::vector<std::string>{"6_L", "6_R", "1"}));
}

TEST_F(CrownCollect, PiecesTakeTheirEndTypesByPositionAndLookUpTheirEndValues) {
  const std::vector<CPO_QX*> run = Run("c", 3);
  run[0]->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S, "ABSCHLUSS");
  run[2]->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S, "ABSCHLUSS");
  CPO_QX* parent = PieceParent("crown");
  Piece("p1", parent, {1000, 100, 80}, {0, 0, 0}, {run[0]});
  Piece("p2", parent, {1000, 100, 80}, {1000, 0, 0}, {run[1]});
  Piece("p3", parent, {1000, 100, 80}, {2000, 0, 0}, {run[1], run[2]});
  CWyStringDataTable cabinets = CollectCabinets();
  CWyStringDataTable pieces;
  print.CollectKranzAbschnitte(pieces, cabinets);
  // Columns: 0 guid, 1 section, 2 owning cabinet, 3 and 4 end types, 5 and 6 end values, 7 end
  // vertices.
  ASSERT_EQ(pieces.GetRowCount(), 3);
  EXPECT_EQ(pieces.Rows()[0],
            (std::vector<std::string>{"p1", "0", "c1", "LINKS_STD_ABSCHLUSS", "RECHTS_STD_STD", "-16", "", ""}));
  // ABSCHLUSS is applied at the left end of the first piece only, from run[0]'s start type. It is
  // applied at the right end of the last piece only, from run[2]'s end type; p3 spans run[1] and
  // run[2]. Every other end is STD_STD.
  EXPECT_EQ(Column(pieces, 3), (std::vector<std::string>{"LINKS_STD_ABSCHLUSS", "LINKS_STD_STD", "LINKS_STD_STD"}));
  EXPECT_EQ(Column(pieces, 4), (std::vector<std::string>{"RECHTS_STD_STD", "RECHTS_STD_STD", "RECHTS_STD_ABSCHLUSS"}));
  // The closing ends take values -16 on the left and 16 on the right.
  EXPECT_EQ(pieces.GetDouble(6, 2, 0.0), 16.0);
  EXPECT_EQ(pieces.GetDouble(5, 1, 99.0), 99.0);  // no key in the table: the cell stays unset
}

TEST_F(CrownCollect, MitresAndTheHingeSideOfFormSix) {
  const std::vector<CPO_QX*> run = Run("c", 2);
  run[0]->F_SS(QX_CFT, "1");
  run[0]->SetRotZ(90);  // turned against the piece's parent
  run[1]->F_SS(QX_CFT, "1");
  CPO_QX* parent = PieceParent("crown");
  Piece("single", parent, {2000, 100, 80}, {}, {run[0], run[1]});
  CWyStringDataTable pieces;
  print.CollectKranzAbschnitte(pieces, CollectCabinets());
  // With form 1 on both cabinets, each end becomes a mitre (GEHRUNG). The left end also gets the
  // vertex string and the right end the value 100.
  EXPECT_EQ(pieces.GetString(3, 0, ""), "LINKS_1_GEHRUNG");
  EXPECT_EQ(pieces.GetString(4, 0, ""), "RECHTS_1_GEHRUNG");
  EXPECT_EQ(pieces.GetString(7, 0, ""), "0#0#-100#100");
  EXPECT_EQ(pieces.GetDouble(6, 0, 0.0), 100.0);

  run[1]->F_SS(QX_CFT, "6");
  run[1]->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S, "STD");
  // With form 6, end STD and saved hinge side R, the right end type becomes "RECHTS_6R_STD".
  run[1]->AddString(ATTR_HINGE_SIDE_SAVED, "R");
  CWyStringDataTable again;
  print.CollectKranzAbschnitte(again, CollectCabinets());
  EXPECT_EQ(again.GetString(4, 0, ""), "RECHTS_6R_STD");
}

// Only "kept" survives. "foreign" is owned by a cabinet outside any run, "noOwners" has no owner
// rows, "lastGone" ends with an owner that does not exist, and "noTable" has lost its owner table.
TEST_F(CrownCollect, PiecesWithoutOwnersOrOutsideARunAreLeftOut) {
  const std::vector<CPO_QX*> run = Run("c", 1);
  CPO_QX* other = Cabinet("other", {1000, 600, 2000}, {3000, 0, 0});
  CPO_QX* parent = PieceParent("crown");
  Piece("kept", parent, {1000, 100, 80}, {}, {run[0]});
  Piece("foreign", parent, {1000, 100, 80}, {}, {other});
  Piece("noOwners", parent, {1000, 100, 80}, {}, {});
  CPO_QX* lastGone = Piece("lastGone", parent, {1000, 100, 80}, {}, {run[0]});
  lastGone->GetTableContainer().GetOrCreateTable("QX_GENLINEOWNER").AddRow({"deleted-cabinet"});
  CPO_QX* noTable = Piece("noTable", parent, {1000, 100, 80}, {}, {run[0]});
  noTable->GetTableContainer().DeleteTable("QX_GENLINEOWNER");
  CWyStringDataTable pieces;
  print.CollectKranzAbschnitte(pieces, CollectCabinets());
  EXPECT_EQ(Column(pieces, 0), std::vector<std::string>{"kept"});
}

TEST_F(CrownCollect, APieceOfACabinetInTwoRunsTakesTheSectionOfItsFirstRow) {
  const std::vector<CPO_QX*> first = Run("a", 3);
  const std::vector<CPO_QX*> second = Run("b", 1, 5000);
  Marks(second[0], true, false);
  RightNeighbour(second[0], first[1]);  // the second run walks on into the first one
  const CWyStringDataTable cabinets = CollectCabinets();
  // The second run walks on into the first, so a2 and a3 show up twice: once in section 0 and once
  // in section 1.
  ASSERT_EQ(Column(cabinets, 0), (std::vector<std::string>{"a1", "a2", "a3", "b1", "a2", "a3"}));
  Piece("shared", PieceParent("crown"), {1000, 100, 80}, {}, {first[1]});
  CWyStringDataTable pieces;
  print.CollectKranzAbschnitte(pieces, cabinets);
  // The piece owned by a2 takes section 0 from a2's first row.
  EXPECT_EQ(Column(pieces, 1), std::vector<std::string>{"0"});
}

}  // namespace
