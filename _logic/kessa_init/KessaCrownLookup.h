#pragma once
// Lookups the crown prints share: objects of the current scene by GUID, the scene root, and the rows of one crown
// section in the crown cabinet and crown piece tables (column 1 holds the section number in both).

#include <string>

#include "qx/core/CPO_QX.h"
#include "qx/files/CWyStringDataTable.h"

// The host's search flag for all objects below a root.
inline constexpr long kKessaSearchRecursive = 16;

// The object of the GUID in the current scene; null for an empty GUID or when there is none.
CPO_QX* KessaObjectByGuid(const std::string& guid);
CPO_QX* KessaSceneRoot();

// Calls visit(row) for every row of the section, in table order.
template <typename Visit>
void ForEachSectionRow(const CWyStringDataTable& table, long section, Visit&& visit) {
  for (long row = 0; row < table.GetRowCount(); ++row) {
    if (table.GetLong(1, row, -1) == section) visit(row);
  }
}
