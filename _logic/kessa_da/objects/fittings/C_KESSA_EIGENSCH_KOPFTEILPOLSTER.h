#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the headboard cushion of the add-on range; carries its type id as a key. The choice is the
// article, optionally preceded by its own model number and a dot ("model.article"). A chosen cushion gets its body,
// named by the article, an order position of kind 1 and a print label 200 below its top, both showing
// model + "." + article. The model number is the choice's own prefix, else the program's accessory model number,
// which the article's model search type "KORPUS_ABSETZUNG_GRIFF" replaces by a model query over the add-on
// carcass, set-back and handle finishes. The label is removed at the start of every pass.
class C_KESSA_EIGENSCH_KOPFTEILPOLSTER : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_KOPFTEILPOLSTER();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};
