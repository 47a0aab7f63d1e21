/*
 * Puts the model-line wardrobe on the floor, then runs it inside the error frame. It writes the
 * article-table values and rebuilds the neighbour table only when the neighbour-check attribute is
 * above zero.
 */
#include "frame/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

#include "frame/KessaErrorFrame.h"
#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQxInfoCenter.h"

C_KESSA_MASTERPO_QOLB_SCHRANK::C_KESSA_MASTERPO_QOLB_SCHRANK() {
  StampKessaManufacturer(*this);
}

void C_KESSA_MASTERPO_QOLB_SCHRANK::Run() {
  // The model-line wardrobes stand on the floor; this holds even when the evaluation below fails.
  SetPosZ(0.0);
  KessaErrorFrame frame(26, 53, "C_KESSA_MASTERPO_QOLB_SCHRANK::Run");
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    if (GetLongGlobal(ATTR_NEIGHBOUR_CHECK, 0, 0) > 0) {
      // Without the host's Mc the touch filter stays untouched, but the neighbour check still
      // runs.
      if (CQxMc* mc = GetQxMc()) {
        mc->TouchInfoFilterReset();
        mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0);
      }
      CQXBasicTools::CheckNeighboursAndWriteToTable(this, false, false);
    }
  });
}
