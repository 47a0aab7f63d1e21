/*
 * Crown lighting placer: its run hands the object to the shared crown lighting routine with the
 * lamp-rail switch off and its own error-frame site.
 */
#include "objects/cabinet/C_KESSA_JT_KRANZBEL_PLACER.h"

#include "kessa_keys.h"
#include "objects/cabinet/KessaKranzLeuchten.h"

namespace {

constexpr KessaKranzLeuchtenKind kLightingPlacer{
    .frame = {.startLine = 13, .handlerLine = 122, .method = "C_KESSA_JT_KRANZBEL_PLACER::Run"}, .lampRail = false};

}  // namespace

C_KESSA_JT_KRANZBEL_PLACER::C_KESSA_JT_KRANZBEL_PLACER() {
  m_lTypeId = TYPEID_JT_KRANZBEL_PLACER;
  SetTypeText("C_KESSA_JT_KRANZBEL_PLACER");
}

void C_KESSA_JT_KRANZBEL_PLACER::Run() {
  RunKessaKranzLeuchten(this, kLightingPlacer);
}
