#pragma once
// The steps of the KE3W add-on pieces (cabinet, folding bed, shelf element, TV top unit, wall board) beside the add-on
// evaluation they share:
// - the handle: in the program "DEMB" the cabinet and the shelf element fix their handle finish (written under the
//   handle's finish key, when it has one); the handle material feature gets the handle the evaluation resolved
//   before the fix, and the fixed one from the next evaluation on;
// - the article part from the program's article query, the article number when it finds none;
// - the folding bed's pick cuboid and the suffix of its graphic name;
// - the shelf element's option flag; the outline of the shelf element and the TV top unit, up to the outline height
//   when one is given.

#include <string>

#include "frame/steps/KessaBeimoebelSchritte.h"
#include "qx/jt/CPO_JT.h"

inline constexpr long kKe3wHandle = 514;

// fixedHandle: the program "DEMB"'s handle finish of the class, null for none.
void WriteKe3wHandle(CPO_QX* piece, const KessaBeimoebelIdentity& identity, const KessaBeimoebelFinish& handle,
                     const char* fixedHandle);
// The front surface from the front finish and the shelf-door fittings below the piece, then the handle as above.
KessaBeimoebelFinish CheckKe3wFrontAndHandle(CPO_QX* piece, const KessaBeimoebelIdentity& identity,
                                             const char* fixedHandle);
std::string Ke3wArticlePart(const CPO_QX* piece, const std::string& first, const std::string& second,
                            const std::string& article);
// The graphic name with the bed's suffix.
std::string Ke3wKlappbettPickAndName(CPO_QX* bed, const std::string& name);
// The evaluation of the cabinet and the folding bed after the master evaluation: article details, identity, carcass
// and front finishes, front-surface family, handle, graphic name (the bed's with its pick cuboid and suffix), body,
// model number, article part (the cabinet queries with its article number and the family, the bed with the family
// alone), the cabinet's red box "9" without a model number, the complete article number and the children.
enum class Ke3wPiece { kSchrank, kKlappbett };
void RunKe3wSchrankOderKlappbett(CPO_QX* piece, Ke3wPiece kind);
// The evaluation of the TV top unit and the wall board after the master evaluation: article details, identity,
// carcass and front finishes, the front surface from the front and the shelf-door fittings below, the handle material,
// graphic name, body, the model number (with the handle for the wall board, and for the TV top unit in the program
// "KE3W"), the complete article number, the TV top unit's outline and the children.
enum class Ke3wAufsatz { kTvAufsatz, kWandboard };
void RunKe3wTvAufsatzOderWandboard(CPO_MASTERPO* piece, Ke3wAufsatz kind);
