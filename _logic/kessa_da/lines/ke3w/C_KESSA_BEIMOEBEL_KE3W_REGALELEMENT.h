#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf element of line KE3W. Run (in the error frame) sets the option flag 10740 when 4001186 is 1, resolves
// carcass and front, takes its front surface from the shelf doors in it, resolves the handle (fixed to "griff_chrom"
// in the program "DEMB"), writes the body, the model number (also as the base model number), the complete article
// number with its article number and its outline.
class C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT();
  void Run() override;
};
