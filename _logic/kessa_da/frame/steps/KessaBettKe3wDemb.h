#pragma once
// The evaluation of the KE3W and DEMB beds, run inside the bed's error frame: the master evaluation and the article
// details, the two finishes (DEMB also the upholstery finish of an upholstered bed), the front-surface family, the
// handle made chrome, the front-surface and handle-material features, the length option ordered under the custom-make
// model number ("A0010" unless the program names one) as article ".940P", the BG number (the last two characters of an
// article number longer than three) shown as the extra text "BG Nr. ..." and cut from the complete article number, the
// body named by type code 1, the model number (marker "9" without one) and the children. The classes differ only in
// the values of their row below.

#include "frame/KessaErrorFrame.h"
#include "frame/bases/C_KESSA_MASTERPO.h"

struct KessaKe3wDembBett {
  long firstFinish;
  long secondFinish;
  // DEMB: the upholstery finish 508 when type code 3 is "POLSTER", and the model number from "-q-bettmodellnr" with
  // the upholstery (or "NONE"). KE3W: the model number from "-q-modellnr" with the handle.
  bool upholstery;
  // DEMB: the handle is always made chrome and its finish kept as resolved. KE3W: only when the program fixes the bed
  // handle ("GRIFF_BETT_FIX" = 1), and the chrome handle is read back.
  bool alwaysChrome;
  long lengthLine;
};

void RunKe3wDembBett(C_KESSA_MASTERPO* bed, const KessaFrameSite& site, const KessaKe3wDembBett& row);
