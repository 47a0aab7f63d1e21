/*
 * Wardrobe of line VURM whose Run is the shared VURM/GLUV wardrobe step, run for VURM.
 */
#include "lines/vurm/C_KESSA_VURM_SCHRANK.h"

#include "frame/steps/KessaSchrankVurmGluv.h"
#include "kessa_keys.h"

C_KESSA_VURM_SCHRANK::C_KESSA_VURM_SCHRANK() {
  m_lTypeId = TYPEID_VURM_SCHRANK;
  SetTypeText("C_KESSA_VURM_SCHRANK");
}

void C_KESSA_VURM_SCHRANK::Run() {
  RunVurmGluvSchrank(this, KessaVurmGluvLine::kVurm);
}
