// Construction children of cabinets: notch objects by form type, and the outer fascia panels of a GRELIND
// base-and-attachment cabinet at its open sides.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Compared as a whole through the defaulted ==, so a wrong side, size, position or rotation fails
// the case.
struct NotchChild {
  std::string id;  // main.sub
  std::string side;
  QxPoint dim, pos, rot;
  friend bool operator==(const NotchChild&, const NotchChild&) = default;
};

// Lets gtest print the vectors when they differ. It prints only x/y of the position and z of the
// rotation.
void PrintTo(const NotchChild& n, std::ostream* os) {
  *os << n.id << " " << n.side << " dim " << n.dim.x << "/" << n.dim.y << "/" << n.dim.z << " pos " << n.pos.x << "/"
      << n.pos.y << " rot " << n.rot.z;
}

// Every child of the cabinet is expected to be a notch. The id drops the cabinet's GUID and the
// one character after it.
std::vector<NotchChild> Notches(const CPO_QX* cabinet) {
  std::vector<NotchChild> notches;
  for (const CPO_QX* child : cabinet->Children()) {
    EXPECT_EQ(child->GetTypeId(), TYPEID_SCH_DF_BG_AUSKLINKUNG);
    // For example, child GUID "c" + separator + "55.55" gives the id "55.55".
    notches.push_back({child->GetGUID().substr(cabinet->GetGUID().size() + 1),
                       child->GetStringLocal(ATTR_NOTCH_SIDE, ""), child->GetDim(), child->GetPos(), child->GetRot()});
    EXPECT_TRUE(child->IfIsKey(TYPEID_SCH_DF_BG_AUSKLINKUNG));
  }
  return notches;
}

// Worked numbers for a 1000 x 600 cabinet: the halves are 500 wide at x 0 and 500. The corner
// pieces are 300 x 180, with HE at x 700 = 1000 - 300 and y 420 = 600 - 180, and R at y 180
// rotated -90.
TEST(Notches, TheFormTypeGivesTheNotchChildren) {
  const std::vector<NotchChild> halves = {
      {"55.55", "L", {500, 600, 2000}, {0, 0, 0}, {0, 0, 0}},
      {"55.56", "R", {500, 600, 2000}, {500, 0, 0}, {0, 0, 0}},
  };
  const std::vector<NotchChild> corner = {
      {"55.65", "HE", {300, 180, 2000}, {700, 420, 0}, {0, 0, 0}},
      {"55.55", "L", {300, 180, 2000}, {0, 420, 0}, {0, 0, 0}},
      {"55.56", "R", {300, 180, 2000}, {700, 180, 0}, {0, 0, -90}},
  };
  const struct {
    const char* formType;  // null: no form type
    long type;
    std::vector<NotchChild> expected;
  } cases[] = {
      {nullptr, TYPEID_SCHRANK, halves}, {"0", TYPEID_SCHRANK, halves},
      {"5_R", TYPEID_SCHRANK, halves},   {"1", TYPEID_SCHRANK, corner},
      {"2", TYPEID_SCHRANK, corner},     {"6", TYPEID_SCHRANK, {}},
      {"2_BS", TYPEID_SCHRANK, {}},      {nullptr, TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, {}},
  };
  // "6", "2_BS" and the sliding-door wardrobe give no notches. Calling SetAusklinkungsObj twice
  // checks that a second call leaves the same children rather than adding more.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formType == nullptr ? "none" : c.formType);
    // A fresh scene per case, so children from one case cannot leak into the next.
    QxTestScene scene;
    RegisterKessaLibrary(scene.mc());
    CPO_QX* cabinet = scene.PlaceNamed("c", c.type, "kessa", nullptr, {1000, 600, 2000});
    if (c.formType != nullptr) cabinet->F_SS(QX_CFT, c.formType);
    GetKessaUtil()->SetAusklinkungsObj(cabinet);
    GetKessaUtil()->SetAusklinkungsObj(cabinet);
    EXPECT_EQ(Notches(cabinet), c.expected);
  }
}

