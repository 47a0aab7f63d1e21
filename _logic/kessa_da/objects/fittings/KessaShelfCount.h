#pragma once
// The surcharge-shelf count of the fitting inserts: the topmost object's long feature
// FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L counts the relevant inserts below it. An insert that leaves the plan takes
// itself out of the count, but only when it was counted (its relevance feature is set and its pending flag 5012,
// read locally with default 1, is 0), and the count never goes below 0: an insert deleted before its first
// evaluation must not lower a count it never raised.

#include "qx/core/CPO_QX.h"

void LeaveKessaShelfCount(CPO_QX& insert);
