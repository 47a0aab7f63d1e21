#pragma once
// The pair-article flag of the add-on pieces that are ordered as pairs: when the article (row) is marked as a pair
// article (sub-row "PAARARTIKEL" = 1), the second of each two pieces of the object's class with the object's complete
// article number, in the order of the host's scene search, carries the set flag 10547 and the others lose it. For
// any other article the flag is left alone.

#include <string>

#include "qx/core/CPO_QX.h"

void MarkPairArticle(CPO_QX* object, const std::string& article);

// The second of each two objects of the object's class, in the order of the host's scene search, whose local article
// number (10501) is the article given carries the set flag 10547; the others lose it.
void MarkSecondOfArticle(CPO_QX* object, const std::string& article);
