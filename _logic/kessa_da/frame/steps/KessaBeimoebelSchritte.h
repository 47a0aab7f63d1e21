#pragma once
// The evaluation steps the model-line add-on pieces share (cabinets, folding bed, shelf element). Each class's Run
// calls them in its own order inside its error frame, after the master evaluation:
// - the identity strings: program, manufacturer and article number (read locally or through the global read);
// - a finish: its key, added to the object when positive, and its text;
// - the front-surface family of the front finish;
// - the body's graphic name: the article number, or the construction type when one is set;
// - the body (10, 0) over the object's box, lowered by the support offset;
// - the model number from the program's model-number query with the finish texts;
// - the height without lighting (10593) plus a lighting height.

#include <string>
#include <vector>

#include "qx/core/CPO_QX.h"

// The finish properties of carcass and front of the SOLT, VURM, GLUV and KE3W add-on pieces.
inline constexpr long kBeimoebelCarcass = 511;
inline constexpr long kBeimoebelFront = 513;

struct KessaBeimoebelIdentity {
  std::string program;
  std::string manufacturer;
  std::string article;
};

struct KessaBeimoebelFinish {
  long key = 0;
  std::string text;
};

enum class KessaArticleRead { kLocal, kGlobal };

KessaBeimoebelIdentity ReadBeimoebelIdentity(const CPO_QX& object, KessaArticleRead articleRead);
KessaBeimoebelFinish ResolveBeimoebelFinish(CPO_QX* object, long property);
std::string BeimoebelFinishFamily(const KessaBeimoebelIdentity& identity, const KessaBeimoebelFinish& finish);
std::string BeimoebelGraphicName(const CPO_QX& object, const std::string& article);
// Null when the host gives no body.
CPO_QX* WriteBeimoebelBody(CPO_QX* object, const std::string& graphicName, double offsetZ);
std::string BeimoebelModelNumber(const CPO_QX* object, const std::vector<KessaBeimoebelFinish>& finishes);
// Sets the height to 10593 plus the extra height (unless it is that already within 0.001). Without a positive 10593
// the height stays as it is: a piece whose product data gives no such height must not shrink to the extra alone.
void SetBeimoebelHeight(CPO_QX* object, double extra);
