#pragma once
// The cabinet form type of an object, as the rules and drops of every line read it.

#include <string>

#include "qx/core/CPO_QX.h"

// The cabinet form type of an object (feature QX_CFT; "" without one).
std::string KessaFormType(const CPO_QX& object);
// Whether a cabinet form type is one of the corner types "1" and "2".
bool KessaIsCornerFormType(const std::string& formType);
