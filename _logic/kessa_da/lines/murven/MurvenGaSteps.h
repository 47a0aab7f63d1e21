#pragma once
// Steps the MURVEN base-and-attachment cabinet and shelf unit share: the crown clip cap, the row article number by
// the article search type, the crown as generated line, the crown surcharge position and the crown hiding.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

// The crown clip cap material the program gives the handle finish (row "KRANZSPANGE"); none when it gives none.
void SetMurvenKranzAbdeckkappe(CPO_QX* unit, const std::string& handleFinish);

// The row article number by the article search type: "KOVARELIN" the article (10501) without any "_201",
// "TYP_USED" the article as it is, "" for any other type.
std::string MurvenGaArticleNumber(const CPO_QX* unit, const std::string& articleTag);

// The crown of the crown type as generated line, when the program draws that type so; answers whether it does.
bool PlaceMurvenCrownLine(CPO_QX* unit, long crownTypeKey);

// The crown surcharge position (743535, 553) of the crown model number and surcharge article; null when the host makes
// none.
CPO_QX* OrderMurvenCrown(CPO_QX* unit, const std::string& crownModel, const std::string& article);

// The crown-off switch: a pick cuboid under key 4001225, and "_OHNEKRANZ" in the crown-hiding feature while long
// 4001225 is set. Answers whether the crown is hidden.
bool SetMurvenKranzAusblenden(CPO_QX* unit);
