/*
 * Builds an outer object beside a cabinet in one of three ways, chosen by the choice and the
 * assembly table's INFO_4001070 value. With no choice it only removes the print label. With a
 * value, it orders that value under the accessory prefix and places a label. Otherwise it orders
 * the accessory two-range table's article for the search parameter and the object's size. The
 * child run follows in every case.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT.h"

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT::C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_AUSSENOBJEKT;
  SetTypeText("C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT");
  AddKey(TYPEID_SCH_EIGENSCH_AUSSENOBJEKT);
}

void C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT::Run() {
  C_KESSA_JT::Run();
  JtTools::SearchHighestPo(this, 1, 0, 0, false);
  LayKessaContactBox(this);
  const std::string choice = KessaChoice(*this);
  CQxInfoCenter* info = GetQxInfoCenter();
  const std::string assembly = info->BgApDataTableGetInfoValue(this, INFO_4001070, std::string(), 0);
  const std::string prefix = KessaAccessoryPrefix(*this, KessaOtherProgramModel::kNone);
  const std::string position = GetStringGlobal(ATTR_STRING_14101, "", 0);
  // An empty position designation counts as right.
  const bool left = !position.empty() && position.back() == 'L';
  if (choice.empty()) {
    RemoveKessaPrintLabel(this);
  } else if (!assembly.empty()) {
    MakeKessaOptionBody(this, CHILD_PART_20_11, prefix + assembly);
    MakeKessaOptionPosition(this, CHILD_POS_102, prefix + assembly, 1);
    // The label's dx depends on the side. For a width of 1000, a left object puts it at 700 and a
    // right one at 1700. dz is always the height minus 400.
    SetKessaPrintLabel(this, assembly,
                       KessaLabelOffset{.dx = left ? GetDimX() - 300.0 : GetDimX() + 700.0, .dz = GetDimZ() - 400.0});
  } else {
    const std::string search = info->BgApDataTableGetInfoValue(this, FN_KESSA_BGAP_SUCHPARAM_ARTNR_S, std::string(), 0);
    const std::string article =
        info->ZweiBereicheTableGetInfoValue(this, "-ArtNr-Zubehoer", search, GetDimX(), GetDimY());
    // Here the body is named by the search parameter itself, and the label is left unchanged.
    MakeKessaOptionBody(this, CHILD_PART_20_11, search);
    MakeKessaOptionPosition(this, CHILD_POS_102, GetKessaUtil()->GetModnrNeutral(this, "ZUBEHOER") + "." + article, 1);
  }
  ChildRun(0);
}

long C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
