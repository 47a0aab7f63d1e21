#pragma once
// The panel lighting and the shelf lighting: the choice is the light's article, ordered under the program's
// accessory model number; the label shows the article text 200 below the object's top. The panel lighting's article
// may depend on its size: a row of the two-range table "-aufpreise" for the choice that holds the object's width and
// height replaces the whole article text.

#include "frame/bases/C_KESSA_JT.h"

enum class KessaLightArticle { kByChoice, kBySize };

void RunKessaLightOption(C_KESSA_JT& object, KessaLightArticle article);
