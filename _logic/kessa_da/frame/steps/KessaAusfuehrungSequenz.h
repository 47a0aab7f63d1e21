#pragma once
// The fixed finishes a program gives an article: the information constant "AUSFUEHRUNG_SEQUENZ_FIX" under the
// article number, a "#"-separated list of attribute id and value pairs, each written as a string attribute of the
// object. Only whole pairs count (a last id without its value is left out), and an id that is not a positive number
// names no attribute, so its pair is skipped. The line and caller go to the host's number parse for its diagnostics.

#include <string>

#include "qx/core/CPO_QX.h"

void ApplyFixedFinishSequence(CPO_QX* object, const std::string& article, long line, const char* caller);
