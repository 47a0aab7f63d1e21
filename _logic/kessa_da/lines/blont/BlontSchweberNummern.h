#pragma once
// The article and model numbers of the BLONT sliding-door wardrobe. The article tag chooses the article query (the
// article base where none applies); every model rule whose tag matches sets the model number from its query, so the
// last one wins; two model families choose their query by the door-design code 10580, which a default of the
// article fills once. Then the optional handle strip is ordered, the complete article number written and its price
// checked (red box "9" for none, 0.0 or above 9900.0).

#include "lines/blont/BlontSchweberKontext.h"
#include "qx/core/CPO_QX.h"

std::string BlontSchweberArticleNumber(CPO_QX* wardrobe, const BlontSchweberKontext& k);
std::string BlontSchweberModelNumber(CPO_QX* wardrobe, const BlontSchweberKontext& k);
void OrderBlontHandleStrip(CPO_QX* wardrobe, const BlontSchweberKontext& k);
void WriteBlontSchweberNumbers(CPO_QX* wardrobe, const BlontSchweberKontext& k);
