#pragma once
// The model and article numbers of the BLONT hinged-door cabinet. The program's two search-type tags choose the
// rules: each model rule whose tag matches queries "-q-modellnr" (the later ones with the finishes as the cabinet
// holds them after the article's overrides), each article rule "-q-artnr"; without an article number part the
// article number stands. A preferred variant may replace both. The complete article number model + "." + part must
// have a price, and a preferred combination linked to the cabinet must have one for its own identity, else the
// cabinet is flagged ("9", "vzkombinationnichterhaeltlich").

#include "lines/blont/BlontSchrankKontext.h"
#include "qx/core/CPO_QX.h"

std::string BlontModelNumber(CPO_QX* cabinet, const BlontSchrankKontext& k);
std::string BlontArticleNumberPart(CPO_QX* cabinet, const BlontSchrankKontext& k);

// The preferred variant, the complete article number (10542), its price check and the preferred combination.
void BlontPreferredNumbers(CPO_QX* cabinet, BlontSchrankKontext& k);
