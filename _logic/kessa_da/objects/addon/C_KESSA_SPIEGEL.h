#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_SPIEGEL: the line-independent wall mirror of many programs. A new mirror carries the key 4001086.
// Run first, outside the error frame: the finish keys of its article, its details from the complete article number
// (in the programs that restore them), and a pending turn request (long 4001004), which flips the orientation (long
// 4001085: 1 turned by 90 degrees, 0 upright) and moves the mirror by its width in height. Then, inside the error
// frame: the shared master evaluation, the program's finishes, the turn about Y, a body named after the article
// number, the model number from the program's query table, the complete article number, the marker "18" for finish
// combinations that need a message, and the children. It has no drop of its own.
class C_KESSA_SPIEGEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_SPIEGEL();
  void Run() override;

  // Consumes a turn request and keeps the height consistent; answers the rotation about Y (degrees) to set.
  double Drehen();
};
