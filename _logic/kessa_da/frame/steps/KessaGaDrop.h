#pragma once
// The drop of a model line's base-and-attachment element: what it reads before the host places it (the program's
// side thicknesses, its construction type, its align group, the drop side and the object hit by the drop) and the
// host's base-and-attachment placement with those values. Each line then corrects the place by its own distances.

#include <string>

#include "qx/core/CPO_QX.h"

struct KessaGaDrop {
  double middleSide = 0.0;
  double outerSide = 0.0;
  std::string constructionType{};
  std::string alignGroup{};
  long side = 0;
  CPO_QX* hit = nullptr;  // null when the drop hit no object
};

KessaGaDrop ReadKessaGaDrop(CPO_QX* element);

// Whether the host placed the element beside the hit.
bool PlaceKessaGaElement(CPO_QX* element, const KessaGaDrop& drop, long mode, double matrix[4][4]);
