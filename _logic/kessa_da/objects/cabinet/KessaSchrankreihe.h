#pragma once
// Model numbers of the cabinet range: the family variant of a five-character model number, and the row model
// number (FN_KESSA_SCHRANKREIHE_MODNR_S) that a row's first element writes and every later element takes over from
// its left neighbour, so that the whole row orders under one model number.

#include <string>

class CPO_QX;

// The model number with its third character replaced by the whole family text, when it has exactly five
// characters; any other model number is returned unchanged.
std::string KessaModelWithFamily(const std::string& model, const std::string& family);

// A master that starts a row writes its own model number (also an empty one); any other writes the left
// neighbour's row model number when there is one, and otherwise keeps the value it has.
void HandOnKessaRowModel(CPO_QX& master, bool startsRow, const std::string& ownModel, const std::string& fromLeft);
