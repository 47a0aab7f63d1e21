/*
 * Runs the base, then draws the insert body named by attribute 1001 with its graphic suffix; it
 * orders no position. A body that cannot be made stops the pass before the children run. Unlike
 * the plain insert, the constructor adds no type-id key.
 */
#include "objects/fittings/C_KESSA_SCH_FITTING_INSERT_OA.h"

#include <string>

#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaFittingInsertSteps.h"

C_KESSA_SCH_FITTING_INSERT_OA::C_KESSA_SCH_FITTING_INSERT_OA() {
  m_lTypeId = TYPEID_SCH_FITTING_INSERT_OA;
  SetTypeText("C_KESSA_SCH_FITTING_INSERT_OA");
}

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 29, .handlerLine = 138, .method = "C_KESSA_SCH_FITTING_INSERT_OA::Run"};

}  // namespace

void C_KESSA_SCH_FITTING_INSERT_OA::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_JT::Run();
    frame.SetLine(50);
    const std::string graphicName = WithKessaGraphicSuffix(*this, GetStringGlobal(ATTR_GRAPHIC_NAME_1001, "", 0));
    frame.SetLine(73);
    if (MakeKessaInsertBody(*this, graphicName) == nullptr) return;
    frame.SetLine(134);
    ChildRun(0);
  });
}
