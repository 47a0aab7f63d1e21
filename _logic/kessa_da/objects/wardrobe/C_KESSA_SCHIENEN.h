#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_SCHIENEN: a set of sliding-door rails planned freely in the room, typically under a sloped roof. Each run
// lets the rails follow a raised room, publishes for the door parts below the side the roof comes down on, the free
// length of the front top edge and the roof pitch, cuts the height under a roof falling to the back, builds the
// rail bodies and containers, orders the running rail, the guide rail and the roof-slope fittings, and fits the
// width between the end panels' contact faces. A drop goes to the wall, to a cabinet, or to the default placement.
class C_KESSA_SCHIENEN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_SCHIENEN();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

// The roof-slope fittings the rails need for a width: 2 up to 2000, then one more for each 1000 begun (counted, not
// stepped through, so any width answers at once; a width whose count no long holds gives the largest long).
long KessaRoofFittingCount(double width);
