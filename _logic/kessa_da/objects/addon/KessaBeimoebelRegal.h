#pragma once
// The evaluation and drop that the add-on shelf element and the chest-wardrobe share. Run, inside the error frame:
// the shared master evaluation, a contact polygon over the whole piece under its type id, three finishes (two others
// in program "LUDA"), the body named after the plan's construction type, the model number from the program's query
// table, the complete article number or, without a model number, the marker "9", the outline, then the children.
// SetAlignByDrop, inside the error frame: beside or onto the add-on piece it is dropped on, else the host's default
// drop. What the two pieces differ in is their BeimoebelRegalArt.

#include <span>

#include "frame/KessaErrorFrame.h"

class C_KESSA_MASTERPO;

struct BeimoebelRegalArt {
  KessaFrameSite run;
  KessaFrameSite drop;
  // Restores the piece's details from its complete article number once more after the master evaluation.
  bool detailsFromCompleteArticle;
  // The programs whose model number comes from "-q-modellnr"; every other asks "-q-beimmodellnr".
  std::span<const char* const> modelLinePrograms;
  // In program "LUDA", a second "-q-modellnr" query with the second finish in third place replaces the first.
  bool secondLudaQuery;
};

void RunBeimoebelRegal(C_KESSA_MASTERPO& piece, const BeimoebelRegalArt& art);
bool DropBeimoebelRegal(C_KESSA_MASTERPO& piece, const BeimoebelRegalArt& art, long mode, double matrix[4][4]);
