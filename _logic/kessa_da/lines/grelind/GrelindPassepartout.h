#pragma once
// The passe-partout frame of the GRELIND wardrobe. The extent box starts as the wardrobe's own box and the two
// offset features are cleared. A passe-partout finish other than "PP_0" widens the box by its overhang and height;
// with an assembly name the crown piece stands around the wardrobe, its offsets become features, its order position
// is made (named in red when the article has no crown type) and, where the finish asks for them, the crown returns
// close the ends no wardrobe of the same class stands at. The side posts follow on every run: the passe-partout
// type's key is added (the colour key removed for "PP_0") and, where the program builds posts beside a free side and
// the surcharge table prices the type at the wardrobe's height and depth, a post stands on each side the wardrobe
// marks free, the left one with the post surcharge and, off the topmost object's largest height, its custom make.

#include "lines/grelind/GrelindSchrankKontext.h"

void BuildGrelindPassepartout(GrelindSchrankKontext& k);
