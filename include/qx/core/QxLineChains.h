#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "qx/core/QxTypes.h"

// One registered generated line in world coordinates, as the host chains it into line objects.
struct QxLinePiece {
  long classId = 0;
  std::string polygon;
  std::string manufacturer;
  QxPoint start;
  QxPoint end;
};

// The chains the line pieces form, as indices into `pieces`. A piece continues another when both have the same class,
// polygon and manufacturer, its start meets the other's end (each coordinate within 0.01) and both run the same way.
// Chains start first at the pieces nothing leads into, in the order of `pieces`, then at the remaining pieces (loops)
// in that order; each chain follows the first unused continuation in that order. Pieces are found through an index of
// their end points, so the cost grows with the number of pieces, not with its square.
std::vector<std::vector<std::size_t>> QxChainLines(const std::vector<QxLinePiece>& pieces);
