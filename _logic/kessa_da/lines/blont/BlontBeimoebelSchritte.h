#pragma once
// The steps the BLONT add-on cabinet and add-on shelf share, run inside the piece's error frame:
// - the finishes of carcass, front and handle (property rows "BEIMOEBEL_KORPUS", "BEIMOEBEL_FRONT",
//   "BEIMOEBEL_GRIFF") and the front's colour family;
// - the add-on article number from "-q-beimoebelartnr" (the piece's own article number and the front family) and
//   the model number from "-q-beimoebelmodellnr" (the three finishes);
// - the complete article number, or, when either number is missing, the marker "9" and no complete article number:
//   a number found for an earlier choice must not stay on the piece to be ordered.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

struct BlontBeimoebelFinishes {
  ActiveFinish carcass;
  ActiveFinish front;
  ActiveFinish handle;
};

BlontBeimoebelFinishes ResolveBlontBeimoebelFinishes(CPO_QX* piece);

// The colour family of the front finish (column 6 of the program's finish catalogue).
std::string BlontFrontFamily(const CPO_QX& piece, const ActiveFinish& front);

std::string BlontBeimoebelArticle(const CPO_QX* piece, const std::string& article, const std::string& frontFamily);
std::string BlontBeimoebelModel(const CPO_QX* piece, const BlontBeimoebelFinishes& finishes);

// Writes model + "." + article (10542) when both are found; otherwise removes 10542 and sets the marker (1272, 125)
// over the piece's box. False when the host gave no marker: the run ends there.
bool WriteBlontCompleteArticleNumber(CPO_QX* piece, const std::string& model, const std::string& article);
