#pragma once
// What the PAVISK bed orders and offers after its complete article number: the drawer pick cuboid of a bed that the
// bed-extras table gives a drawer, the bed extra of the chosen code (part, position and its finish keys), the
// over-length article while type code 1 is set, and the over-length surcharge of the bed's depth and height. The
// over-length position and surcharge carry the over-length text of the manufacturer as additional text. A child the
// host does not give is passed over.

#include <string>

#include "qx/core/CPO_QX.h"

void OrderPaviskBedExtras(CPO_QX* bed, const std::string& model);
