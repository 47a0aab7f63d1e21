#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Top unit of line GLUV; carries its type id as a key. Its Run is the VURM and GLUV top-unit evaluation on a GLUV
// add-on cabinet, paired by position in the scene. SetAlignByDrop places it centred on a TIRN add-on piece or a
// GLUV add-on cabinet under the drop point, else by the host's default drop.
class C_KESSA_BEIMOEBEL_GLUV_AUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_GLUV_AUFSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
