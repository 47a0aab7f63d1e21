#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line GRELIND; carries its type id as a key, by which the add-on pieces find it beside them. Its Run, inside
// the error frame, resolves the bed's finishes (the upholstery following the carcass where the program prescribes
// it), keeps its body, numbers it from the search types, flags the colour combination that cannot be delivered,
// switches the single-bed graphic, adds the chosen bed extra and the chosen lightings with their parts and order
// positions, offers the optional extra part and ends with its outline, widened and raised by 10560 and 10562.
class C_KESSA_GRELIND_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BETT();
  void Run() override;
};
