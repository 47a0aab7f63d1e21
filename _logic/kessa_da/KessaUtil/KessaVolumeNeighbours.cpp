/*
 * Finds an object's volume neighbours through the host's per-object string tables, each row naming
 * one neighbour by the GUID in column 0, and maps world points into an object's own frame through
 * the inverse of its world matrix.
 */
#include "KessaUtil/KessaVolumeNeighbours.h"

#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"

namespace {

enum class Row { kFirst, kLast };

CPO_QX* VolumeNeighbourIn(CPO_QX* object, const char* table, Row row) {
  const CQxStringTable* rows = object->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (rows == nullptr || rows->GetRowCount() <= 0 || mc == nullptr) return nullptr;
  // Row 0 serves the first neighbour and the final row the last one: with three rows, kLast reads
  // row 2.
  const long index = row == Row::kFirst ? 0 : rows->GetRowCount() - 1;
  return mc->SearchLObyGuid(rows->GetString(0, index, ""), -1);
}

}  // namespace

CPO_QX* FirstVolumeNeighbour(CPO_QX* object, const char* table) {
  return VolumeNeighbourIn(object, table, Row::kFirst);
}

CPO_QX* LastVolumeNeighbour(CPO_QX* object, const char* table) {
  return VolumeNeighbourIn(object, table, Row::kLast);
}

bool VolumeSideIsFree(const CPO_QX* object, const char* table) {
  const CQxStringTable* rows = object->GetTableContainer().GetTablePointer(table);
  return rows != nullptr && rows->GetRowCount() <= 0;
}

QxPoint InObjectFrame(const CPO_QX& object, const QxPoint& world) {
  return CQxMath3D::MatMulPunktInverse(object.GetWorldMatrix().m, world, true);
}
