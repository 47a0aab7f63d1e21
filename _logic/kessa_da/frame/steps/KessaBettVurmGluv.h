#pragma once
// The evaluation of the VURM and GLUV beds, run inside the bed's error frame: the master evaluation and the article
// details, the finishes 511 and 513, the article number (GLUV: the lighting article of the program table while the
// bed's lighting flag 4001165 is set), the body named by the first four characters of that number, the model and
// complete article numbers, the pick cuboids, the bed extra (VURM), the lighting and the children. The classes differ
// only in the values of their row below.

#include "frame/bases/C_KESSA_MASTERPO.h"

struct KessaVurmGluvBett {
  // The lighting flag, its key and pick cuboid before the body, and the lighting article it switches to.
  bool lightingArticle;
  // The key of the pick cuboid after the complete article number.
  long pickKey;
  // The bed extra, named after the body, followed by the pick cuboid 4001165.
  bool bedExtra;
  // Whether the bed-side lighting is evaluated besides the under-bed lighting.
  bool bedSideLight;
};

void RunVurmGluvBett(C_KESSA_MASTERPO* bed, const KessaVurmGluvBett& row);
