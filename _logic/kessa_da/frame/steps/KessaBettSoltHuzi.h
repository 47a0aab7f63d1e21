#pragma once
// The evaluation of the SOLT and HUZI beds, run inside the bed's error frame: the master evaluation and the article
// details, the two finishes, the length option (order article "B210_220"), the article number completed by the
// program's default BG number when its last part is not a two-character BG number, the body named by the first four
// characters of the article number (none for three or fewer), the model and complete article numbers, the bed's pick
// cuboid, the bed extra, the lighting, the key 4001190 with its pick cuboid and optional part, the key 4002021 that
// makes the bed count in its preferred combination, the preferred combination itself and the children. The classes
// differ only in the values of their row below.

#include "frame/KessaErrorFrame.h"
#include "frame/bases/C_KESSA_MASTERPO.h"

// A time stamp of the bed's evaluation in the host's log.
struct KessaBettStamp {
  long line;
  const char* detail;
};

enum class KessaBettZusatzZeile {
  kArticleAndCode,  // row: the global article number, sub row: the code; named article + "_" + code
  kCode,            // row: the code, no sub row; named by the code
};

struct KessaSoltHuziBett {
  long firstFinish;
  long secondFinish;
  // First step inside the frame (before the master evaluation), or last before the children.
  const KessaBettStamp* stampFirst;
  const KessaBettStamp* stampBeforeChildren;
  long lengthLine;
  long pickKey;
  bool addsPickKey;
  KessaBettZusatzZeile extraRow;
  long vzDeleteLine;
};

void RunSoltHuziBett(C_KESSA_MASTERPO* bed, const KessaFrameSite& site, const KessaSoltHuziBett& row);
