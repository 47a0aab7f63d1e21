#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Top unit of line VURM; carries its type id as a key. Its Run is the VURM and GLUV top-unit evaluation on a VURM
// add-on cabinet, paired by direction, with the leftover text. SetAlignByDrop places it centred on a TIRN add-on piece
// or a GLUV add-on cabinet under the drop point, else by the host's default drop.
class C_KESSA_BEIMOEBEL_VURM_AUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_VURM_AUFSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
