#pragma once
// The evaluation steps the model-line add-on pieces share (cabinets, folding bed, shelf element, beds, top units, TV
// units, wall board, hanging element). Each class's Run calls them in its own order inside its error frame, after the
// master evaluation:
// - the start: the article details from the complete article number, the identity and the carcass and front finishes;
// - the identity strings: program, manufacturer and article number (read locally or through the global read);
// - a finish: its key, added to the object when positive, and its text;
// - the front-surface family of the front finish;
// - the body's graphic name: the article number, or the construction type when one is set;
// - the body (10, 0) over the object's box, lowered by the support offset;
// - the model number from the program's model-number query with the finish texts;
// - the height without lighting (10593) plus a lighting height;
// - a pick cuboid over the piece's own box under a key;
// - an optional extra article: its geometry part and its order position model + "." + article.

#include <string>
#include <vector>

#include "kessa_keys.h"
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

struct KessaBeimoebelStart {
  KessaBeimoebelIdentity identity;
  KessaBeimoebelFinish carcass;
  KessaBeimoebelFinish front;
};

KessaBeimoebelStart StartBeimoebel(CPO_QX* object, KessaArticleRead articleRead);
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
// All faces, of the pick kind.
void BeimoebelPickCuboid(CPO_QX* object, long key);
// The part under the pair given and the order position (101, 65753) with quantity 1 and kind 0, both over the piece's
// own box; nothing for an empty article.
void WriteBeimoebelOption(CPO_QX* object, const std::string& model, const std::string& article, KessaChildId part);
