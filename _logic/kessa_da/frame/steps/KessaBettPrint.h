#pragma once
// The print of the beds that can hold a PAVISK headboard (the MURVEN and the PAVISK bed): below the bed's own print,
// a horizontal front dimension line across the headboard's parts at the height of their top, and an info point of
// kind 4 at that height. Without headboard, or a headboard without parts, only the bed's own print. Runs without the
// error frame; the host catches what escapes.

#include "qx/core/CGraphicObject.h"
#include "qx/jt/CPO_JT.h"

// The dimension line of a bed's print: the horizontal front dimension of the width from the start point (the bed's
// coordinates), and an info point of kind 4 at the bed's first corner raised to the top (world height).
void DrawBedPrintDimension(CPO_MASTERPO* bed, CQxExportViewData* view, const QxPoint& start, double width, double top);

// Answers what the host's master print answers.
long EvaluateBettPrint(CPO_MASTERPO* bed, CQxExportViewData* view, double matrix[4][4]);
