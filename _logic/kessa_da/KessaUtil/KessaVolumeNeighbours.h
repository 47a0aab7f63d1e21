#pragma once
// The volume neighbours the host lists per object in the tables "Nachbarn_Vol_Links" and "Nachbarn_Vol_Rechts" (one
// GUID in column 0 of each row), and where a neighbour's corner lies in an object's own coordinates. A missing
// table, an empty one or a GUID that names no object mean no neighbour.

#include <string>

#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"

inline constexpr char kVolumeNeighboursLeft[] = "Nachbarn_Vol_Links";
inline constexpr char kVolumeNeighboursRight[] = "Nachbarn_Vol_Rechts";

// The neighbour named in the first row of the table.
inline CPO_QX* FirstVolumeNeighbour(CPO_QX* object, const char* table) {
  const CQxStringTable* rows = object->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (rows == nullptr || rows->GetRowCount() <= 0 || mc == nullptr) return nullptr;
  return mc->SearchLObyGuid(rows->GetString(0, 0, ""), -1);
}

// The object the last row of the table names (none when that GUID names no object).
inline CPO_QX* LastVolumeNeighbour(CPO_QX* object, const char* table) {
  const CQxStringTable* rows = object->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (rows == nullptr || rows->GetRowCount() <= 0 || mc == nullptr) return nullptr;
  return mc->SearchLObyGuid(rows->GetString(0, rows->GetRowCount() - 1, ""), -1);
}

// A world point in the object's local coordinates.
inline QxPoint InObjectFrame(const CPO_QX& object, const QxPoint& world) {
  return CQxMath3D::MatMulPunktInverse(object.GetWorldMatrix().m, world, true);
}
