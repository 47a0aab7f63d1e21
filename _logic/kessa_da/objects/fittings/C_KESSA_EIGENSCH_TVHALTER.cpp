/*
 * TV-holder property object on the shared property routine: the option lambda orders every choice
 * under the fixed model number kTvHolderModel and, below one kind of top unit, names the body per
 * height.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_TVHALTER.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_TVHALTER::C_KESSA_EIGENSCH_TVHALTER() {
  m_lTypeId = TYPEID_EIGENSCH_TVHALTER;
  SetTypeText("C_KESSA_EIGENSCH_TVHALTER");
  AddKey(TYPEID_EIGENSCH_TVHALTER);
}

namespace {

// TV holders are ordered under a model number of their own.
constexpr char kTvHolderModel[] = "A0044";
// The kind of top unit whose TV holder body comes in one graphic per height.
constexpr char kHeightGraphicsUnit[] = "F_REG2O";

}  // namespace

void C_KESSA_EIGENSCH_TVHALTER::Run() {
  RunKessaProperty(
      *this, {.labelReset = KessaLabelReset::kAtStart, .option = [this](const std::string& choice, CPO_QX* top) {
                // Only a top object whose global type code 4 equals kHeightGraphicsUnit switches
                // to per-height graphics; with no top object the plain graphic is used.
                const bool byHeight =
                    top != nullptr && top->GetStringGlobal(ATTR_TYPE_CODE_4, "", 0) == kHeightGraphicsUnit;
                // The height part is the FN_KESSA_DZ_MERKMAL_GENAU_S value after an underscore, so
                // choice C and value H give body C_H.
                const std::string height = byHeight ? "_" + F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, "", 0, false, false) : "";
                // Article and label stay kTvHolderModel + "." + choice whatever the height, so the
                // height changes only the graphic.
                const std::string article = std::string(kTvHolderModel) + "." + choice;
                return KessaOption{.graphicName = choice + height,
                                   .article = article,
                                   .labelText = article,
                                   .labelHeight = KessaLabelHeight::kBelowTop};
              }});
}

long C_KESSA_EIGENSCH_TVHALTER::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