// GRELIND base-and-attachment cabinets in a row; the program sets panels for the construction types named here.
class OuterPanels : public ::testing::Test {
 protected:
  // The cabinet under test is "c" at x 0, of the design door type that has panels switched on.
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    cabinet = Cabinet("c", 0, "DREHTUER_1_DESIGN");
  }

  // An 800 x 600 x 2000 GRELIND cabinet at x, with program P6 so the P6 ctp rows apply.
  CPO_QX* Cabinet(const std::string& id, double x, const std::string& constructionType) {
    CPO_QX* placed =
        scene.PlaceNamed(id, TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr, {800, 600, 2000}, {x, 0, 0});
    placed->AddString(ATTR_PROGRAM_CODE, "P6", true);
    placed->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, constructionType);
    return placed;
  }

  // Fills a neighbour table by hand with the neighbour's GUID. A side with a row counts as not
  // open in the cases below.
  static void Neighbour(CPO_QX* object, const char* table, const CPO_QX* neighbour) {
    object->GetTableContainer().GetOrCreateTable(table).AddRow({neighbour->GetGUID()});
  }

  // Panels are found by GUID: the object's GUID, then "/1345." and the sub id, which is 2342 for
  // the left panel and 2343 for the right one.
  const CPO_QX* Panel(const CPO_QX* object, const std::string& sub) {
    return scene.mc().SearchLObyGuid(object->GetGUID() + "/1345." + sub);
  }

  QxTestScene scene;
  // DREHTUER_1_DESIGN and REGAL switch panels on, and OHNE switches them off. The DREHTUER type of
  // the neighbours has no row at all.
  KessaTestData data{{{"P6",
                       {{"P6-ctp",
                         "*~CTP_KESSA_INFOKONSTANTE_L~DREHTUER_1_DESIGN~AUSSENBLENDE_SETZEN~1\n"
                         "*~CTP_KESSA_INFOKONSTANTE_L~REGAL~AUSSENBLENDE_SETZEN~1\n"
                         "*~CTP_KESSA_INFOKONSTANTE_L~OHNE~AUSSENBLENDE_SETZEN~0\n"}}}}};
  CPO_QX* cabinet = nullptr;
};

// With the left side closed, only the right gets a 16 x 600 x 2000 panel. It sits at x 800 + 16,
// one panel thickness past the right side, and only the right extra-width feature is set, to 16.
TEST_F(OuterPanels, AnOpenSideGetsItsPanelOneThicknessFurtherOutForADesignDoor) {
  Neighbour(cabinet, "Nachbarn_Vol_Links", Cabinet("l", -800, "DREHTUER"));
  GetKessaUtil()->GrelindSetzeAussenblendenAnbauschrank(cabinet);

  EXPECT_EQ(cabinet->GetDoubleLocal(ATTR_DOUBLE_10646, 0.0), 32.0);
  EXPECT_EQ(Panel(cabinet, "2342"), nullptr);
  const CPO_QX* right = Panel(cabinet, "2343");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->GetTypeId(), CLASS_GEOMETRY_PART);
  EXPECT_EQ(right->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "AUSSENBLENDE");
  EXPECT_EQ(right->GetDim(), (QxPoint{16, 600, 2000}));
  EXPECT_EQ(right->GetPos(), (QxPoint{800 + 16, 0, 0}));
  EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D));
  EXPECT_EQ(cabinet->F_GD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_RECHTS_DX_D), 16.0);
}

// The plain volume in the right table does not stop the real cabinet behind it from closing that
// side. With both sides closed, the extra-width features set beforehand are removed.
TEST_F(OuterPanels, BetweenTwoCabinetsOfItsOwnTypeThereAreNoPanels) {
  Neighbour(cabinet, "Nachbarn_Vol_Links", Cabinet("l", -800, "DREHTUER"));
  Neighbour(cabinet, "Nachbarn_Vol_Rechts", scene.PlaceNamed("x", CLASS_PLAIN_VOLUME, "_global"));
  Neighbour(cabinet, "Nachbarn_Vol_Rechts", Cabinet("r", 800, "DREHTUER"));
  cabinet->F_SD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D, 16.0);
  cabinet->F_SD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_RECHTS_DX_D, 16.0);
  GetKessaUtil()->GrelindSetzeAussenblendenAnbauschrank(cabinet);

  // No panel child is created when neither side is open.
  EXPECT_EQ(cabinet->GetChildCount(), 0);
  EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D));
  EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_AUSSENBLENDEN_ZUSATZ_RECHTS_DX_D));
}

