/*
 * Reads a cabinet's surcharge-shelf counts and notch sizes once into KessaShelfFigures, which the
 * two position makers then use to order surplus shelves as custom-make positions. The shelf
 * surcharge code is set separately, straight from the raw counts. Both makers return true when
 * there is no surplus, and return false only when the host returns no position.
 */
#include "objects/cabinet/KessaSchrankAufpreise.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr char kSurplusShelfArticle[] = ".9P36";

// A side counts as notched when either of its two cut sizes is positive; a missing feature reads
// as 0.
bool Notched(const CPO_QX& cabinet, const char* dxFeature, const char* dyFeature) {
  return cabinet.F_GD(dxFeature, 0.0) > 0.0 || cabinet.F_GD(dyFeature, 0.0) > 0.0;
}

KessaBox CabinetBox(const CPO_QX& cabinet) {
  return KessaBox{cabinet.GetDim(), {}, {}};
}

}  // namespace

std::string KessaCustomMakeModel(const CPO_QX* object) {
  const std::string configured = GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                         std::string(), "SYSTEM", "", true);
  return configured.empty() ? "A0010" : configured;
}

KessaShelfFigures ReadKessaShelfFigures(const CPO_QX& cabinet) {
  KessaShelfFigures figures;
  // Surplus goes negative when shelves are missing: 3 counted against 2 included gives 1, while 1
  // against 3 gives -2, which the makers treat as nothing to order.
  figures.surplus = cabinet.F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0) -
                    cabinet.F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0);
  figures.notched = Notched(cabinet, FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, FN_KESSA_AUSKLINKUNG_DY_RECHTS_D) ||
                    Notched(cabinet, FN_KESSA_AUSKLINKUNG_DX_LINKS_D, FN_KESSA_AUSKLINKUNG_DY_LINKS_D) ||
                    Notched(cabinet, FN_KESSA_AUSKLINKUNG_DX_ECK_D, FN_KESSA_AUSKLINKUNG_DY_ECK_D);
  figures.customModel = KessaCustomMakeModel(&cabinet);
  return figures;
}

bool MakeKessaNotchShelfPosition(CPO_QX* cabinet, const KessaShelfFigures& figures) {
  if (figures.surplus <= 0 || !figures.notched) return true;
  // The depth the carcass lacks is its standard depth minus its actual one, e.g. 600 - 560 = 40,
  // and becomes the position's size in y.
  const double lackingDepth = cabinet->GetDoubleLocal(ATTR_DIM_Y_MAX, 0.0) - cabinet->GetDimY();
  const ArticlePositionRecord position{
      .box = CabinetBox(*cabinet),
      .article = figures.customModel + kSurplusShelfArticle,
      .quantity = figures.surplus,
      .kind = 1,
      .size = QxPoint{0.0, lackingDepth, 0.0},
  };
  return position.Make(cabinet, CHILD_POS_12_3) != nullptr;
}

bool MakeKessaReducedSizeShelfPositions(CPO_QX* cabinet, const KessaShelfFigures& figures) {
  if (figures.surplus <= 0) return true;
  const ArticlePositionRecord position{
      .box = CabinetBox(*cabinet),
      .article = figures.customModel + kSurplusShelfArticle,
      .quantity = figures.surplus,
      .kind = 1,
  };
  // The width position is tried first, and a failure there returns false before the depth position
  // is tried.
  if (cabinet->GetDoubleLocal(ATTR_DIM_X_MAX, 0.0) > cabinet->GetDimX() &&
      position.Make(cabinet, CHILD_POS_80) == nullptr) {
    return false;
  }
  // The depth position is made only when the carcass is shallower than its standard; otherwise the
  // result is true.
  return cabinet->GetDoubleLocal(ATTR_DIM_Y_MAX, 0.0) <= cabinet->GetDimY() ||
         position.Make(cabinet, CHILD_POS_85) != nullptr;
}

void SetKessaShelfSurchargeCode(CPO_QX* cabinet) {
  const long target = cabinet->F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0);
  const long actual = cabinet->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0);
  const CPO_QX* top = JtTools::SearchHighestPo(cabinet, 0, 0, 0, false);
  const bool inGroup = top != nullptr && top->GetTypeId() == CLASS_30012;
  if (target > actual && !inGroup) {
    // For example, 3 included and 1 counted leaves 2 missing, which gives code 102.
    cabinet->AddLong(ATTR_SHELF_SURCHARGE_CODE, target - actual == 1 ? 101 : 102, true);
  } else {
    cabinet->DelLong(ATTR_SHELF_SURCHARGE_CODE);
  }
}
