#pragma once
// The neighbours the host lists in one of the wardrobe's neighbour tables ("Nachbarn_Links", "Nachbarn_Rechts"):
// the objects whose GUIDs stand in column 0, in table order. A GUID that names no object is skipped, and a table the
// wardrobe does not have lists no neighbour.

#include <vector>

#include "qx/core/CPO_QX.h"

inline constexpr char kGrelindNeighboursLeft[] = "Nachbarn_Links";
inline constexpr char kGrelindNeighboursRight[] = "Nachbarn_Rechts";

std::vector<CPO_QX*> GrelindTableNeighbours(const CPO_QX* wardrobe, const char* table);