// With panels off, the call does nothing: no child, no ATTR_DOUBLE_10646, and the earlier left
// feature stays.
TEST_F(OuterPanels, AConstructionTypeWithoutPanelsChangesNothing) {
  CPO_QX* plain = Cabinet("p", 3000, "OHNE");
  plain->F_SD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D, 16.0);
  GetKessaUtil()->GrelindSetzeAussenblendenAnbauschrank(plain);
  EXPECT_EQ(plain->GetChildCount(), 0);
  EXPECT_FALSE(plain->ExistsDoubleLocal(ATTR_DOUBLE_10646));
  EXPECT_TRUE(plain->FeatureExistsFeatureLocal(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D));
}

// The ray of an open left side runs to the right from the shelf's right side, that of an open right side to the left
// from its left side, both 1 mm behind the shelf; a closed side casts none.
TEST(OuterPanelsOfAShelfElement, AMasterWithinThreeMetresOfAnOpenSidesRayGivesTheShortPanels) {
  // The shelf spans x 0..800 and the 1000 deep master stands at y 300. Worked examples: a master
  // at 800 + 2999 lies within 3000 of the left side's ray and shortens the panels to 586. At 800 +
  // 3001 it does not, and the panels keep the full 600. With only the right open, a master whose
  // right edge is at -2999 also gives 586.
  const struct {
    const char* name;
    bool leftOpen;
    bool rightOpen;
    double masterX;  // the left side of a 1000 wide master standing behind the shelf's line
    double depth;
  } cases[] = {
      {"both open, master 2999 to the right", true, true, 800 + 2999, 586},
      {"both open, master 3001 to the right", true, true, 800 + 3001, 600},
      {"right open, master 2999 to the left", false, true, -2999 - 1000, 586},
      {"right open, master to the right", false, true, 800 + 100, 600},
      {"left open, master to the left", true, false, -100 - 1000, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Scene and data are made per case, so masters and neighbours of one case are absent from the
    // next.
    QxTestScene caseScene;
    KessaTestData caseData{{{"P6", {{"P6-ctp", "*~CTP_KESSA_INFOKONSTANTE_L~REGAL~AUSSENBLENDE_SETZEN~1\n"}}}}};
    RegisterKessaLibrary(caseScene.mc());
    const auto element = [&caseScene](const std::string& id, double x) {
      return caseScene.PlaceNamed(id, TYPEID_GRELIND_GA_DREHTUERSCHRANK, "kessa", nullptr, {800, 600, 2000}, {x, 0, 0});
    };
    CPO_QX* shelf = element("s", 0);
    shelf->AddString(ATTR_PROGRAM_CODE, "P6", true);
    shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "REGAL");
    // Marks the cabinet as a shelf element, the case in which a nearby master shortens the panels.
    shelf->F_SL(FN_KESSA_GA_REGALELEMENT_L, 1);
    if (!c.leftOpen)
      shelf->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Links").AddRow({element("l", -800)->GetGUID()});
    if (!c.rightOpen)
      shelf->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({element("r", 800)->GetGUID()});
    caseScene.PlaceNamed("w", TYPEID_SCHRANK, "kessa", nullptr, {1000, 1000, 2000}, {c.masterX, 300, 0});
    GetKessaUtil()->GrelindSetzeAussenblendenAnbauschrank(shelf);

    // A panel must exist exactly for each open side. Its depth is checked only where it exists.
    for (const auto& [sub, open] : {std::pair{"/1345.2342", c.leftOpen}, std::pair{"/1345.2343", c.rightOpen}}) {
      const CPO_QX* panel = caseScene.mc().SearchLObyGuid(std::string("s") + sub);
      ASSERT_EQ(panel != nullptr, open) << sub;
      if (panel != nullptr) {
        EXPECT_EQ(panel->GetDimY(), c.depth) << sub;
      }
    }
  }
}

}  // namespace
