/*
 * Property object keyed by its type id on the shared property routine, resetting its label only
 * when nothing is chosen; unlike the other property options here, its order text carries no model
 * number in front.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_WANGENBEL.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_WANGENBEL::C_KESSA_EIGENSCH_WANGENBEL() {
  m_lTypeId = TYPEID_EIGENSCH_WANGENBEL;
  SetTypeText("C_KESSA_EIGENSCH_WANGENBEL");
  AddKey(TYPEID_EIGENSCH_WANGENBEL);
}

// The choice is body name, article number and label at once; body and label stand at half the object's height.
void C_KESSA_EIGENSCH_WANGENBEL::Run() {
  RunKessaProperty(*this, {.labelReset = KessaLabelReset::kWhenNotChosen,
                           .option = [this](const std::string& choice, CPO_QX* /*top*/) {
                             // bodyPos lifts the body by half of GetDimZ, read on each pass, so a
                             // 700-high object places it at 350 while x and y stay 0.
                             return KessaOption{.graphicName = choice,
                                                .bodyPos = {0, 0, GetDimZ() * 0.5},
                                                .article = choice,
                                                .labelText = choice,
                                                .labelHeight = KessaLabelHeight::kMiddle};
                           }});
}

long C_KESSA_EIGENSCH_WANGENBEL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
