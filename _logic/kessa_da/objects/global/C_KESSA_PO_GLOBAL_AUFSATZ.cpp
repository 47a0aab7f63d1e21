/*
 * Defines the cross-line top unit as a master object. The constructor sets its type and key,
 * starts the neighbour check at 3 and sets the info-set filter. Run hands over to the shared
 * master evaluation with its own error-frame site, and drops use the master alignment.
 */
#include "objects/global/C_KESSA_PO_GLOBAL_AUFSATZ.h"

#include "kessa_keys.h"
#include "objects/global/KessaGlobalMasterRun.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 62, .method = "C_KESSA_PO_GLOBAL_AUFSATZ::Run"};
constexpr long kNeighbourCheckStart = 3;

}  // namespace

C_KESSA_PO_GLOBAL_AUFSATZ::C_KESSA_PO_GLOBAL_AUFSATZ() {
  m_lTypeId = TYPEID_PO_GLOBAL_AUFSATZ;
  SetTypeText("C_KESSA_PO_GLOBAL_AUFSATZ");
  AddKey(TYPEID_PO_GLOBAL_AUFSATZ);
  AddLong(ATTR_NEIGHBOUR_CHECK, kNeighbourCheckStart, true);
  CQXBasicTools::TouchInfoSetFilter(this, 10, 0);
}

void C_KESSA_PO_GLOBAL_AUFSATZ::Run() {
  // The progress marks passed here are the ones the shared run records before its main work and
  // before the children run.
  RunKessaGlobalMaster(*this, {.frame = kRunFrame, .progressLine = 18, .childLine = 58});
}

bool C_KESSA_PO_GLOBAL_AUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix);
}
