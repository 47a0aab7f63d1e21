/*
 * Evaluates and places the SOLT add-on cabinet. Run sets the front-surface family after the
 * article start. The below-neighbour tables are filled before the support offset is asked for, and
 * the body is then written at that offset. The model and complete article numbers follow, and a
 * raised cabinet also gets the full-support check. SetAlignByDrop passes the drop to DropBeimoebel
 * with the shelf-element setter.
 */
#include "lines/solt/C_KESSA_BEIMOEBEL_SOLT_SCHRANK.h"

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 21, .handlerLine = 150, .method = "C_KESSA_BEIMOEBEL_SOLT_SCHRANK::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 167, .handlerLine = 197, .method = "C_KESSA_BEIMOEBEL_SOLT_SCHRANK::SetAlignByDrop"};
// A height within 0.001 of zero counts as standing on the floor, so rounding noise in z does not
// start the support check.
constexpr double kFloorTolerance = 0.001;

}  // namespace

C_KESSA_BEIMOEBEL_SOLT_SCHRANK::C_KESSA_BEIMOEBEL_SOLT_SCHRANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_SOLT_SCHRANK;
  SetTypeText("C_KESSA_BEIMOEBEL_SOLT_SCHRANK");
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_SOLT_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const auto [identity, carcass, front] = StartBeimoebel(this, KessaArticleRead::kLocal);
    F_SS(FN_KESSA_FRONTOBERFLAECHE_S, BeimoebelFinishFamily(identity, front));
    const std::string name = BeimoebelGraphicName(*this, GetStringLocal(ATTR_ARTICLE_NO, ""));

    FillBeimoebelNeighbourTables(this, {kBeimoebelNeighboursBelow});
    const double offsetZ = BeimoebelSupportFromBelow(this, {TYPEID_BEIMOEBEL_REGALELEMENT});
    WriteBeimoebelBody(this, name, offsetZ);

    const std::string model = BeimoebelModelNumber(this, {carcass, front});
    WriteLineCompleteArticleNumber(this, model, identity.article);
    // Only a cabinet raised above the floor is checked for full support; one at z 0 skips the
    // check.
    if (!CQxMath3D::Equal(GetP1w().z, 0.0, kFloorTolerance))
      GetKessaUtil()->PruefeObElementVollflaechigAufliegend(this);
    ChildRun(0);
  });
}

bool C_KESSA_BEIMOEBEL_SOLT_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeInRegalelement, mode, matrix);
}
