#include "objects/fittings/C_KESSA_EIGENSCH_SEITENBLENDE.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaOffsetOption.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/JtTools.h"

C_KESSA_EIGENSCH_SEITENBLENDE::C_KESSA_EIGENSCH_SEITENBLENDE() {
  m_lTypeId = TYPEID_EIGENSCH_SEITENBLENDE;
  SetTypeText("C_KESSA_EIGENSCH_SEITENBLENDE");
  AddKey(TYPEID_EIGENSCH_SEITENBLENDE);
}

namespace {

constexpr long kFasciaOrderKind = 1;
// The finish families of the fascia's front finish come from this program's properties, whatever the fascia's own.
constexpr char kFamilyProgram[] = "31BX";
constexpr long kFamilyColumn = 6;

// The finish text of a finish property, resolved with the object given.
std::string FinishText(CPO_QX& object, long key, long property) {
  return JtTools::GetAusf_Von_VI_Mit_DaModellNr(&object, property, key, true, false, "", false);
}

// The fascia marks its carcass finish (property 500) on itself and keeps its fascia finish under that key. A key of
// 0 or less names no attribute: nothing is written then.
void MarkCarcassFinish(CPO_QX& object) {
  const long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&object, AUSF_PROP_500, false, false);
  if (key <= 0) return;
  object.AddKey(key);
  object.AddString(key, object.GetStringLocal(ATTR_STRING_4001151, ""), true);
}

// The model number by fascia finish and front finish, its second character replaced by the handle finish's family
// where the model number is longer than three characters and the family is known.
std::string FasciaModel(CPO_QX& object, CPO_QX& master) {
  const std::string front = FinishText(
      master, JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&object, AUSF_PROP_501, false, false), AUSF_PROP_501);
  const long handleKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&object, AUSF_PROP_503, false, false);
  const std::string handle = FinishText(object, handleKey, AUSF_PROP_503);
  std::string model = GetQxInfoCenter()->QueryTableGetInfoValue(
      &object, "-q-modellnr", true, true, 0, object.GetStringLocal(ATTR_STRING_4001151, ""), front, "teilmassiv");
  const std::string family = JtTools::GetAusfFamilie_VonProgproperties(
      object.GetStringLocal(ATTR_MANUFACTURER, ""), kFamilyProgram, handleKey, handle, true, kFamilyColumn);
  if (!family.empty() && model.size() > 3) model = model.substr(0, 1) + family + model.substr(2);
  return model;
}

KessaOffsetOptionParts FasciaParts(CPO_QX& object, CPO_QX& master, const std::string& choice, CPO_QX* /*top*/) {
  const std::string code5 = master.GetStringLocal(ATTR_TYPE_CODE_5, "");
  const std::string code3 = code5 == "S" ? "_" + master.GetStringLocal(ATTR_TYPE_CODE_3, "") : "";
  MarkCarcassFinish(object);
  const std::string article = GetQxInfoCenter()->QueryTableGetInfoValue(
      &object, "-q-seitenblendenartnr", false, false, 0, code5, object.F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, ""), code3);
  return {.graphicName = code5 + "_" + choice + code3, .article = FasciaModel(object, master) + "." + article};
}

}  // namespace

void C_KESSA_EIGENSCH_SEITENBLENDE::Run() {
  RunKessaOffsetOption(*this, kFasciaOrderKind, FasciaParts);
}

long C_KESSA_EIGENSCH_SEITENBLENDE::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
