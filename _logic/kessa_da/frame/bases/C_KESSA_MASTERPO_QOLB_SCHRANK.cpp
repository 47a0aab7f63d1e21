/*
 * Implements the model-line wardrobe base, which carries only the manufacturer stamp. Its Run puts
 * the wardrobe on the floor, then runs the common master pass, writes the article-table values and
 * runs an optional neighbour check.
 */
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaManufacturer.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 26, .handlerLine = 53, .method = "C_KESSA_MASTERPO_QOLB_SCHRANK::Run"};

}  // namespace

C_KESSA_MASTERPO_QOLB_SCHRANK::C_KESSA_MASTERPO_QOLB_SCHRANK() {
  StampKessaManufacturer(*this);
}

void C_KESSA_MASTERPO_QOLB_SCHRANK::Run() {
  // The model-line wardrobes stand on the floor; this holds even when the evaluation below fails.
  SetPosZ(0.0);
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    // The global long defaults to 0, so the neighbour check runs only when it is set positive.
    if (GetLongGlobal(ATTR_NEIGHBOUR_CHECK, 0, 0) > 0) {
      // Without a scene controller the filter is left as it was, and the neighbour check still
      // runs.
      if (CQxMc* mc = GetQxMc()) {
        // The filter is reset first, so only the TOUCH_FILTER_10 setting applies to the check.
        mc->TouchInfoFilterReset();
        mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0);
      }
      CQXBasicTools::CheckNeighboursAndWriteToTable(this, false, false);
    }
  });
}
