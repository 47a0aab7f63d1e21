#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_SCH_KRANZMAIN: the crown the catalogue hangs under a cabinet or shelf of the cabinet range, sized like its
// master. Its Run (inside the error frame) keys the carcass finish and clears its generated lines; with the crown
// finish "kranz_1" it builds by the crown type of its program row the generated crown line, the returns at the free
// ends of the row with their crown-section positions, the fixed pieces of the reduced and diagonal crowns and the
// corner line of a corner crown, and notes its corner side and returns for the generated crown line; with "kranz"
// it builds an end piece. A position the host refuses ends the Run at once.
class C_KESSA_SCH_KRANZMAIN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_KRANZMAIN();
  void Run() override;
};
