// The drop of the model-line add-on pieces: each class offers the drop to its placement rule first and passes the
// host's default drop on otherwise; an error inside is reported with the class's frame numbers and the drop fails.
#include <gtest/gtest.h>

#include <string>

#include "BeimoebelScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/diag/QxFaults.h"
#include "qx/diag/QxRecorder.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

class BeimoebelDropTest : public BeimoebelScene {
 protected:
  // Drops the piece on the hit (none: into empty space) at the point in the hit's coordinates, with no drop side.
  bool Drop(CPO_QX* piece, CPO_QX* hit, QxPoint point) {
    scene.recorder().Reset();
    QxPickState::Get().SetHit(hit);
    QxPickState::Get().SetPickPointLocal(point);
    GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, 0);
    double matrix[4][4] = {{1, 0, 0, 9000}, {0, 1, 0, 500}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    return piece->SetAlignByDrop(0, matrix);
  }
  long DefaultDrops() { return static_cast<long>(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size()); }
};

TEST_F(BeimoebelDropTest, TheClassRuleBeforeTheDefaultDrop) {
  CPO_QX* ke3w = Other("ke3w", TYPEID_BEIMOEBEL_KE3W_SCHRANK, {1200, 500, 700}, {0, 0, 0});
  ke3w->AddString(ATTR_STRING_4001188, "TV_L", true);
  CPO_QX* gluv = Other("gluv", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {800, 400, 700}, {3000, 0, 0});
  struct Case {
    const char* name;
    long type;
    CPO_QX* hit;
    QxPoint point;
    QxPoint placed;
    long defaultDrops;
  };
  const Case cases[] = {
      {"TV top unit on a KE3W cabinet, kept 32 from the left",
       TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ,
       ke3w,
       {10, 400, 0},
       {32, 183, 700},
       0},
      {"TV panel centred on a KE3W cabinet", TYPEID_BEIMOEBEL_DEMB_TVPANEEL, ke3w, {600, 100, 0}, {400, 200, 700}, 0},
      {"GLUV top unit centred on a GLUV cabinet", TYPEID_BEIMOEBEL_GLUV_AUFSATZ, gluv, {0, 0, 0}, {3200, 100, 700}, 0},
      {"TV top unit on a GLUV cabinet", TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ, gluv, {0, 0, 0}, {9000, 500, 0}, 1},
      {"PRAXO cabinet on a KE3W cabinet", TYPEID_BEIMOEBEL_PRAXO_SCHRANK, ke3w, {0, 0, 0}, {9000, 500, 0}, 1},
      {"SOLT cabinet into empty space", TYPEID_BEIMOEBEL_SOLT_SCHRANK, nullptr, {0, 0, 0}, {9000, 500, 0}, 1},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* piece = Other("piece" + std::to_string(++i), c.type, {400, 300, 400}, {0, -3000.0 * i, 0});
    EXPECT_TRUE(Drop(piece, c.hit, c.point));
    EXPECT_EQ(piece->GetPos(), c.placed);
    EXPECT_EQ(DefaultDrops(), c.defaultDrops);
  }
}

TEST_F(BeimoebelDropTest, AFailedOrBrokenDefaultDropIsNoPlacement) {
  CPO_QX* vurm = Other("vurm", TYPEID_BEIMOEBEL_VURM_SCHRANK, {800, 400, 700}, {0, -3000, 0});
  QxHostAnswers::Get().Set("SetAlignByDrop_Masterpo", false);
  EXPECT_FALSE(Drop(vurm, nullptr, {}));
  EXPECT_EQ(vurm->GetPos(), (QxPoint{0, -3000, 0}));

  QxHostAnswers::Get().SetHook("SetAlignByDrop_Masterpo", [](CPO_QX*) { throw QxHostError("drop"); });
  EXPECT_FALSE(Drop(vurm, nullptr, {}));
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  const QxDiagnostic& reported = scene.recorder().Diagnostics().front();
  EXPECT_EQ(reported.line, 243);
  EXPECT_EQ(reported.handler, 271);
  EXPECT_EQ(reported.method, "C_KESSA_BEIMOEBEL_VURM_SCHRANK::SetAlignByDrop");
}

}  // namespace
