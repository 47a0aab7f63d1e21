#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_GLOBAL_BETT_KOPFTEIL: the headboard below a cross-line bed. A headboard named "..._OHNE" (any case)
// shows no body. The program-table article for its assembly-data search parameter gives its article line, whose
// depth and height are the surcharge sizes the program gives the headboard's graphic name (else its own).
class C_KESSA_JT_GLOBAL_BETT_KOPFTEIL : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_BETT_KOPFTEIL();
  void Run() override;
};
