/*
 * Provides the Run steps shared by the two cross-line GA units as free functions that read and
 * write the unit's host attributes directly. PrepareKessaGlobalGaUnit returns the inputs that
 * SetKessaGlobalGaArticle needs later, so it has to run first. KessaGlobalGaSearchHinge prefers
 * the saved hinge side that KeepKessaGlobalGaHingeSide writes, so the order of these two calls
 * decides which side the article search sees.
 */
#include "objects/global/KessaGlobalGaRun.h"

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalWardrobeRun.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxMerkmalContainerRegistry.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The host keeps copying type code 5 into the finish only while the unit is new.
constexpr long kTypeCodeCopyRuns = 3;

void CopyTypeCodeIntoFinish708(CPO_GA_MASTERPO& unit) {
  const std::string typeCode = unit.GetStringLocal(ATTR_TYPE_CODE_5, "");
  const long key708 = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&unit, AUSF_PROP_708, false, false);
  // Copies only when there is a type code, the unit has the 708 finish key and the run count is
  // below 3; a count of 2 still copies, a count of 3 no longer does.
  if (!typeCode.empty() && unit.IfIsKey(key708) && unit.RunCounterGetCount() < kTypeCodeCopyRuns) {
    unit.AddString(key708, typeCode, true);
  }
}

}  // namespace

void StampKessaGlobalGaUnit(CPO_GA_MASTERPO& unit, long typeId, const std::string& typeText) {
  unit.SetTypeId(typeId);
  unit.SetTypeText(typeText);
  // The type id is both the type and a key, beside the hinged-door family key.
  unit.AddKey(typeId);
  unit.AddKey(KEY_DREHTUERSCHRANK_FAMILY);
  CQXBasicTools::TouchInfoSetFilter(&unit, 10, 0);
  unit.AddLong(ATTR_NEIGHBOUR_CHECK, 192, true);
  unit.AddDouble(ATTR_NEIGHBOUR_CHECK_VALUE, 44.0, true);
}

KessaGlobalGaInputs PrepareKessaGlobalGaUnit(CPO_GA_MASTERPO& unit, const std::string& caller, long callerLine) {
  KessaGlobalGaInputs inputs{.manufacturer = unit.GetStringGlobal(ATTR_MANUFACTURER, "", 0),
                             .program = unit.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0),
                             .article = unit.GetStringGlobal(ATTR_ARTICLE_NO, "", 0),
                             .alignMode = unit.GetLongGlobal(ATTR_ALIGN_MODE, 0, 0)};
  // The plan-type values are looked up by the article read above, with the caller and its line
  // passed along.
  JtTools::PlantypeTableValuesGet(inputs.article, "", &unit, caller, callerLine, -1);
  GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(&unit, 5, 2, 1);
  CopyTypeCodeIntoFinish708(unit);
  // The property keys are set from the plain article after the 708 copy.
  CQXBasicTools::SetPropertyKeysViaAusfBit(&unit, inputs.article, false, false);
  return inputs;
}

void ValidateKessaGlobalGaUnit(CPO_GA_MASTERPO& unit) {
  GetMerkmalRegistry()->ValidateLocalMerkmale(&unit, true);
  JtTools::SetElementRelevantToPropTransfer(&unit, ATTR_LONG_4001156, ATTR_LONG_4001156);
  GetKessaUtil()->SetLoParameters(&unit);
}

std::string KessaGlobalGaRole(const CPO_QX& unit) {
  // Any other value, the empty one included, gives "A".
  return unit.GetStringGlobal(ATTR_GA_ROLE, "", 0) == "G" ? "G" : "A";
}

std::string KessaGlobalGaSearchHinge(const CPO_QX& unit) {
  return unit.GetStringGlobal(ATTR_HINGE_SIDE_SAVED, unit.GetStringGlobal(ATTR_HINGE_SIDE, "", 0), 0);
}

void SetKessaGlobalGaArticle(CPO_GA_MASTERPO& unit, const KessaGlobalGaInputs& inputs, long typeId,
                             const std::string& hinge, const std::string& role) {
  // The unused search fields stay empty; the alignment mode, the hinge side and the role take
  // their own slots.
  const std::string article = CQXArtikelTools::GetArtikelNrFromProgTable(
      inputs.manufacturer, inputs.program, unit.GetDimX(), unit.GetDimY(), unit.GetDimZ(), typeId, "", "", "", "", "",
      inputs.alignMode, hinge, nullptr, role, "", "", "", "");
  // The raw table article is completed by the util's keys before it is stored.
  unit.AddString(ATTR_COMPLETE_ARTICLE_NO, GetKessaUtil()->GetKomplettArtikelNrByKeys(&unit, article, ""), true);
}

void BuildKessaGlobalGaBody(CPO_GA_MASTERPO& unit, const std::string& article) {
  MakeKessaGlobalBody(unit, article);
  // The generated lines are reset after the body is made, and before the row check and the crown
  // placement.
  unit.GetGenLines().Reset();
  KessaUtil* util = GetKessaUtil();
  util->PruefeKessaGrundAnbauSituation(&unit);
  util->KranzPassepartoutPlatzierungNeutral(&unit);
}

void KeepKessaGlobalGaHingeSide(CPO_GA_MASTERPO& unit, KessaGaHingeD hingeD) {
  const std::string hinge = unit.GetStringLocal(ATTR_HINGE_SIDE, "");
  // An empty hinge side saves nothing, leaves the front as it is and keeps the key.
  if (hinge.empty()) return;
  // The side is saved only while none is present locally, so later runs keep the first saved side.
  if (!unit.ExistsStringLocal(ATTR_HINGE_SIDE_SAVED)) unit.AddString(ATTR_HINGE_SIDE_SAVED, hinge, true);
  // Only side "D" together with kDropsRowKey drops key 10528 and leaves the front alone; every
  // other case, "D" with kChangesFront included, rehinges the single front.
  if (hinge == "D" && hingeD == KessaGaHingeD::kDropsRowKey) {
    unit.DelKey(KEY_10528);
  } else {
    JtTools::FrontAnschlagWechselEinzelFront(&unit, 1);
  }
}
