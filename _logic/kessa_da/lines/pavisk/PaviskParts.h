#pragma once
// What the PAVISK classes share when they draw and order themselves: the pick cuboids over an object's own box, the
// type code of the unit an object stands in, whether a search-type tag lets the program's query tables find model
// and article numbers, and the order position of a front or carcass.

#include <optional>
#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

// The pick cuboid of the object's own box under the key, all faces, of the pick kind.
void PaviskPickCuboid(CPO_QX* object, long key);
// The second pick cuboid of the object's own box.
void PaviskSecondPickCuboid(CPO_QX* object);

// Type code 3 of the topmost own planning object above the object (the unit's door system); "" without one.
std::string PaviskUnitTypeCode3(CPO_QX* object);

// Whether the program's search-type tag is one under which the query tables hold PAVISK model or article numbers.
bool PaviskSearchesQueryTables(const std::string& searchType);

// The order position of the object under the identity pair: model + "." + article, quantity 1, the object's size,
// kind 0, over the object's own box. The finish keys of the key article go on the position and on the object. Null
// when the host gives no position (the object still gets the keys).
CPO_QX* PaviskOrderPosition(CPO_QX* object, KessaChildId id, const std::string& model, const std::string& article,
                            const std::string& keyArticle);

// The article line (103, 12131) of a component over its own box: the article, quantity 1, the sizes 0.0 and the kind
// when one is given. Null when the host gives no line.
CPO_QX* PaviskComponentArticleLine(CPO_QX* component, const std::string& article,
                                   std::optional<long> kind = std::nullopt);

// The article number the program's article table gives a component of its own size and type id for the search key;
// manufacturer and program are the component's (global reads). "" without a row.
std::string PaviskProgramTableArticle(const CPO_QX* component, long typeId, const std::string& key);
