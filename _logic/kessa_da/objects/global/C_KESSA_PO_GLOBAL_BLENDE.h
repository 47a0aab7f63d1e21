#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Cross-line fascia panel: finds its article in the program table by its size (a horizontal compensating fascia
// "AUSGLEICHSBLENDE_H" by width, any other by height), orders a custom-make surcharge per dimension off the
// article's standard widths and heights, resizes by its grips and lies on top of the object it is dropped onto.
class C_KESSA_PO_GLOBAL_BLENDE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PO_GLOBAL_BLENDE();
  void Run() override;
  bool SetAction(long code, bool flag) override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};
