/*
 * Curved clothes-rail property object: it keys itself by its type id and hands each pass to the
 * shared property routine, supplying only how a choice becomes body name, order text and label.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_KLEIDERSTANGE_GEBOGEN.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "objects/fittings/KessaZubehoerModell.h"

C_KESSA_EIGENSCH_KLEIDERSTANGE_GEBOGEN::C_KESSA_EIGENSCH_KLEIDERSTANGE_GEBOGEN() {
  m_lTypeId = TYPEID_EIGENSCH_KLEIDERSTANGE_GEBOGEN;
  SetTypeText("C_KESSA_EIGENSCH_KLEIDERSTANGE_GEBOGEN");
  AddKey(TYPEID_EIGENSCH_KLEIDERSTANGE_GEBOGEN);
}

// The choice is the rail's article number, ordered under the accessory model number; its label stands at the top.
void C_KESSA_EIGENSCH_KLEIDERSTANGE_GEBOGEN::Run() {
  // The label reset is kWhenNotChosen here, where the headboard cushion, desk top unit and TV
  // holder pass kAtStart.
  RunKessaProperty(*this, {.labelReset = KessaLabelReset::kWhenNotChosen,
                           .option = [this](const std::string& choice, CPO_QX* /*top*/) {
                             // The top object is ignored; a choice R1 gives body R1, label R1 and
                             // order text with the accessory model in front, model + ".R1".
                             return KessaOption{.graphicName = choice,
                                                .article = KessaAccessoryModel(*this) + "." + choice,
                                                .labelText = choice,
                                                .labelHeight = KessaLabelHeight::kTop};
                           }});
}

long C_KESSA_EIGENSCH_KLEIDERSTANGE_GEBOGEN::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
