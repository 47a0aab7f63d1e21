/*
 * Resolves the objects a wardrobe's neighbour table names, by the GUID in column 0 of each row, in
 * row order. Unresolved GUIDs are skipped. A missing table or model centre gives an empty list.
 */
#include "lines/grelind/GrelindSchrankNachbarn.h"

#include "qx/core/CQxMc.h"

std::vector<CPO_QX*> GrelindTableNeighbours(const CPO_QX* wardrobe, const char* table) {
  std::vector<CPO_QX*> neighbours;
  const CQxStringTable* rows = wardrobe->GetTableContainer().GetTablePointer(table);
  const CQxMc* mc = GetQxMc();
  if (rows == nullptr || mc == nullptr) return neighbours;
  for (long row = 0; row < rows->GetRowCount(); ++row) {
    if (CPO_QX* neighbour = mc->SearchLObyGuid(rows->GetString(0, row, ""), -1); neighbour != nullptr) {
      neighbours.push_back(neighbour);
    }
  }
  return neighbours;
}
