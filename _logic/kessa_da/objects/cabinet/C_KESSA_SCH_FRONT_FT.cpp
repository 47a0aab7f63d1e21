/*
 * Binds the FT front to the shared front evaluation: the constructor keys it by its type id, and
 * Run hands the unhinged kind below to RunKessaSchFront.
 */
#include "objects/cabinet/C_KESSA_SCH_FRONT_FT.h"

#include "kessa_keys.h"
#include "objects/cabinet/KessaSchFront.h"

namespace {

constexpr KessaSchFrontKind kFtFront{
    .frame = {.startLine = 21, .handlerLine = 178, .method = "C_KESSA_SCH_FRONT_FT::Run"},
    .customMakeLine = 68,
    .hinged = false};

}  // namespace

C_KESSA_SCH_FRONT_FT::C_KESSA_SCH_FRONT_FT() {
  m_lTypeId = TYPEID_SCH_FRONT_FT;
  SetTypeText("C_KESSA_SCH_FRONT_FT");
  AddKey(TYPEID_SCH_FRONT_FT);
}

void C_KESSA_SCH_FRONT_FT::Run() {
  RunKessaSchFront(this, kFtFront);
}
