/*
 * Desk top unit property object built on the shared property routine: LaySecondBox is handed in as
 * the hook run after the base pass, and the option lambda builds body name, order text and label
 * from the unit's own finishes and assembly data rather than from the choice.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"

C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ::C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ() {
  m_lTypeId = TYPEID_EIGENSCH_SCHREIBTISCHAUFSATZ;
  SetTypeText("C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ");
  AddKey(TYPEID_EIGENSCH_SCHREIBTISCHAUFSATZ);
}

namespace {

// The key of the second pick box.
constexpr long kSecondBoxKey = 1;

void LaySecondBox(CPO_QX& unit) {
  // The box starts at the unit's origin and spans its full width, depth and height under
  // kSecondBoxKey.
  CJtPolygonHelper::PPQuader12(&unit, 0, 0, 0, unit.GetDimX(), unit.GetDimY(), unit.GetDimZ(), kSecondBoxKey, false);
}

// The finish of a finish property of the unit; its key, when the unit has one, is marked on the unit.
std::string MarkedFinish(CPO_QX& unit, long property) {
  // The key is read first because the finish text lookup below is made with it.
  long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&unit, property, false, false);
  AddFinishKey(unit, key);
  return JtTools::GetAusf_Von_VI_Mit_DaModellNr(&unit, property, key, true, false, "", false);
}

}  // namespace

void C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ::Run() {
  RunKessaProperty(
      *this,
      {.labelReset = KessaLabelReset::kAtStart,
       .afterBasePass = LaySecondBox,
       .option = [this](const std::string& /*choice*/, CPO_QX* /*top*/) {
         // Both finishes are resolved, and their keys marked, each time an option is built; 511
         // goes before 513 as the model query takes them in that order.
         const std::string finish511 = MarkedFinish(*this, AUSF_PROP_511);
         const std::string finish513 = MarkedFinish(*this, AUSF_PROP_513);
         const std::string model = KessaQuery(this, "-q-modellnr", finish511, finish513);
         // The same part value names the body and ends the order text; model M1 and part P7 give
         // body P7 and order and label text M1.P7.
         const std::string part = GetQxInfoCenter()->BgApDataTableGetInfoValue(this, INFO_4001196, std::string(), 0);
         const std::string article = model + "." + part;
         return KessaOption{
             .graphicName = part, .article = article, .labelText = article, .labelHeight = KessaLabelHeight::kBelowTop};
       }});
}

long C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
