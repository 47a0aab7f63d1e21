#pragma once
// The preferred combination of a MURVEN bed: the bed marks itself as a possible member, checks the combination whose
// GUID it carries (10530), writes the combination's complete article number and order text while it is valid, takes
// the combination's finishes, dissolves a combination that stays invalid for a second run and fixes the headboard
// finish the combination prescribes. A GUID that names no object of the scene counts as an invalid combination.

#include "lines/murven/MurvenBettKontext.h"
#include "qx/core/CPO_QX.h"

void ApplyMurvenBettVorzug(CPO_QX* bed, const MurvenBettRun& run);
