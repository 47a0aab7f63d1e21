#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line MURVEN; carries its type id as a key. Run (in the error frame): master evaluation and article take-over,
// finish keys of the article, the six bed finishes, the custom-make position, the article-number prefix that names
// the body, the single-bed graphic suffix, the model and article numbers by the program's search types (a type-id
// sub-row wins), the marker "9" of a bed without model number (no marker from the host ends the run), the complete
// article number, the options, bed extra, night table, lighting and plinth side, the preferred combination and the
// children. Its print adds the headboard dimension line and info point (shared with the PAVISK bed).
class C_KESSA_MURVEN_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MURVEN_BETT();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
