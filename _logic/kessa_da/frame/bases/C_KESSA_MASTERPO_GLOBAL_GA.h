#pragma once
#include "qx/jt/CPO_JT.h"

// C_KESSA_MASTERPO_GLOBAL_GA: base of the cross-line (global) base-and-attachment masters; stands on the host's
// base-and-attachment master directly. A new object has the host base's roof-slope management switched on and carries
// the manufacturer stamp.
class C_KESSA_MASTERPO_GLOBAL_GA : public CPO_GA_MASTERPO {
 public:
  C_KESSA_MASTERPO_GLOBAL_GA();
  // The cross-line pass of the twin base, inside the error frame: front-control features before the connection
  // offsets, the host's base-and-attachment evaluation, no article-table values, and the row placement check in
  // place of the accessory packages.
  void Run() override;

  // Fills the cabinet form type's connection offsets from the article table, by the saved hinge side (10529).
  void CftOffsetsSetzen();
};
