#pragma once
// The row model number and the article number of a GRELIND base-and-attachment cabinet. The program's search tags
// choose which finishes the "-q-modellnr" and "-q-artnr" queries get; the tag "31TD" has a procedure of its own that
// may redirect the grip finish (the later steps of the same evaluation see the redirected text), look for a design,
// open or door variant and an alternative model. The step also flags a grip in the carcass colour where the program
// locks it, marks a cabinet without model number (marker "9") and writes the row model number and the complete
// article number model + "." + article.

#include "lines/grelind/GrelindGaCabinetSteps.h"
#include "qx/core/CPO_QX.h"

// False when the host gives no marker for a missing model number, which ends the evaluation.
bool SetGrelindGaModelNumbers(CPO_QX* cabinet, GrelindGaCabinetValues& values);
