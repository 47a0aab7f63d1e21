#pragma once
// What the GRELIND base-and-attachment cabinet's evaluation reads before its steps: the program, manufacturer and
// article number (whose property keys it sets on the way), the nine finishes of its property rows, the construction
// type and role, and later its two row neighbours.

#include "lines/grelind/GrelindGaCabinetSteps.h"
#include "qx/core/CPO_QX.h"

// The article's property keys, then the values of the evaluation in the order the rows are read. The passe-partout
// type (default finish index 574) adds its key to the cabinet when it has one.
GrelindGaCabinetValues ReadGrelindGaCabinetValues(CPO_QX* cabinet);

// The left and right neighbour the base evaluation named by their GUIDs; null where a side has none.
void FindGrelindGaNeighbours(const CPO_QX* cabinet, GrelindGaCabinetValues& values);
