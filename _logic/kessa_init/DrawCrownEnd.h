#pragma once
// DrawCrownEnd: the shape of one end of a crown piece on the production drawing. The end is given by its top and
// bottom corner; side is +1 for the left end and -1 for the right end, so every offset points into the piece.
// Shapes 1 and 2 first move the bottom corner, shape 3 the top corner, by side times the depth along the piece
// (a mitre); the corners as moved are the ones the outline then joins. End type 1 draws the joint line at the gap,
// type 2 the slot of an attached end; shape 2 draws its angled end with type 1 only. Other shapes and types draw
// nothing more.

#include "qx/core/QxTypes.h"
#include "qx/print/CXXGraphController.h"

void DrawCrownEnd(CXXGraphController& drawing, long shape, long type, QxPoint& top, QxPoint& bottom, double gap,
                  double depth, double side);
