/*
 * Lighting hands its whole run to RunKessaProperty. The option function maps the choice to graphic
 * name, article and label text alike, and the label is reset whenever nothing is chosen.
 * EvaluateData4Print draws that label through KessaPrintLabel.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_BELEUCHTUNG.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_SCH_EIGENSCH_BELEUCHTUNG::C_KESSA_SCH_EIGENSCH_BELEUCHTUNG() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_BELEUCHTUNG;
  SetTypeText("C_KESSA_SCH_EIGENSCH_BELEUCHTUNG");
  AddKey(TYPEID_SCH_EIGENSCH_BELEUCHTUNG);
}

void C_KESSA_SCH_EIGENSCH_BELEUCHTUNG::Run() {
  RunKessaProperty(
      *this, {.labelReset = KessaLabelReset::kWhenNotChosen, .option = [](const std::string& choice, CPO_QX* /*top*/) {
                // The top object passed in is ignored; only the choice shapes the option.
                return KessaOption{.graphicName = choice,
                                   .article = choice,
                                   .labelText = choice,
                                   .labelOffset = KessaLabelOffset{.dx = 100.0, .dz = -200.0}};
              }});
}

long C_KESSA_SCH_EIGENSCH_BELEUCHTUNG::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
