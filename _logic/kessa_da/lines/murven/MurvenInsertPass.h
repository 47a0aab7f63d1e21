#pragma once
// The pass the MURVEN shelf and panel inserts share (no error frame of its own): the cuboid polygons, the body named
// by string 1000, and one order position (102, 12131) with the insert's size whose article number is the model
// number + "." + the article number. The article number is string 1001, under the model tag "DUVA" the "-q-artnr"
// hit of the last of the insert's finish variables the insert carries the key of; the model number is the base
// element's model number feature, for the shelf insert under "K3W2" the "-q-modellnr" hit by its insert kind
// ("EINSTECKWUERFEL" for variable 554, "STOFFBOX" for 555, the latter deciding) when there is one. A body the host
// does not give ends the pass before the position.

#include <vector>

#include "qx/core/CPO_QX.h"

struct MurvenInsertKind {
  long polygonKey;
  std::vector<long> finishVariables;
  bool queriesModelUnderK3W2;
};

// After the base pass of the insert.
void RunMurvenInsert(CPO_QX* insert, const MurvenInsertKind& kind);
