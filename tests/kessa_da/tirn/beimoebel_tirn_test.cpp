// The TIRN add-on piece's width cut and, for a corner element, the corner cut by the number of directions it is
// reduced in: one direction, either one, orders the single cut, both the double cut.

#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

TEST(TirnAddonPiece, TheCornerCutCountsTheReducedDirections) {
  const struct {
    const char* name;
    const char* form;
    QxPoint dim;
    const char* widthCut;
    const char* cornerCut;
  } cases[] = {
      {"narrower, no corner form", "", {700, 500, 2000}, "ZBK1", "none"},
      {"corner narrower only", "1", {700, 500, 2000}, "none", "ZE1"},
      {"corner shallower only", "1", {800, 400, 2000}, "none", "ZE1"},
      {"corner narrower and shallower", "1", {700, 400, 2000}, "none", "ZE2"},
      {"corner at full size", "1", {800, 500, 2000}, "none", "none"},
  };
  KessaTestData data({{"TRN1", KessaTables{{"TRN1-ausfuehrungen", "511~5100511\n"}}}});
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QxTestScene scene;
    RegisterKessaLibrary(scene.mc());
    CPO_QX* piece = scene.Place(TYPEID_BEIMOEBEL_TIRN, "kessa", nullptr, c.dim);
    piece->AddString(ATTR_PROGRAM_CODE, "TRN1", true);
    piece->AddString(ATTR_ARTICLE_NO, "B800", true);
    piece->AddDouble(ATTR_DIM_X_MAX, 800, true);
    piece->AddDouble(ATTR_DIM_Y_MAX, 500, true);
    piece->AddDouble(ATTR_DIM_Z_MAX, 2000, true);
    piece->F_SS(QX_CFT, c.form);
    piece->F_SS(FN_KESSA_BREITENKUERZUNG_ARTNR_S, "BK1");
    piece->F_SS(FN_KESSA_ECKELEMENT_BREITENKUERZUNG_1X_S, "E1");
    piece->F_SS(FN_KESSA_ECKELEMENT_BREITENKUERZUNG_2X_S, "E2");

    scene.mc().HostRun(piece);

    EXPECT_EQ(KessaChildArticle(piece, "101.1"), c.widthCut);
    EXPECT_EQ(KessaChildArticle(piece, "101.2"), c.cornerCut);
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}

}  // namespace
