// Join codes of row elements from the host's volume neighbour tables: the host lists the masters whose facing side
// lies within 50 mm, so the codes for a gap come out of the real scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/QxTables.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr double kMiddleSide = 16.0;

// Two cross-line row elements 1000 x 600 x 2000 made through the plug-in, the left one `gap` mm off the right one.
struct Pair {
  explicit Pair(double gap) {
    RegisterKessaLibrary(scene.mc());
    left = Element("l", -1000.0 - gap);
    right = Element("r", 0.0);
    CQXBasicTools::CheckNeighboursAndWriteToTable(left, false, false);
    CQXBasicTools::CheckNeighboursAndWriteToTable(right, false, false);
  }

  CPO_QX* Element(const std::string& id, double x) {
    CPO_QX* element =
        scene.PlaceNamed(id, TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "kessa", nullptr, {1000, 600, 2000}, {x, 0, 0});
    element->F_SD(FN_QX_GA_MASTERPO_MITTELSEITEN_STAERKE_D, kMiddleSide);
    return element;
  }

  static std::vector<std::string> Listed(const CPO_QX* object, const char* table) {
    std::vector<std::string> guids;
    const CQxStringTable* t = object->GetTableContainer().GetTablePointer(table);
    for (long row = 0; t != nullptr && row < t->GetRowCount(); ++row) guids.push_back(t->GetString(0, row, ""));
    return guids;
  }

  QxTestScene scene;
  CPO_QX* left = nullptr;
  CPO_QX* right = nullptr;
};

TEST(VolumeNeighbourJoinCodes, UnitsAGapApartListEachOther) {
  Pair pair(10.0);
  EXPECT_EQ(Pair::Listed(pair.left, "Nachbarn_Vol_Rechts"), std::vector<std::string>{"r"});
  EXPECT_EQ(Pair::Listed(pair.right, "Nachbarn_Vol_Links"), std::vector<std::string>{"l"});
  EXPECT_TRUE(Pair::Listed(pair.left, "Nachbarn_Vol_Links").empty());
}

TEST(VolumeNeighbourJoinCodes, TheGapGivesTheCodeUpTo50Mm) {
  const struct {
    const char* name;
    double gap;
    const char* formType;
    long code;
  } cases[] = {
      {"one middle side", 16.0, "", 1},
      {"two middle sides with form type 2", 32.0, "2", 2},
      {"another gap below 50 mm", 40.0, "", 3},
      {"less than one middle side", 10.0, "", 99},
      {"50 mm", 50.0, "", 3},
      {"60 mm: no neighbour", 60.0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pair pair(c.gap);
    pair.right->F_SS(QX_CFT, c.formType);
    GetKessaUtil()->PruefeKessaGrundAnbauSituation(pair.right);
    GetKessaUtil()->PruefeKessaGrundAnbauSituation(pair.left);
    EXPECT_EQ(pair.right->F_GL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L, -1, 0, false, false), c.code);
    EXPECT_EQ(pair.left->F_GL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_RECHTS_L, -1, 0, false, false), c.code);
  }
}

}  // namespace
