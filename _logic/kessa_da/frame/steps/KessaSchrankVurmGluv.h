#pragma once
// The twin wardrobes of the VURM and GLUV lines on the shared model-line wardrobe evaluation: no reset, no outer
// objects, identity read globally, the body made in every run, the front family after the front finish, and a
// crown frame surround larger than the wardrobe whose graphic name, crown type and sizes come from the program
// table. The VURM wardrobe looks its surround up under its type code 1, names a missing crown type ("keinArtikel"),
// checks its model number against the article's list of allowed model numbers ("9") and carries the key 4002021.

#include "frame/steps/KessaModellSchrank.h"

enum class KessaVurmGluvLine { kGluv, kVurm };

// The run of either wardrobe in its error frame ("C_KESSA_GLUV_SCHRANK::Run", start line 17, mark 166 before the
// children, handler 170; "C_KESSA_VURM_SCHRANK::Run" with 17, 185 and 189).
void RunVurmGluvSchrank(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe, KessaVurmGluvLine line);
