#pragma once
// The drop of the two cross-line base-and-attachment units. The host first attaches the unit to the hit object as a
// row element; the unit then corrects the host's placement by fixed amounts that depend on what it was attached to
// and on which side, and aligns its depth to the neighbour's connection offsets. Without attachment it falls back to
// the program's align table ("<program>-align"), then to a direct placement beside a cross-line sliding-door
// wardrobe, and last to the standard master placement. The hinged-door unit and the built-in shelf element differ in
// their corrections; the kind says which one drops.

#include "qx/jt/CPO_JT.h"

enum class KessaGlobalGaDropKind { kHingedDoorUnit, kShelfElement };

// Whether the unit was placed; false only when the standard placement fails.
bool DropKessaGlobalGaUnit(CPO_GA_MASTERPO& unit, long mode, double matrix[4][4], KessaGlobalGaDropKind kind);
