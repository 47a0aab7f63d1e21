#pragma once
// The model and article number of the GRELIND sliding-door wardrobe. The article tag chooses the article query (red
// box "9" where the tag's program must find one and does not); the model tag chooses the model query; the tag
// "KORPUS_FRONT_GRIFF" may show a handle hint in place of a missing model. An article still empty falls back to the
// wardrobe's own article number, except for the tag "GORMALIK", whose article number comes from the front type and
// stands even when empty; its two front-type locks add their red boxes for a "farbglas" front.

#include "lines/grelind/GrelindSchweberKontext.h"
#include "qx/core/CPO_QX.h"

GrelindSchweberNummern GrelindSchweberModelAndArticle(CPO_QX* wardrobe, const GrelindSchweberKontext& k);
