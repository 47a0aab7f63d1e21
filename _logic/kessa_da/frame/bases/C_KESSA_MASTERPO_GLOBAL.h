#pragma once
#include "qx/jt/CPO_JT.h"

// C_KESSA_MASTERPO_GLOBAL: base of the cross-line (global) masters; stands on the host's master base directly. A new
// object carries the manufacturer stamp.
class C_KESSA_MASTERPO_GLOBAL : public CPO_MASTERPO {
 public:
  C_KESSA_MASTERPO_GLOBAL();
  // The cross-line master pass, inside the error frame: product division, connection offsets, front-control
  // features, the host's master evaluation, article-table values, volume neighbours, custom-make and damper
  // surcharges, form-type situations, accessory packages and the preferred-combination article number.
  void Run() override;

  // Fills the cabinet form type's connection offsets from the article table.
  void CftOffsetsSetzen();
};
