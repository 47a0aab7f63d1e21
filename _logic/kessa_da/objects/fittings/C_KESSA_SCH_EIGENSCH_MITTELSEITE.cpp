/*
 * Builds a middle side for the left or right side (14118). A side is pickable unless its own
 * cabinet feature lies under kPickableFrom; only then does it get a contact box and, with a
 * choice, a body, order line and label. The right side records on the cabinet (ATTR_LONG_4001010)
 * that it is chosen. A later left run then adds an intermediate fitting body. Otherwise a standard
 * fitting body is drawn and the label removed.
 */
#include "objects/fittings/C_KESSA_SCH_EIGENSCH_MITTELSEITE.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "objects/fittings/KessaPrintLabel.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Threshold for QX_CFT_CL and QX_CFT_CR.
constexpr double kPickableFrom = 508.0;

}  // namespace

C_KESSA_SCH_EIGENSCH_MITTELSEITE::C_KESSA_SCH_EIGENSCH_MITTELSEITE() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_MITTELSEITE;
  SetTypeText("C_KESSA_SCH_EIGENSCH_MITTELSEITE");
  AddKey(TYPEID_SCH_EIGENSCH_MITTELSEITE);
}

void C_KESSA_SCH_EIGENSCH_MITTELSEITE::Run() {
  C_KESSA_JT::Run();
  JtTools::SearchHighestPo(this, 1, 0, 0, false);
  const std::string side = GetStringLocal(ATTR_STRING_14118, "");
  // Each side checks only its own feature. Side "L" with CL 400 is not pickable, while side "R"
  // with CL 400 stays pickable. Any other side value is always pickable.
  const bool pickable = !(side == "L" && F_GD(QX_CFT_CL, 0.0, 0, false, false) < kPickableFrom) &&
                        !(side == "R" && F_GD(QX_CFT_CR, 0.0, 0, false, false) < kPickableFrom);
  if (pickable) LayKessaContactBox(this);
  const std::string choice = KessaChoice(*this);
  CPO_QX* cabinet = GetPOFromLO();
  const std::string height = cabinet->F_GS(FN_KESSA_DZ_MERKMAL_GENAU_S, "", 0, false, false);
  // Only the exact height "197" gets KEY_4002000; any other value, empty included, gets
  // KEY_4002001.
  AddKey(height == "197" ? KEY_4002000 : KEY_4002001);
  if (!choice.empty() && pickable) {
    const std::string article =
        GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-mittelseiten", true, true, 0, height, choice);
    // The body name is the queried article with the side appended, e.g. "A12" and "R" give
    // "A12_R".
    MakeKessaOptionBody(this, CHILD_PART_20_11, article + "_" + side);
    MakeKessaOptionPosition(this, CHILD_POS_102, article, 1);
    if (side == "R") cabinet->AddLong(ATTR_LONG_4001010, 1, true);
    // This depends on run order: the flag is only there if a right side has already run with a
    // choice.
    if (side == "L" && cabinet->GetLongGlobal(ATTR_LONG_4001010, 0, 0) != 0) {
      MakeKessaOptionBody(this, CHILD_PART_30_11, "zwischenfitting_mittelseiten");
    }
    AddString(ATTR_PRINT_LABEL_TEXT, choice, true);
  } else {
    // The standard body is named "Std_Fitting" plus the position designation 14101. A right side
    // also clears the cabinet flag here.
    MakeKessaOptionBody(this, CHILD_PART_25_11, "Std_Fitting" + GetStringLocal(ATTR_STRING_14101, ""));
    if (side == "R") cabinet->DelLong(ATTR_LONG_4001010);
    RemoveKessaPrintLabel(this);
  }
  ChildRun(0);
}

long C_KESSA_SCH_EIGENSCH_MITTELSEITE::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}
