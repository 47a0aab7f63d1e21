/*
 * Builds model numbers for the cabinet range and hands a row's model number from element to
 * element.
 */
#include "objects/cabinet/KessaSchrankreihe.h"

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

std::string KessaModelWithFamily(const std::string& model, const std::string& family) {
  if (model.size() != 5) return model;
  // For example, "AB1CD" with family "X" gives "ABXCD"; a longer family text makes the result
  // longer.
  return model.substr(0, 2) + family + model.substr(3);
}

void HandOnKessaRowModel(CPO_QX& master, bool startsRow, const std::string& ownModel, const std::string& fromLeft) {
  if (startsRow) {
    master.F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, ownModel);
  } else if (!fromLeft.empty()) {
    master.F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, fromLeft);
  }
}
