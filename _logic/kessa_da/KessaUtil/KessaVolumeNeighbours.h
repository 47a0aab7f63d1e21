#pragma once
// The volume neighbours the host lists per object in the tables "Nachbarn_Vol_Links" and "Nachbarn_Vol_Rechts" (one
// GUID in column 0 of each row), and where a neighbour's corner lies in an object's own coordinates. A missing
// table, an empty one or a GUID that names no object mean no neighbour.

#include "qx/core/CPO_QX.h"

inline constexpr char kVolumeNeighboursLeft[] = "Nachbarn_Vol_Links";
inline constexpr char kVolumeNeighboursRight[] = "Nachbarn_Vol_Rechts";

// The neighbour named in the first row of the table.
CPO_QX* FirstVolumeNeighbour(CPO_QX* object, const char* table);
// The object the last row of the table names (none when that GUID names no object).
CPO_QX* LastVolumeNeighbour(CPO_QX* object, const char* table);
// Whether the side is known to be free: its table exists and lists no row. A missing table counts as a neighbour.
bool VolumeSideIsFree(const CPO_QX* object, const char* table);
// A world point in the object's local coordinates.
QxPoint InObjectFrame(const CPO_QX& object, const QxPoint& world);
