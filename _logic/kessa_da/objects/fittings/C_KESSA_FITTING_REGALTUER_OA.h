#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Shelf door fitting, variant OA; carries its type id and that of the shelf door fitting as keys, and lays its pick
// cuboid under the latter, so every search for shelf doors finds both kinds. Each Run adds its front finish key
// (unless FN_KESSA_REGALTUER_KEINE_FRONTAUSF_SETZEN_L is set) and its handle finish key, fixes the handle to chrome
// where the program demands it, settles the hinge side, and builds its body and one order line: the base element's
// model number and the graphic name, with the hinge text, ending as a plain entry (kind 0).
class C_KESSA_FITTING_REGALTUER_OA : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_REGALTUER_OA();
  void Run() override;
};
