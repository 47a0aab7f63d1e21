#pragma once
// What the drops of the cross-line masters share: the direct placement beside the object the drop hit (sliding-door
// wardrobe and base-and-attachment units), whose side comes from the drop side, or for a catalogue placement (placer
// type 0) from the pick point against the hit's middle.

#include <string>

#include "KessaUtil/KessaFormType.h"
#include "qx/core/CPO_QX.h"

// Whether the drop asks for the left (right) side of the hit.
bool KessaDropTowardsLeft(long side, bool catalogue, double pickX, const CPO_QX& hit);
bool KessaDropTowardsRight(long side, bool catalogue, double pickX, const CPO_QX& hit);

// Stands the master on the hit's base line, the gap away from its left or right face (at the pick point when the drop
// asks for neither side), turned as the hit, and runs it at once.
void PlaceKessaGlobalBeside(CPO_QX& master, CPO_QX& hit, double gap);
