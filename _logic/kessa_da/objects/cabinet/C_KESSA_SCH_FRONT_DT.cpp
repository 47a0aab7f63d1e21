/*
 * Binds the hinged-door front to the shared front evaluation: the constructor keys the object, and
 * Run hands the hinged kind below to RunKessaSchFront.
 */
#include "objects/cabinet/C_KESSA_SCH_FRONT_DT.h"

#include "kessa_keys.h"
#include "objects/cabinet/KessaSchFront.h"

namespace {

constexpr KessaSchFrontKind kHingedFront{
    .frame = {.startLine = 23, .handlerLine = 266, .method = "C_KESSA_SCH_FRONT_DT::Run"},
    .customMakeLine = 85,
    .hinged = true};

}  // namespace

C_KESSA_SCH_FRONT_DT::C_KESSA_SCH_FRONT_DT() {
  m_lTypeId = TYPEID_SCH_FRONT_DT;
  SetTypeText("C_KESSA_SCH_FRONT_DT");
  AddKey(TYPEID_SCH_FRONT_DT);
  // The FT front does not take this visibility-list key.
  AddKey(KEY_VIS_LIST_MEMBER);
}

void C_KESSA_SCH_FRONT_DT::Run() {
  RunKessaSchFront(this, kHingedFront);
}
