/*
 * Evaluates a cross-line shelf through the shared master run, adding only an afterBody step that
 * runs the pair evaluation of its article. The constructor stamps its type, the hinged-door family
 * key, the starting neighbour check and a touch filter. Its drop is the host's default master
 * drop.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_REGAL.h"

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalMasterRun.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 18, .handlerLine = 64, .method = "C_KESSA_PO_GLOBAL_REGAL::Run"};
constexpr long kNeighbourCheckStart = 3;

}  // namespace

C_KESSA_PO_GLOBAL_REGAL::C_KESSA_PO_GLOBAL_REGAL() {
  m_lTypeId = TYPEID_PO_GLOBAL_REGAL;
  SetTypeText("C_KESSA_PO_GLOBAL_REGAL");
  AddKey(TYPEID_PO_GLOBAL_REGAL);
  AddKey(KEY_DREHTUERSCHRANK_FAMILY);
  AddLong(ATTR_NEIGHBOUR_CHECK, kNeighbourCheckStart, true);
  CQXBasicTools::TouchInfoSetFilter(this, 10, 0);
}

void C_KESSA_PO_GLOBAL_REGAL::Run() {
  // Progress and child lines are passed inline. No finish or before-body steps are given.
  RunKessaGlobalMaster(*this, {.frame = kRunFrame,
                               .progressLine = 19,
                               .childLine = 60,
                               .afterBody = [](C_KESSA_MASTERPO_GLOBAL& shelf, const KessaGlobalMasterSource&) {
                                 GetKessaUtil()->PaarAuswertungArtikel(&shelf);
                               }});
}

bool C_KESSA_PO_GLOBAL_REGAL::SetAlignByDrop(long mode, double matrix[4][4]) {
  return CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
}
