#include "objects/fittings/C_KESSA_EIGENSCH_KOPFTEILPOLSTER.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/core/QxString.h"

C_KESSA_EIGENSCH_KOPFTEILPOLSTER::C_KESSA_EIGENSCH_KOPFTEILPOLSTER() {
  m_lTypeId = TYPEID_EIGENSCH_KOPFTEILPOLSTER;
  SetTypeText("C_KESSA_EIGENSCH_KOPFTEILPOLSTER");
  AddKey(TYPEID_EIGENSCH_KOPFTEILPOLSTER);
}

namespace {

// The model search type under which the model number comes from the add-on finishes.
constexpr char kByAddonFinishes[] = "KORPUS_ABSETZUNG_GRIFF";

// A choice split into its own model number (empty when it names none) and its article.
struct CushionChoice {
  std::string model;
  std::string article;
};

// "model.article" splits at the dot; a choice without a dot, or with more than one, is all article.
CushionChoice SplitChoice(const std::string& choice) {
  CQxVectorString parts;
  if (choice.find('.') != std::string::npos && SplitString(choice, ".", parts, false) == 2) {
    return {.model = parts.at(0), .article = parts.at(1)};
  }
  return {.model = "", .article = choice};
}

// The choice's own model number, else by the article's model search type (the program's general one where the
// article has none of its own).
std::string CushionModel(CPO_QX* cushion, const CushionChoice& choice) {
  if (!choice.model.empty()) return choice.model;
  const std::string searchType = SearchTypeTag(cushion, KessaQueryKind::kModelNumber, choice.article,
                                               SearchTypeTag(cushion, KessaQueryKind::kModelNumber));
  if (searchType != kByAddonFinishes) return KessaProgramAccessoryModel(*cushion);
  return KessaQuery(cushion, "-q-modellnr", ActiveFinishLookup(cushion, "BEIMOEBEL_KORPUS").value,
                    ActiveFinishLookup(cushion, "BEIMOEBEL_ABSETZUNG").value,
                    ActiveFinishLookup(cushion, "BEIMOEBEL_GRIFFTYP").value);
}

}  // namespace

void C_KESSA_EIGENSCH_KOPFTEILPOLSTER::Run() {
  RunKessaProperty(
      *this, {.labelReset = KessaLabelReset::kAtStart, .option = [this](const std::string& choice, CPO_QX* /*top*/) {
                const CushionChoice split = SplitChoice(choice);
                const std::string article = CushionModel(this, split) + "." + split.article;
                return KessaOption{.graphicName = split.article,
                                   .article = article,
                                   .labelText = article,
                                   .labelHeight = KessaLabelHeight::kBelowTop};
              }});
}

long C_KESSA_EIGENSCH_KOPFTEILPOLSTER::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
