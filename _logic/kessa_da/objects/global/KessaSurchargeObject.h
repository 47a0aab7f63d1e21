#pragma once
// The article line a surcharge object writes for itself: (101, 794) in its own size at its origin, with its own
// article number (string 10501, "" when none), quantity 1 and kind 0. Nothing is looked up or checked.

#include "qx/core/CPO_QX.h"

CPO_QX* MakeKessaSurchargeObjectLine(CPO_QX* surcharge);
