#pragma once
// The three lighting options of a GRELIND bed, in the order bed side (key 4001163), under the bed (4001164) and
// headboard (4001207). The program offers an option when its lighting article for the bed's article prefix is not
// empty: the bed then carries the option's key. The offers are followed by the lighting pick cuboid (4001165). Each
// option chosen on the bed (its string, global read, not empty) gets its part and its order position "Z3011." +
// article, also when the article is empty; the bed-side lighting chosen together with a bed extra is flagged with
// red box "56". Keys of an offer that went away stay.

#include <string>

#include "qx/core/CPO_QX.h"

void WriteGrelindBettBeleuchtung(CPO_QX* bed, const std::string& prefix, bool hasBedExtra);
