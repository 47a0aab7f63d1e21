/*
 * Computes a cabinet's left and right connection offsets. It reads both offsets from the article
 * table and, when the rules allow, reads zeros again under the article the program table gives for
 * the object's size. While renewal is allowed it stores the values as base offsets. It then writes
 * QX_CFT_CL and QX_CFT_CR from the stored bases plus the extra offsets, as the form type selects.
 * An empty form type returns before anything is read or written.
 */
#include "frame/steps/KessaCftOffsets.h"

#include <string>

#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CQXArtikelTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

bool IsZero(double value) {
  return CQxMath3D::Equal(value, 0.0, CQxMath3D::EpsilonMed);
}

}  // namespace

void SetKessaCftOffsets(CPO_QX* master, const KessaCftOffsetRules& rules) {
  const std::string formType = master->F_GS(QX_CFT, "", 0, false, false);
  if (formType.empty()) return;
  const double extra1 = master->GetDoubleGlobal(ATTR_DOUBLE_10565, 0.0, 0);
  const double extra2 = master->GetDoubleGlobal(ATTR_DOUBLE_10566, 0.0, 0);
  const std::string hinge = master->GetStringGlobal(rules.hingeSideAttribute, "", 0);
  const std::string article = master->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const std::string manufacturer = JtTools::GetManufacturerFromLo(master, 0);
  const std::string program = master->GetStringGlobal(ATTR_PROGRAM_CODE, "", 0);

  // Each lookup queries the article table of the object's manufacturer and program for one column,
  // with 0.0 passed as the default value.
  const auto tableOffset = [&](const std::string& articleNo, const char* column) {
    return GetQxInfoCenter()->ApTableGetInfoValue(manufacturer, program, articleNo, "", column, 0.0, 5, 0, master, "",
                                                  -1);
  };
  double left = tableOffset(article, QX_CFT_CL);
  double right = tableOffset(article, QX_CFT_CR);
  // A zero on either side replaces both values with those of the sized article, so a non-zero side
  // is read again as well.
  if (rules.retryZeroByProgramTable && (IsZero(left) || IsZero(right))) {
    const std::string sized = CQXArtikelTools::GetArtikelNrFromProgTable(
        manufacturer, program, master->GetDimX(), master->GetDimY(), master->GetDimZ(), master->GetTypeId(), "", "", "",
        "", "", -1, "", nullptr, "", "", "", "", "");
    left = tableOffset(sized, QX_CFT_CL);
    right = tableOffset(sized, QX_CFT_CR);
  }

  const bool renewBase = master->GetLongLocal(ATTR_LONG_10541, 0) < 2;
  // With the retry on, the bases are renewed only when both offsets are non-zero; without it, any
  // value, zero included, is stored. Once 10541 reaches 2 the stored bases are kept.
  if (renewBase && (!rules.retryZeroByProgramTable || (!IsZero(left) && !IsZero(right)))) {
    master->F_SD(FN_KESSA_CFT_CL_ORG_D, left);
    master->F_SD(FN_KESSA_CFT_CR_ORG_D, right);
  }
  // The bases are read back from the features, so skipping the renewal keeps the bases stored on
  // an earlier run.
  const double baseLeft = master->F_GD(FN_KESSA_CFT_CL_ORG_D, 0.0, 0, false, false);
  const double baseRight = master->F_GD(FN_KESSA_CFT_CR_ORG_D, 0.0, 0, false, false);

  if (formType == "6") {
    // A corner cabinet: the hinge side's offset is the base offset, the other side lies at the full depth.
    if (hinge == "L" || hinge == "FL") {
      master->F_SD(QX_CFT_CL, baseLeft + extra2);
      // With hinge "L", base 40, extra2 5 and depth 600, this gives CL 45 and CR 600.
      master->F_SD(QX_CFT_CR, master->GetDimY());
    } else if (hinge == "R" || hinge == "FR") {
      master->F_SD(QX_CFT_CL, master->GetDimY());
      master->F_SD(QX_CFT_CR, baseRight + extra2);
    }
  } else if (formType == "2" || formType == "2_BS" || formType == "5_R") {
    master->F_SD(QX_CFT_CL, baseLeft + extra2);
    master->F_SD(QX_CFT_CR, baseRight + extra1);
  } else if (formType == "5_L") {
    master->F_SD(QX_CFT_CL, baseLeft + extra1);
    master->F_SD(QX_CFT_CR, baseRight + extra2);
  }
}
