#include "objects/fittings/C_KESSA_EIGENSCH_PASSEPARTOUT.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaOffsetOption.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_PASSEPARTOUT::C_KESSA_EIGENSCH_PASSEPARTOUT() {
  m_lTypeId = TYPEID_EIGENSCH_PASSEPARTOUT;
  SetTypeText("C_KESSA_EIGENSCH_PASSEPARTOUT");
  AddKey(TYPEID_EIGENSCH_PASSEPARTOUT);
}

namespace {

// The surround is ordered as a line of the wardrobe (kind 0).
constexpr long kSurroundOrderKind = 0;

// The size the surround article is searched with: the master's code 4, "301" standing for "300", and under a
// sliding-door wardrobe with code 3 "3" the three-door suffix.
std::string SurroundSize(const CPO_QX& object, const CPO_QX& master, const CPO_QX* top) {
  std::string size = master.GetStringLocal(ATTR_TYPE_CODE_4, "");
  if (size == "301") size = "300";
  const bool threeDoorSlider =
      top != nullptr && top->GetTypeId() == TYPEID_SCHWEBER && object.GetStringGlobal(ATTR_TYPE_CODE_3, "", 0) == "3";
  return threeDoorSlider ? size + "_3TRG" : size;
}

// The model number: the object's alternative-handle model, redirected where the program says so, and replaced by
// the model of a separately chosen surround finish where the topmost object carries that finish.
std::string SurroundModel(CPO_QX& object, const CPO_QX* top) {
  std::string model = object.F_GS(FN_KESSA_MODNR_GRIFFALT_S, "");
  const std::string redirected = InfoConstantS(&object, "MODNR_UMLEITUNG_PASSEPARTOUT", model);
  if (!redirected.empty()) model = redirected;
  const ActiveFinish separate = ActiveFinishLookup(&object, "PASSEPARTOUT_AUSF_SEPARAT");
  if (separate.key > 0 && top != nullptr && top->IfIsKey(separate.key)) {
    model = GetQxInfoCenter()->QueryTableGetInfoValue(&object, "-q-modellnr", false, true, 0, separate.value,
                                                      "PASSEPARTOUT");
  }
  return model;
}

KessaOffsetOptionParts SurroundParts(CPO_QX& object, CPO_QX& master, const std::string& choice, CPO_QX* top) {
  const std::string code5 = master.GetStringLocal(ATTR_TYPE_CODE_5, "");
  const std::string article = GetQxInfoCenter()->QueryTableGetInfoValue(
      &object, "-q-passepartoutartnr", false, false, 0, code5, SurroundSize(object, master, top),
      object.F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, ""), choice);
  return {.graphicName = code5 + "_" + choice, .article = SurroundModel(object, top) + "." + article};
}

}  // namespace

void C_KESSA_EIGENSCH_PASSEPARTOUT::Run() {
  RunKessaOffsetOption(*this, kSurroundOrderKind, SurroundParts);
}

long C_KESSA_EIGENSCH_PASSEPARTOUT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
