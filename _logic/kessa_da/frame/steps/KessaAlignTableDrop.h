#pragma once
// The drop of the beds and chests that their program's align table places: the first row of the table program code +
// "-align" for the object (variant 12) places it; without such a row the host's default drop of a master does, and
// its answer is passed on. No error frame: the host catches what escapes.

#include "qx/core/CPO_QX.h"

// Only the first step: whether the align table placed the object.
bool PlaceByAlignTable(CPO_QX* object, long mode, double matrix[4][4]);
bool DropByAlignTable(CPO_QX* object, long mode, double matrix[4][4]);
