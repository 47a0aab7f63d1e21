/*
 * Lamp rail: its run hands the object to the shared crown lighting routine with the lamp-rail
 * switch on and its own error-frame site.
 */
#include "objects/cabinet/C_KESSA_JT_LAMPEN_SCHIENE.h"

#include "kessa_keys.h"
#include "objects/cabinet/KessaKranzLeuchten.h"

namespace {

constexpr KessaKranzLeuchtenKind kLampRail{
    .frame = {.startLine = 13, .handlerLine = 124, .method = "C_KESSA_JT_LAMPEN_SCHIENE::Run"}, .lampRail = true};

}  // namespace

C_KESSA_JT_LAMPEN_SCHIENE::C_KESSA_JT_LAMPEN_SCHIENE() {
  m_lTypeId = TYPEID_JT_LAMPEN_SCHIENE;
  SetTypeText("C_KESSA_JT_LAMPEN_SCHIENE");
}

void C_KESSA_JT_LAMPEN_SCHIENE::Run() {
  RunKessaKranzLeuchten(this, kLampRail);
}
