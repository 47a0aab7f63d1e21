#pragma once
// Draws a print page onto a cairo context whose user space is page millimetres with y downward, as cairo's is:
// the page's own coordinates (y upward from the lower left corner) are turned over the page height here.

#include <cairo.h>

#include "qx/print/CXXPrintPage.h"

void QxRenderPage(cairo_t* cr, const CXXPrintPage& page, double pageHeightMm);
