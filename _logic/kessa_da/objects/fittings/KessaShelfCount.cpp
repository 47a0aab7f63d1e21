/*
 * Keeps the topmost object's surcharge-shelf count in step with the relevant fitting inserts.
 * Enter adds one per insert and marks it counted; Leave subtracts one. Both do nothing without a
 * top object or when the insert is not relevant.
 */
#include "objects/fittings/KessaShelfCount.h"

#include <algorithm>

#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

void EnterKessaShelfCount(CPO_QX& insert) {
  CPO_QX* top = JtTools::SearchHighestPo(&insert, 1, 0, 0, false);
  if (top == nullptr || insert.GetLongLocal(ATTR_SHELF_COUNT_PENDING, 1) == 0) return;
  if (insert.F_GL(FN_KESSA_FI_SOLL_IST_VERGLEICH_RELEVANT_FACHBOEDEN_L, 0, 0, false, false) == 0) return;
  top->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L,
            top->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false) + 1);
  insert.AddLong(ATTR_SHELF_COUNT_PENDING, 0, true);
}

void LeaveKessaShelfCount(CPO_QX& insert) {
  CPO_QX* top = JtTools::SearchHighestPo(&insert, 1, 0, 0, false);
  if (top == nullptr) return;
  if (insert.F_GL(FN_KESSA_FI_SOLL_IST_VERGLEICH_RELEVANT_FACHBOEDEN_L, 0, 0, false, false) == 0) return;
  const long counted = top->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
  // Example: a count of 0 stays 0 instead of becoming -1.
  top->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, std::max(counted - 1, 0L));
}
