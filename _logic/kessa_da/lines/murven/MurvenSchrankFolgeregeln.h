#pragma once
// The rules the MURVEN add-on cabinet applies after its complete article number, in order: the pair-article flag,
// the model test (10740 = 0 for an article number containing "9549"), the preferred-combination finishes of a linked
// cabinet, the foot-frame order position (3453, 0) and the state key 4002021 with the finish availability check.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

// What the cabinet's evaluation found before the rules run.
struct MurvenSchrankWerte {
  ActiveFinish carcass;
  ActiveFinish front;
  ActiveFinish handle;
  std::string footType;
  long footColourKey = 0;
  std::string modelTag;
  std::string localArticle;
  std::string article;
};

void ApplyMurvenSchrankFolgeregeln(CPO_QX* cabinet, const MurvenSchrankWerte& werte);
