#pragma once
// The surcharge-shelf count of the fitting inserts: the topmost object's long feature
// FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L counts the relevant inserts below it. A relevant insert that leaves the plan
// lowers the count by one, whatever its pending flag 5012 shows; the count never goes below 0, since a negative
// number of shelves would give the cabinet a wrong surcharge code.

#include "qx/core/CPO_QX.h"

// A relevant insert enters the count once in its life: on its first evaluation under a top object it raises the
// count by one and clears its pending flag 5012 (absent reads as pending).
void EnterKessaShelfCount(CPO_QX& insert);
void LeaveKessaShelfCount(CPO_QX& insert);
