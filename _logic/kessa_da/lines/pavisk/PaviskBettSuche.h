#pragma once
// The search types of the PAVISK bed and its components: the program's tags of row "SYSTEM", each replaced by the
// bed-specific tag of sub-row "BETT" when that is not empty.

#include <string>

#include "qx/core/CPO_QX.h"

struct PaviskBedSearchTypes {
  std::string article;
  std::string model;
};

PaviskBedSearchTypes ReadPaviskBedSearchTypes(const CPO_QX* object);
