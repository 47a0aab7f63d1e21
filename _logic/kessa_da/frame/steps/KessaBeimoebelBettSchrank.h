#pragma once
// The evaluation the VURM and GLUV add-on cabinets share, run inside the cabinet's error frame after the master
// evaluation: article details, identity (article number through the global read), graphic name, carcass and front
// finishes with the front-surface family, the neighbour tables of the left, right and bottom faces, the support from
// below, the beds of the line beside it, model and complete article numbers, the direction, the class's own step before
// the body (the GLUV lighting), the body and its re-run on a new direction, and the children, with the frame's marker
// moved to the class's last line before them.

#include <functional>
#include <string>
#include <vector>

#include "frame/KessaErrorFrame.h"
#include "qx/core/CPO_QX.h"

struct KessaBettSchrank {
  std::vector<long> supportingTypes;
  long bedType;
  long lastLine;
};

// Receives the model number; runs after the direction and before the body.
using KessaBeforeBody = std::function<void(const std::string& model)>;

void RunBeimoebelBettSchrank(CPO_QX* cabinet, KessaErrorFrame& frame, const KessaBettSchrank& profile,
                             const KessaBeforeBody& beforeBody);
