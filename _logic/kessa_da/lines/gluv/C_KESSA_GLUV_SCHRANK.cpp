/*
 * Runs the shared VURM/GLUV wardrobe evaluation with the GLUV line selector, outside any error
 * frame.
 */
#include "lines/gluv/C_KESSA_GLUV_SCHRANK.h"

#include "frame/steps/KessaSchrankVurmGluv.h"
#include "kessa_keys.h"

C_KESSA_GLUV_SCHRANK::C_KESSA_GLUV_SCHRANK() {
  m_lTypeId = TYPEID_GLUV_SCHRANK;
  SetTypeText("C_KESSA_GLUV_SCHRANK");
}

void C_KESSA_GLUV_SCHRANK::Run() {
  RunVurmGluvSchrank(this, KessaVurmGluvLine::kGluv);
}
